// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/interfaces/ExtensionListView.h"
#include "platform/interfaces/TextInputView.h"

// The controls registration works on, by their names in the window. The
// window owns them.
struct RegistrationView {
  const ExtensionListView* List1 = nullptr;
  TextInputView* Text1 = nullptr;
};
