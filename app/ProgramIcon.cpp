// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <map>

// The images are compiled into the UI library; a static library's
// resources are registered only when someone asks for them by name.
static void RegisterIconResources() { Q_INIT_RESOURCE(baksweep); }

namespace {

constexpr std::array<int, 3> kSizes = {16, 32, 48};

// Reads an image only when something asks for one. Qt's own engine reads
// every file as it is added, and the first image a process reads makes Qt
// look through its image plugins: together a tenth of the start-up, for
// images that nothing shows on a screen without a window manager, and that
// a window manager asks for once.
class ProgramIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Q_UNUSED(mode);
    Q_UNUSED(state);
    const int wanted = std::max(size.width(), size.height());
    // The smallest image at least as large as asked, or the largest.
    int chosen = kSizes.back();
    for (const int s : kSizes)
      if (s >= wanted) {
        chosen = s;
        break;
      }
    QPixmap& image = read_[chosen];
    if (image.isNull()) image.load(QStringLiteral(":/icons/baksweep-%1.png").arg(chosen));
    if (image.size() == size || image.isNull()) return image;
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int s : kSizes) sizes.append(QSize(s, s));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min({size.width(), size.height(), kSizes.back()});
    return {side, side};
  }

  QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
  QString key() const override { return QStringLiteral("ProgramIconEngine"); }

 private:
  std::map<int, QPixmap> read_;
};

}  // namespace

QIcon ProgramIcon() {
  RegisterIconResources();
  return QIcon(new ProgramIconEngine);
}
