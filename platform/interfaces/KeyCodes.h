#pragma once

// Key codes as the key-down handlers know them.
namespace KeyCode {
inline constexpr int kEnter = 13;
inline constexpr int kDelete = 46;
}  // namespace KeyCode
