/*
 * Has the Windows shell delete one file with undo allowed, under the owner's window if there is
 * one.
 */
#include <shellapi.h>
#include <windows.h>

#include <QWidget>
#include <vector>

#include "util/RecycleBin.h"

void MoveToRecycleBin(QWidget* owner, const std::string& path) {
  // The list of names ends with an extra zero.
  std::vector<char> from(path.begin(), path.end());
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA op = {};
  op.hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
  op.wFunc = FO_DELETE;
  op.pFrom = from.data();
  op.pTo = nullptr;
  // FOF_ALLOWUNDO is what asks for the bin; without it FO_DELETE removes for good.
  op.fFlags = static_cast<FILEOP_FLAGS>(FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI |
                                        FOF_MULTIDESTFILES);
  SHFileOperationA(&op);
}
