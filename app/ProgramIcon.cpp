#include "app/ProgramIcon.h"

// The images are compiled into the UI library; a static library's
// resources are registered only when someone asks for them by name.
static void RegisterIconResources() { Q_INIT_RESOURCE(baksweep); }

QIcon ProgramIcon() {
  RegisterIconResources();
  QIcon icon;
  for (int size : {16, 32, 48})
    icon.addFile(QStringLiteral(":/icons/baksweep-%1.png").arg(size), QSize(size, size));
  return icon;
}
