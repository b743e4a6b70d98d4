/*
 * An event pump that runs on Qt's own event queue.
 */
#pragma once

#include "platform/interfaces/EventPump.h"

class QtEventPump : public EventPump {
 public:
  void Pump() override;
};
