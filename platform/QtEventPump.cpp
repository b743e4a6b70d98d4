/*
 * Runs the handlers of pending Qt events inside the caller's call.
 */
#include "platform/QtEventPump.h"

#include <QCoreApplication>

void QtEventPump::Pump() { QCoreApplication::processEvents(); }
