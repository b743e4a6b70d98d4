// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The box for a new extension (Text1) as the logic sees it.
class TextInputView {
 public:
  virtual ~TextInputView() = default;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
};
