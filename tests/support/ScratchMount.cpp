// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScratchMount.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "support/ChildProcess.h"

// Mounts a tmpfs or a loop-mounted ext4 image at a folder it creates, and undoes that on
// destruction. Each step that fails leaves its reason in why_ and returns with mounted_ still
// false, so a test asks Mounted() before using the folder. The image lies beside the folder as
// where_ + ".img".
ScratchMount::ScratchMount(const std::string& where, Kind kind) : where_(where) {
  std::filesystem::create_directories(where_);
  if (geteuid() != 0) {
    why_ = "mounting a file system needs root";
    return;
  }
  if (kind == Kind::Tmpfs) {
    mounted_ = mount("scratch", where_.c_str(), "tmpfs", 0, "size=4m,mode=0755") == 0;
    if (!mounted_) why_ = std::string("mount -t tmpfs: ") + std::strerror(errno);
    return;
  }
  image_ = where_ + ".img";
  const auto made = RunProgram({"truncate", "-s", "16M", image_});
  // A failed truncate stands in as the result here, so its output reaches why_ and mkfs is not
  // run.
  const auto formatted =
      made.status == 0 ? RunProgram({"mkfs.ext4", "-q", "-F", "-m", "0", image_}) : made;
  if (formatted.status != 0) {
    why_ = "mkfs.ext4 failed: " + formatted.output;
    return;
  }
  const auto mounted = RunProgram({"mount", "-o", "loop", image_, where_});
  mounted_ = mounted.status == 0;
  if (!mounted_) why_ = "mount -o loop failed (no loop device here?): " + mounted.output;
}

ScratchMount::~ScratchMount() {
  // A busy mount refuses the plain unmount; the lazy one takes it out of the tree at once.
  if (mounted_ && umount2(where_.c_str(), 0) != 0) umount2(where_.c_str(), MNT_DETACH);
  if (!image_.empty()) std::remove(image_.c_str());
}
