#include <gio/gio.h>

#include "util/RecycleBin.h"

// GIO's trash is the freedesktop trash that every file manager restores
// from: it writes the .trashinfo with the original path percent-encoded, and
// it refuses rather than deleting when no trash can take the file.
void MoveToRecycleBin(const std::string& path) {
  GFile* file = g_file_new_for_path(path.c_str());
  GError* error = nullptr;
  g_file_trash(file, nullptr, &error);
  if (error) g_error_free(error);
  g_object_unref(file);
}
