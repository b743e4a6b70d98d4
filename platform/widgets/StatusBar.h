// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>

#include "platform/widgets/StatusNotice.h"

// A status bar that shows one text over its whole width (StatusBar1).
//
// The text covers the whole bar rather than sitting in the bar's own layout,
// which keeps a few pixels above its items: in a bar one line high, that
// cut the tops and bottoms of the glyphs off.
class StatusBar : public QStatusBar {
 public:
  explicit StatusBar(QWidget* parent = nullptr)
      : QStatusBar(parent), label_(new QLabel(this)), notice_(new StatusNotice(this)) {
    setSizeGripEnabled(false);
    label_->setIndent(kIndent);
  }
  // A hint: there for the eye, under the pointer.
  void SetText(const QString& text) { label_->setText(text); }
  // What a piece of work did: shown, and told to assistive technology too.
  void ShowOutcome(const QString& line) {
    SetText(line);
    notice_->Say(line);
  }
  QString Text() const { return label_->text(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QStatusBar::resizeEvent(event);
    label_->setGeometry(rect());
  }

 private:
  static constexpr int kIndent = 2;  // pixels between the bar's left edge and the text
  QLabel* label_;
  StatusNotice* notice_;
};
