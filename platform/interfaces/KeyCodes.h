// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A key as the key-down handlers know it: the keys they tell apart, and
// kOther for every other key.
enum class Key {
  kOther,
  kBackspace,
  kTab,
  kEnter,
  kEscape,
  kSpace,
  kInsert,
  kDelete,
};

// The modifiers held with a key, one bit each, so that they combine.
enum class ShiftState : int { kNone = 0, kShift = 1 << 0, kCtrl = 1 << 1, kAlt = 1 << 2 };

constexpr ShiftState operator|(ShiftState a, ShiftState b) {
  return static_cast<ShiftState>(static_cast<int>(a) | static_cast<int>(b));
}
