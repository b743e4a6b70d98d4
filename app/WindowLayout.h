// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Twips.h"

// Where the main window's controls stand: each by its object name, in the
// coordinates of the control that holds it (the window, Form1, or the option
// group, Frame1).
struct ControlPlace {
  const char* name;
  const char* container;
  TwipsRect place;
};

namespace WindowLayout {

inline constexpr TwipsRect kClientArea{0, 0, 4200, 3270};

inline constexpr ControlPlace kControls[] = {
    {"Frame1", "Form1", {60, 60, 1935, 1275}},
    {"Option1_0", "Frame1", {120, 300, 1695, 255}},
    {"Option1_1", "Frame1", {120, 600, 1695, 255}},
    {"Check1", "Frame1", {130, 900, 1575, 300}},
    // The cancel button lies over the option group, in the window.
    {"Command1", "Form1", {180, 360, 1635, 855}},
    {"File1", "Form1", {60, 1440, 1935, 1530}},
    {"Text1", "Form1", {2100, 120, 1995, 375}},
    {"List1", "Form1", {2100, 600, 1995, 2370}},
    {"StatusBar1", "Form1", {0, 3015, 4200, 255}},
};

}  // namespace WindowLayout
