// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "platform/interfaces/Message.h"
#include "platform/messages/MessageText.h"

// The window's box at the end of a run that left `count` files: the reason
// of the first one, its folder, and how many other folders kept files.
inline QString FilesStayedBox(std::size_t count, MessageId reason, const std::string& folder,
                              std::size_t otherFolders = 0) {
  Message where =
      otherFolders == 0
          ? Message(MessageId::kStayedFolder).With(NameBytes{folder})
          : Message(MessageId::kStayedFolderAndOthers).With(NameBytes{folder}).With(otherFolders);
  return InWindow(Message(MessageId::kFilesStayed)
                      .With(count)
                      .Then(Message(MessageId::kStayedReason).With(reason))
                      .Then(where));
}

// A box of lines: a message, then a line that is only a path.
inline QString WithPathBox(MessageId id, const std::string& path) {
  return InWindow(Message(id).Then(NameLine(path)));
}
