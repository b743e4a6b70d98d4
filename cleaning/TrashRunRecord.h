#pragma once

#include <string>
#include <vector>

#include "cleaning/TrashedByRun.h"
#include "platform/files/FileIdentity.h"

// What one run put into the trash, for its undo: the folder it started from
// (each file's folder lies below it) and the files, in the order they went.
struct TrashRunRecord {
  std::string start;  // the path the run held its start folder by
  FileIdentity startIdentity;
  std::vector<TrashedByRun> files;
};
