#pragma once

// A key as the key-down handlers know it, by its Windows virtual-key code.
// The digits and the letters are their characters' codes ('0' to '9', 'A'
// to 'Z'); any other key is kOther.
enum class Key : int {
  kOther = 0,
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kInsert = 45,
  kDelete = 46,
};

// The modifiers held with a key, valued and summed as the handlers have
// always had them.
enum class ShiftState : int { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

constexpr ShiftState operator|(ShiftState a, ShiftState b) {
  return static_cast<ShiftState>(static_cast<int>(a) | static_cast<int>(b));
}
