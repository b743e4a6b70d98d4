// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "app/session/SessionWindow.h"
#include "extensions/ExtensionList.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/WindowCaption.h"
#include "support/Fakes.h"
#include "support/ScriptedWindow.h"
#include "support/TempTree.h"
#include "support/TestFileSystem.h"

// A main window, not shown, with scripted boxes and pump: the real one
// (FormFixture) or the scripted one (LogicFixture), which read the same to a
// test. Its program folder is a fresh folder of the test's own, so it starts
// with the default list and its list file touches no other test.
template <typename Window>
class WindowFixture : public ::testing::Test {
 protected:
  // List1's entries: each text with its checked flag.
  using Entries = std::vector<std::pair<QString, bool>>;

  void SetUp() override {
    fs.programFolder = programTree.Root();
    Start();
  }
  void TearDown() override { Discard(); }

  // A new window and its session, loaded from the list file as it is now,
  // on this file system; the boxes shown so far are forgotten.
  void Start(FileSystem& on) {
    Discard();
    boxes.shown.clear();
    shown = std::make_unique<SessionWindow<Window>>(WindowSession::Services{boxes, pump, on});
    form = &shown->window;
    session = &shown->session;
    session->Load();
  }
  void Start() { Start(fs); }
  // The window and its session go without the window's close (the list
  // file is not written).
  void Discard() {
    form = nullptr;
    session = nullptr;
    shown.reset();
  }
  // The window goes without its close, and a new one starts.
  void Reopen() { Start(); }
  // The window is closed (the list file is written) and a new one starts.
  void Restart() {
    form->close();
    Start();
  }

  const auto& c() const { return form->Controls(); }

  // The session's extension list.
  ExtensionList& Extensions() const { return session->Extensions(); }
  // The extension list holds exactly these entries.
  void SetList(const Entries& entries) {
    while (Extensions().Count() > 0) Extensions().Remove(0);
    for (const auto& [text, checked] : entries) Extensions().Add(text, checked);
  }
  // The entries as List1 shows them.
  Entries List() const {
    Entries entries;
    const QAbstractItemModel& shownList = *c().List1->model();
    for (int row = 0; row < shownList.rowCount(); ++row) {
      const QModelIndex at = shownList.index(row, 0);
      entries.emplace_back(at.data(Qt::DisplayRole).toString(),
                           at.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked);
    }
    return entries;
  }
  // Into the trash or for good; the folder alone or the whole tree.
  void ChooseMode(bool trash, bool folderOnly = false) {
    c().Check1->setChecked(trash);
    c().Option1[folderOnly ? 0 : 1]->setChecked(true);
  }

  // The window is idle again: its caption back, every input unlocked, the
  // cancel button hidden.
  void ExpectIdle() {
    EXPECT_EQ(Caption(form), InWindow(MessageId::kProductName));
    EXPECT_TRUE(c().File1->isEnabled());
    EXPECT_TRUE(c().List1->isEnabled());
    EXPECT_TRUE(c().Text1->isEnabled());
    EXPECT_TRUE(c().Frame1->isEnabled());
    EXPECT_TRUE(c().Option1[0]->isEnabled() && c().Option1[1]->isEnabled());
    EXPECT_TRUE(c().Check1->isEnabled());
    EXPECT_TRUE(c().StatusBar1->isEnabled());
    EXPECT_TRUE(c().Command1->isHidden());
    EXPECT_FALSE(session->Run().Running());
  }

  TempTree programTree;
  ScriptedMessageBox boxes;
  ScriptedPump pump;
  TestFileSystem fs;
  std::unique_ptr<SessionWindow<Window>> shown;
  // The window and its session, while there is one.
  Window* form = nullptr;
  WindowSession* session = nullptr;
};
