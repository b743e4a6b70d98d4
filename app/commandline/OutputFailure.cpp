/*
 * Picks a reason for the errno and sets it into the one sentence that all failures share.
 */
#include "app/commandline/OutputFailure.h"

#include <cerrno>
#include <cstring>

#include "util/CommandLineTexts.h"

QString OutputFailure(int error, bool japanese) {
  using namespace CommandLineTexts;
  QString why;
  switch (error) {
    case EBADF:
      why = kOutputClosed.In(japanese);
      break;
    case ENOSPC:
      why = kOutputFull.In(japanese);
      break;
    case EPIPE:
      why = kOutputPipeClosed.In(japanese);
      break;
    default:
      // The system's own wording follows the locale, not `japanese`.
      why = QString::fromLocal8Bit(std::strerror(error));
  }
  return kOutputFailed.In(japanese).arg(why);
}
