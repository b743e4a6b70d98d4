// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// How a folder below an open folder is reached.
enum class BeneathWay {
  // openat2 with RESOLVE_BENEATH and RESOLVE_NO_SYMLINKS, and the component
  // walk where the kernel cannot do that.
  Best,
  // One component at a time with O_NOFOLLOW, as on kernels before 5.6.
  ComponentWalk,
};

// Opens the folder at `relative` below the open folder `rootFd` without
// following any link and without ever leaving rootFd: a link anywhere on the
// way, a ".." that climbs out, or an absolute path fails. An empty relative
// path opens rootFd's folder itself. Returns a new O_PATH descriptor (with
// `readable`, one the folder can be listed through, which needs the right
// to read it), or -1 with errno set.
int OpenFolderBeneath(int rootFd, std::string_view relative, BeneathWay way = BeneathWay::Best,
                      bool readable = false);
