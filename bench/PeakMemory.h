// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Prints "vmhwm_kb N": the peak resident memory of this process since it
// started its program, from /proc/self/status.
inline void PrintPeakMemory() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return;
  char line[256];
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmHWM:", 6) == 0) std::printf("vmhwm_kb %ld\n", std::atol(line + 6));
  std::fclose(status);
  std::fflush(stdout);
}
