// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The extension list (List1) as the window shows it, beyond its entries:
// the entry the user has picked.
class ExtensionListView {
 public:
  virtual ~ExtensionListView() = default;
  // The row of the entry the user has picked, -1 when there is none.
  virtual int PickedEntry() const = 0;
};
