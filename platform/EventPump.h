#pragma once

// Lets the user-interface events that are already queued be handled, then
// returns. Long work calls it at fixed points so that the cancel button
// stays live.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void Pump() = 0;
};
