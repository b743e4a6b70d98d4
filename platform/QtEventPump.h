/*
 * Backs the EventPump interface with the Qt application's event queue.
 */
#pragma once

#include "platform/EventPump.h"

class QtEventPump : public EventPump {
 public:
  void Pump() override;
};
