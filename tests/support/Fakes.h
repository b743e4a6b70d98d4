// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <time.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <vector>

#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/messages/MessageText.h"

// A message box that a test scripts: each box is recorded with its text, as
// the window would show it, and its style and answered from the queue (OK, or Yes for a Yes/No box,
// when the queue is empty).
class ScriptedMessageBox : public MessageBoxService {
 public:
  struct Shown {
    QString text;
    MsgStyle style;
    bool operator==(const Shown&) const = default;
  };

  MsgAnswer Show(const Message& message, MsgStyle style) override {
    shown.push_back({InWindow(message), style});
    if (onShow) onShow();
    if (!answers.empty()) {
      const MsgAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return style.buttons == MsgButtons::kYesNo ? MsgAnswer::kYes : MsgAnswer::kOk;
  }

  // A scripted box has closed when Show returns; this counts the requests.
  void CloseOpenBox() override { ++closeRequests; }

  std::vector<Shown> shown;
  std::deque<MsgAnswer> answers;
  std::function<void()> onShow;
  int closeRequests = 0;
};

// An event pump that runs what a test puts into it (a click on the cancel
// button, a change to the tree) and then handles the queued events as the
// real one does. The fixed points of the work are counted apart from the
// pumps that time calls for, so that a slow machine's extra pumps do not
// move the numbers a test counts on.
class ScriptedPump : public EventPump {
 public:
  using Clock = std::chrono::steady_clock;
  // A moment by the clock, and by the time this thread has run until then.
  struct Stamp {
    Clock::time_point wall;
    std::chrono::nanoseconds cpu;
    static Stamp Now() {
      timespec t{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return {Clock::now(), std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)};
    }
  };

  void Pump() override {
    ++count;
    if (onPump) onPump(count);
    Handle();
    if (afterPump) afterPump(count);
  }
  void PumpOnTime() override {
    ++onTimeCount;
    if (onTime) onTime(onTimeCount);
    Handle();
    if (afterOnTime) afterOnTime(onTimeCount);
  }
  void PumpAll() override {
    ++allCount;
    Handle();
  }

  int count = 0;
  std::function<void(int)> onPump;     // given the number of this pump, from 1
  std::function<void(int)> afterPump;  // the same, once the events are handled
  int onTimeCount = 0;
  std::function<void(int)> onTime;       // given the number of this pump on time, from 1
  std::function<void(int)> afterOnTime;  // the same, once the events are handled
  int allCount = 0;
  std::vector<Stamp> ended;  // the end of every pump of any kind

 private:
  void Handle() {
    QCoreApplication::processEvents();
    ended.push_back(Stamp::Now());
  }
};
