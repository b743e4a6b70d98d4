// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The two tables of registration, as texts. Each is read the way it is
// written: the forbidden table in slots of four characters, the warning table
// in pieces between blanks. The warning table stands exactly so, its empty
// piece after "cdb" and its doubled "sxw", "jtd" and "jtt" included: a text
// that stands twice is asked about twice.
namespace ExtensionTables {

// Extensions that may never be registered, each followed by one blank.
inline const QString kForbidden = QStringLiteral("sys exe com 386 dll ");

// Extensions the program advises against registering.
inline const QString kWarnings = QStringLiteral(
    "sxw cdb  doc dot gra jaw jbw jfw jsw jtd jtt jtw juw jvw mdb mdw opx rwz sdc shs smf stc std "
    "sti stw sxc sxd sxg sxi sxm sxw tab vor vsd xls bat cap cat cer chm cnt inf ini ins job lnk "
    "mod nls scr script theme url css dun eml hdml htm html msg vcd xml bed blend drw dwg dxf iges "
    "jwc shd stl jww hlp jtd jtt pdf pot pps ppt rpt rtf rtx txt bup ifo chi clr dc5 mml qry spi "
    "vsc");

// Slot k is the three characters that begin at character 4k; there are as
// many slots as the text holds four characters.
inline QStringList ForbiddenSlots() {
  QStringList result;
  for (qsizetype k = 0; k < kForbidden.size() / 4; ++k) result.append(kForbidden.mid(4 * k, 3));
  return result;
}

// Split at every blank, empty pieces kept.
inline QStringList WarningPieces() { return kWarnings.split(QLatin1Char(' ')); }

}  // namespace ExtensionTables
