#include "app/PathAsDrop.h"

#include "app/Form1.h"
#include "platform/files/AbsolutePath.h"
#include "platform/widgets/FileListBox.h"

void CleanAsDrop(Form1& window, const std::string& path) {
  // A drop always carries a full path; a relative one is the current
  // folder's, as the shell that started the program meant it.
  const std::string full = AbsolutePath(path);
  if (full.empty()) return;
  Q_EMIT window.Controls().File1->OLEDragDrop({full});
}
