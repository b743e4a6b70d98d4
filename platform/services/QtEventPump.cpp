/*
 * Handles the calling thread's pending Qt events, then returns without waiting.
 */
#include "platform/services/QtEventPump.h"

#include <QCoreApplication>

void QtEventPump::Pump() { QCoreApplication::processEvents(); }
