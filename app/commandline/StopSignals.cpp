// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/StopSignals.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, s);
  return set;
}

// Ends the program by `s` as if it had never been caught, so that the
// parent sees the signal.
[[noreturn]] void EndBy(int s) {
  signal(s, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, s);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(s);
  _exit(128 + s);  // not reached: the default of each of them ends the process
}

}  // namespace

StopSignals::StopSignals(std::atomic<bool>& stop) : stop_(stop) {
  const sigset_t set = StopSet();
  signalFd_ = UniqueFd(signalfd(-1, &set, SFD_CLOEXEC));
  endFd_ = UniqueFd(eventfd(0, EFD_CLOEXEC));
  // Without them the signals keep their default: they end the run at once.
  if (!signalFd_ || !endFd_) return;
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  watcher_ = std::thread([this] { Watch(); });
}

StopSignals::~StopSignals() {
  if (watcher_.joinable()) {
    const std::uint64_t one = 1;
    while (write(endFd_.Get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
    watcher_.join();
  }
  // The signals stay blocked: one that comes now, with the summary told,
  // changes nothing of the exit status.
}

void StopSignals::Watch() {
  pollfd fds[2] = {{signalFd_.Get(), POLLIN, 0}, {endFd_.Get(), POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents) return;
    signalfd_siginfo info;
    if (read(signalFd_.Get(), &info, sizeof info) != sizeof info) continue;
    const int s = static_cast<int>(info.ssi_signo);
    int none = 0;
    if (signal_.compare_exchange_strong(none, s)) {
      stop_.store(true);
    } else if (none == s) {
      EndBy(s);
    }
  }
}
