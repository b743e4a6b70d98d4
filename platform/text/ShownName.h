// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string_view>

// A name or path as it is, for showing: every byte of it can be told from the
// text shown, and no part of it can break a line, reorder what follows or hide
// itself. Control characters (C0, DEL, C1), the line and paragraph separators,
// the invisible format characters (bidirectional controls, zero-width
// characters and the rest of Unicode's category Cf) and bytes that are not
// UTF-8 become escapes of one notation:
//   \n \r \t       line feed, carriage return, tab
//   \xHH           any other C0 control or DEL, and a byte that is not UTF-8
//   \uHHHH         a character above U+007F (C1 controls, U+2028, U+202E, ...)
//   \UHHHHHHHH     the same above U+FFFF (the tag characters, ...)
//   \\             a backslash
// A backslash is escaped as well, so that a name that holds the two
// characters "\n" is never shown as a name that holds a line break: the text
// shown reads back to one name only. A name that holds none of these is shown
// unchanged.
QString ShownName(std::string_view bytes);
