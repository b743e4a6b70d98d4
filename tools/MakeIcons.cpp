// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's icon, a page of a document swept by a broom, at the
// sizes the window and the desktop use, and writes them as PNG files:
//   baksweep_icons <folder>  ->  <folder>/baksweep-16.png, -32.png, -48.png,
//   -64.png, -128.png, -256.png (software centres ask for 64 pixels at
//   least; a desktop asking for 256 would otherwise scale up the 128 one)
// The images are committed; run this only to change the artwork.
// app/icons/baksweep.svg is the same drawing for any size, written by hand
// in the same units (the 48-unit grid, strokes of 2 units as the images of
// 64 pixels and more have them): a change here is made there too.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace {

// Drawn on a grid of 48 units; the strokes are given in pixels so that the
// small images keep sharp one-pixel lines instead of grey smears, and grow
// with the large ones so that those do not look drawn with a hair.
QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double unit = size / 48.0;
  p.scale(unit, unit);
  const double stroke = size >= 32 ? std::max(2.0, size / 24.0) : 1.0;
  const auto pen = [stroke](const QColor& color, double factor = 1.0) {
    QPen pen(color, stroke * factor);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
  };

  // The page, with its corner folded over.
  QPainterPath page;
  page.moveTo(7, 3);
  page.lineTo(27, 3);
  page.lineTo(36, 12);
  page.lineTo(36, 44);
  page.lineTo(7, 44);
  page.closeSubpath();
  p.setPen(pen(QColor(0x3b, 0x4a, 0x5e)));
  p.setBrush(QColor(0xfb, 0xfc, 0xfe));
  p.drawPath(page);
  QPolygonF fold({{27, 3}, {27, 12}, {36, 12}});
  p.setBrush(QColor(0xc9, 0xd3, 0xe0));
  p.drawPolygon(fold);

  // Its lines of text; the small image keeps fewer of them.
  p.setPen(pen(QColor(0x8a, 0x9b, 0xb0)));
  const int lines = size >= 32 ? 4 : 2;
  for (int i = 0; i < lines; ++i) {
    const double y = 18 + i * (size >= 32 ? 6 : 9);
    p.drawLine(QPointF(12, y), QPointF(i % 2 ? 25 : 30, y));
  }

  // The broom, across the lower corner of the page: its handle from the top
  // right, its head of straw at the bottom left.
  p.save();
  p.translate(26, 34);
  p.rotate(40);
  p.setPen(pen(QColor(0x5c, 0x36, 0x14)));
  p.setBrush(QColor(0xa8, 0x6a, 0x32));
  p.drawRoundedRect(QRectF(-2.2, -33, 4.4, 27), 2, 2);
  QPainterPath head;
  head.moveTo(-5, -7);
  head.lineTo(5, -7);
  head.lineTo(10, 12);
  head.lineTo(-10, 12);
  head.closeSubpath();
  p.setPen(pen(QColor(0x8a, 0x55, 0x0c)));
  p.setBrush(QColor(0xf2, 0xb3, 0x3d));
  p.drawPath(head);
  p.setBrush(QColor(0xc2, 0x3b, 0x22));
  p.drawRect(QRectF(-5.5, -8.5, 11, 4));
  if (size >= 32) {
    p.setPen(pen(QColor(0xb8, 0x7a, 0x14), 0.5));
    for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(i * 1.8, -4), QPointF(i * 3.6, 11));
  }
  p.restore();

  // The dust it sweeps away.
  if (size >= 32) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa3, 0xad));
    p.drawEllipse(QPointF(41, 42), 2.5, 2.5);
    p.drawEllipse(QPointF(44.5, 37), 1.6, 1.6);
    p.drawEllipse(QPointF(38, 46), 1.4, 1.4);
  }
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString path = QStringLiteral("%1/baksweep-%2.png").arg(folder).arg(size);
    if (!DrawIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
