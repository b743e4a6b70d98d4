// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <type_traits>
#include <vector>

#include "cleaning/CleaningRun.h"
#include "platform/files/NativePath.h"
#include "platform/messages/MessageText.h"
#include "support/FormFixture.h"
#include "support/LogicFixture.h"
#include "support/TempTree.h"

// What must hold for both windows, written once and run on each: the main
// window, and the scripted one that the tests of the logic run behind. A
// change to one window that the other lacks fails here.

namespace {

using Shown = ScriptedMessageBox::Shown;

template <typename Fixture>
class BothWindowsTest : public Fixture {
 protected:
  // Which controls are enabled, by name, and whether the cancel button shows.
  struct Locks {
    bool File1, Option1_0, Option1_1, Check1, Frame1, Text1, List1, StatusBar1, Command1Shown;
    bool operator==(const Locks&) const = default;
  };
  Locks Now() const {
    const auto& c = this->c();
    return {c.File1->isEnabled(),  c.Option1[0]->isEnabled(), c.Option1[1]->isEnabled(),
            c.Check1->isEnabled(), c.Frame1->isEnabled(),     c.Text1->isEnabled(),
            c.List1->isEnabled(),  c.StatusBar1->isEnabled(), !c.Command1->isHidden()};
  }

  TempTree tree;
};

struct WindowName {
  template <typename Fixture>
  static std::string GetName(int) {
    return std::is_same_v<Fixture, FormFixture> ? "Form1" : "ScriptedWindow";
  }
};

using Windows = ::testing::Types<FormFixture, LogicFixture>;
TYPED_TEST_SUITE(BothWindowsTest, Windows, WindowName);

TYPED_TEST(BothWindowsTest, opens_on_the_whole_tree_into_the_trash_with_every_input_free) {
  const auto& c = this->c();
  EXPECT_EQ(Caption(this->form), InWindow(MessageId::kProductName));
  EXPECT_EQ(this->TitleBar(), InWindow(MessageId::kProductName));
  EXPECT_FALSE(c.Option1[0]->isChecked());
  EXPECT_TRUE(c.Option1[1]->isChecked());
  EXPECT_TRUE(c.Check1->isChecked());
  EXPECT_EQ(this->Now(),
            (typename TestFixture::Locks{true, true, true, true, true, true, true, true, false}));
  EXPECT_EQ(c.File1->Path(), ToNative(QDir::currentPath()));
  EXPECT_TRUE(c.Text1->text().isEmpty());
  EXPECT_EQ(this->List(), (typename TestFixture::Entries{{"bak", true}, {"xlk", true}}));
  EXPECT_EQ(c.List1->PickedEntry(), -1);
  EXPECT_FALSE(this->session->Run().Running());
}

TYPED_TEST(BothWindowsTest, a_run_locks_every_input_but_the_cancel_button_until_it_ends) {
  this->ChooseMode(/*trash=*/false, /*folderOnly=*/true);
  this->tree.File("w/a.bak");
  std::vector<typename TestFixture::Locks> during;
  this->pump.onPump = [&](int) { during.push_back(this->Now()); };
  ASSERT_TRUE(this->Drop({this->tree.Path("w")}));
  ASSERT_FALSE(during.empty());
  for (const auto& locks : during)
    EXPECT_EQ(locks, (typename TestFixture::Locks{false, false, false, false, false, false, false,
                                                  false, true}));
  EXPECT_FALSE(this->tree.Exists("w/a.bak"));
  this->ExpectIdle();
  EXPECT_TRUE(this->c().Option1[0]->isChecked()) << "the choices stay as they were";
  EXPECT_FALSE(this->c().Check1->isChecked());
}

TYPED_TEST(BothWindowsTest, closing_the_window_during_a_run_stops_it_before_the_next_file) {
  this->ChooseMode(/*trash=*/false);
  this->tree.File("w/a.bak");
  this->tree.File("w/sub/b.bak");
  this->pump.onPump = [&](int n) {
    if (n == 1) this->form->close();
  };
  ASSERT_TRUE(this->Drop({this->tree.Path("w")}));
  EXPECT_TRUE(this->tree.Exists("w/a.bak"));
  EXPECT_TRUE(this->tree.Exists("w/sub/b.bak"));
  EXPECT_FALSE(this->session->Run().Running());
  EXPECT_EQ(this->session->Run().tree(), nullptr) << "the folder tree goes once the run is over";
}

TYPED_TEST(BothWindowsTest, the_root_folder_is_cleaned_under_the_caption_slash) {
  // Nothing checked, so nothing can go: the folder is pointed at and named.
  this->SetList({{"bak", false}});
  QString caption, titleBar;
  this->boxes.onShow = [&] {
    caption = Caption(this->form);
    titleBar = this->TitleBar();
  };
  this->session->Run().CleanFolder("/");
  EXPECT_EQ(this->c().File1->Path(), "/");
  EXPECT_EQ(caption, QStringLiteral("/"));
  // Qt on X11 would show an empty title as the application's name.
  EXPECT_EQ(titleBar, QStringLiteral("/"));
  EXPECT_EQ(this->boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kNoExtensionChecked), MsgIcon::kCritical}}));
}

}  // namespace
