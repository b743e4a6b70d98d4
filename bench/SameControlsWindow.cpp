// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// The fair anchor of the start-up figure: a window of the same stock
// controls as the program's, with the same texts and font, in the same
// places, and nothing else (no list file, no hand-over check, no icon, no
// translations). Shown, painted and idle, it reports "idle" and quits, as
// bench_window startup does.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QWidget>

#include "bench/ShowUntilIdle.h"

namespace {

// The program's layout at 96 dpi, in pixels (its twips over 15).
QRect Px(int left, int top, int width, int height) {
  return {left / 15, top / 15, width / 15, height / 15};
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("BakSweep"));
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
  font.setPointSize(8);
  window.setFont(font);

  auto* frame = new QGroupBox(QStringLiteral("Option"), &window);
  frame->setGeometry(Px(60, 60, 1935, 1275));
  auto* folderOnly = new QRadioButton(QStringLiteral("指定ﾌｫﾙﾀﾞのみ"), frame);
  folderOnly->setGeometry(Px(120, 300, 1695, 255));
  auto* tree = new QRadioButton(QStringLiteral("以下すべて"), frame);
  tree->setGeometry(Px(120, 600, 1695, 255));
  tree->setChecked(true);
  auto* recycle = new QCheckBox(QStringLiteral("ごみ箱へ"), frame);
  recycle->setGeometry(Px(130, 900, 1575, 300));
  recycle->setChecked(true);
  auto* files = new QListWidget(&window);
  files->setGeometry(Px(60, 1440, 1935, 1530));
  auto* text = new QLineEdit(&window);
  text->setGeometry(Px(2100, 120, 1995, 375));
  auto* extensions = new QListWidget(&window);
  extensions->setGeometry(Px(2100, 600, 1995, 2370));
  for (const char* entry : {"bak", "xlk"}) {
    auto* item = new QListWidgetItem(QString::fromLatin1(entry), extensions);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  auto* status = new QStatusBar(&window);
  status->setGeometry(Px(0, 3015, 4200, 255));
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &window);
  cancel->setGeometry(Px(180, 360, 1635, 855));
  cancel->hide();
  window.setFixedSize(Px(0, 0, 4200, 3270).size());

  return ShowUntilIdle(app, window);
}
