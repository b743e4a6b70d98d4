#pragma once

#include <QLabel>
#include <QStatusBar>

// A status bar that shows one text over its whole width (StatusBar1).
class StatusBar : public QStatusBar {
 public:
  explicit StatusBar(QWidget* parent = nullptr) : QStatusBar(parent), label_(new QLabel(this)) {
    setSizeGripEnabled(false);
    addWidget(label_, 1);
  }
  void SetText(const QString& text) { label_->setText(text); }
  QString Text() const { return label_->text(); }

 private:
  QLabel* label_;
};
