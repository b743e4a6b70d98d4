// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names the application as the desktop sees it: the product's name, which is
// also the title every message box carries, its icon, and its desktop entry.
// Called once, right after the QApplication is made.
void SetApplicationIdentity();
