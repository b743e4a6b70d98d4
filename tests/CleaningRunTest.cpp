// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>
#include <cstdlib>
#include <fstream>

#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/TempTree.h"
#include "support/Trash.h"

// The run, through a scripted window. How the real window hands drops,
// clicks and its closing to the run is in WindowWiringTest, and what holds
// for both windows alike in BothWindowsTest.

namespace {

using Shown = ScriptedMessageBox::Shown;
using Names = std::vector<std::string>;

// Drives a whole cleaning run through the scripted window: a test sets the choices and the
// extension list, drops a path, and compares the files, the messages shown and the state of the
// controls afterwards. The pump hook is the way into a run that is under way. It is called with a
// running number as the run reaches a folder, after the caption has changed and before that
// folder's files go, so a test can read the window, click cancel or change the tree there. The
// message box hook does the same at the moment a message is shown. Unless a test says otherwise,
// the run covers the whole tree and moves files into the trash.
class CleaningRunTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    SetList({{"bak", true}, {"xlk", true}});
  }
  // Option1[0] is the folder alone, Option1[1] the whole tree. Tests that go back to the tree
  // check the second button themselves.
  void FolderOnly() { c().Option1[0]->setChecked(true); }
  // The check box means "into the trash", so clearing it is what deletes for good.
  void DeleteForGood() { c().Check1->setChecked(false); }

  TempTree tree;
};

TEST_F(CleaningRunTest, whole_tree_cleans_every_folder_once_in_sorted_order) {
  DeleteForGood();
  tree.File("w/a.bak");
  tree.File("w/b/c/deep.xlk");
  tree.File("w/A/x.BAK");
  tree.File("w/b/keep.txt");
  std::vector<std::string> captions;
  pump.onPump = [&](int) { captions.push_back(Caption(form).toStdString()); };

  ASSERT_TRUE(Drop({tree.Path("w")}));

  // One caption for each folder, and only its last name: "w/b/c" shows as "c". A folder cleaned
  // twice would appear twice here.
  EXPECT_EQ(captions, (Names{"w", "A", "b", "c"}));
  // The folders stay even when emptied. "x.BAK" is gone too, as extensions match without regard to
  // case.
  EXPECT_EQ(tree.Listing(), (Names{"w/", "w/A/", "w/b/", "w/b/c/", "w/b/keep.txt"}));
  EXPECT_TRUE(boxes.shown.empty());
  ExpectIdle();
}

TEST_F(CleaningRunTest, each_folders_caption_shows_its_name_as_it_is) {
  // The three names hold a character that reverses the text direction, a line break, and a byte
  // that is not valid UTF-8. Shown raw, each could make the caption misleading or unreadable.
  tree.File("w/docs\u202Etxt.kcab/a.bak");
  tree.File("w/line\nbreak/b.bak");
  tree.File("w/caf\xE9/c.bak");
  std::vector<std::string> captions;
  pump.onPump = [&](int) { captions.push_back(Caption(form).toStdString()); };

  ASSERT_TRUE(Drop({tree.Path("w")}));

  // What cannot be shown as it is appears as an escape: the byte E9 becomes the four characters
  // \xe9. The doubled backslashes are only C++ notation.
  EXPECT_EQ(captions, (Names{"w", "caf\\xe9", "docs\\u202etxt.kcab", "line\\nbreak"}));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CleaningRunTest, only_checked_matching_visible_files_go) {
  DeleteForGood();
  for (const char* name : {"REPORT.BAK", "report.bak.txt", ".x.bak", "y.Xlk", "z.bak2", "plain"})
    tree.File(std::string("w/") + name);
  tree.File("w/old.bak/inner.txt");  // a folder named like a backup is not a file
  // The target is relative to the link's own folder, so it leads to w/plain, which exists.
  tree.Link("w/link.bak", "plain");  // a link to a file goes as a link

  ASSERT_TRUE(Drop({tree.Path("w")}));

  // Only the last extension counts, which keeps "report.bak.txt", and it must match in full, which
  // keeps "z.bak2". The link is gone while the file it led to remains.
  EXPECT_EQ(tree.Listing(), (Names{"w/", "w/.x.bak", "w/old.bak/", "w/old.bak/inner.txt", "w/plain",
                                   "w/report.bak.txt", "w/z.bak2"}));
}

// An extension list with its check marks, and the pattern the file list must hold after a run with
// it.
struct PatternCase {
  std::vector<std::pair<QString, bool>> entries;
  std::string pattern;
};

TEST_F(CleaningRunTest, the_file_pattern_follows_the_checked_entries_in_list_order) {
  FolderOnly();
  // The folder is empty because only the pattern is of interest; the drop is what makes the run
  // set it.
  tree.Folder("w");
  const PatternCase cases[] = {
      {{{"bak", true}, {"xlk", true}}, "*.bak;*.xlk"},
      {{{"xlk", true}, {"bak", true}}, "*.xlk;*.bak"},
      {{{"bak", false}, {"xlk", true}, {"tmp", true}}, "*.xlk;*.tmp"},
      {{{"   ", true}, {"old", true}}, "*.old"},  // a blank entry is skipped
      {{{".bak", true}}, "*..bak"},               // the text as stored, dot included
      {{{"ﾊﾞｯｸ", true}}, "*.ﾊﾞｯｸ"},
  };
  for (const auto& c : cases) {
    SetList(c.entries);
    ASSERT_TRUE(Drop({tree.Path("w")}));
    // The loop variable c hides the fixture's c(), hence this->.
    EXPECT_EQ(this->c().File1->Pattern(), c.pattern);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CleaningRunTest, no_checked_extension_shows_one_message_and_deletes_nothing) {
  DeleteForGood();
  // Twenty folders, so that a message given for each folder instead of once would show.
  for (int i = 0; i < 20; ++i) tree.File("w/f" + std::to_string(i) + "/a.bak");
  // Three ways to have nothing to look for: entries without a check mark, a checked entry of
  // blanks only, and an empty list.
  for (const auto& entries : std::vector<std::vector<std::pair<QString, bool>>>{
           {{"bak", false}, {"xlk", false}}, {{"  ", true}}, {}}) {
    SetList(entries);
    boxes.shown.clear();
    ASSERT_TRUE(Drop({tree.Path("w")}));
    EXPECT_EQ(boxes.shown,
              (std::vector<Shown>{{InWindow(MessageId::kNoExtensionChecked), MsgIcon::kCritical}}));
    // Unlike a path that is not found, a list with nothing checked counts as a requested stop.
    EXPECT_TRUE(session->Run().AbortRequested());
    EXPECT_TRUE(tree.Exists("w/f19/a.bak"));
    ExpectIdle();
  }
}

TEST_F(CleaningRunTest, cancel_in_the_first_pump_removes_nothing_more) {
  DeleteForGood();
  tree.File("w/a.bak");
  tree.File("w/sub1/b.bak");
  tree.File("w/sub2/c.bak");
  bool busyAtClick = false;
  pump.onPump = [&](int n) {
    // The handler is called for later folders as well, and the click must come just once, at the
    // first.
    if (n != 1) return;
    // In Qt a button inside a window that is not on screen is not visible, yet not hidden either.
    // Asking both ways makes the check independent of whether the window is really shown.
    busyAtClick = c().Command1->isVisible() || !c().Command1->isHidden();
    c().Command1->click();
  };

  ASSERT_TRUE(Drop({tree.Path("w")}));

  EXPECT_TRUE(busyAtClick);
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation}}));
  EXPECT_TRUE(tree.Exists("w/a.bak"));  // answered before its files, the folder keeps them
  EXPECT_TRUE(tree.Exists("w/sub1/b.bak"));
  EXPECT_TRUE(tree.Exists("w/sub2/c.bak"));
  ExpectIdle();

  // The next drop clears the stop and runs in full.
  pump.onPump = nullptr;
  boxes.shown.clear();
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_FALSE(session->Run().AbortRequested());
  // The choices were not touched by the cancel, so this run also deletes for good and covers the
  // whole tree.
  EXPECT_EQ(tree.Listing(), (Names{"w/", "w/sub1/", "w/sub2/"}));
}

TEST_F(CleaningRunTest, a_stopping_message_is_shown_above_all_other_windows) {
  // The cancel and a list with nothing checked stop the run with a message
  // the user must not miss behind another window; afterwards the window goes
  // back among the others.
  tree.File("w/a.bak");
  std::vector<bool> topmostAtBox;
  // The flag is read while the message is up, since it is taken back afterwards.
  boxes.onShow = [&] { topmostAtBox.push_back(form->topmost); };
  pump.onPump = [&](int n) {
    if (n == 1) c().Command1->click();
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));
  // Without the handler, the message of the second drop can come from the list alone.
  pump.onPump = nullptr;
  SetList({{"bak", false}});
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation},
                                {InWindow(MessageId::kNoExtensionChecked), MsgIcon::kCritical}}));
  EXPECT_EQ(topmostAtBox, (std::vector<bool>{true, true}));
  EXPECT_FALSE(form->topmost);
}

TEST_F(CleaningRunTest, cancel_before_the_last_folder_keeps_its_files_and_ends_the_run_normally) {
  DeleteForGood();
  tree.File("w/a.bak");
  tree.File("w/z/b.bak");
  pump.onPump = [&](int n) {
    // The first call is for w, whose a.bak then goes; the second is for w/z, so the click comes
    // before b.bak is touched.
    if (n == 2) c().Command1->click();
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation}}));
  EXPECT_EQ(tree.Listing(), (Names{"w/", "w/z/", "w/z/b.bak"}));
  ExpectIdle();
}

TEST_F(CleaningRunTest, a_dropped_file_cleans_its_folder_in_both_scopes) {
  DeleteForGood();
  for (const bool folderOnly : {true, false}) {
    // The files are made anew in each pass, because the pass before has removed some of them.
    tree.File("w/dropped.txt");
    tree.File("w/a.bak");
    tree.File("w/sub/b.bak");
    if (folderOnly)
      FolderOnly();
    else
      c().Option1[1]->setChecked(true);

    ASSERT_TRUE(Drop({tree.Path("w/dropped.txt")}));

    EXPECT_TRUE(tree.Exists("w/dropped.txt")) << "its own extension is not checked";
    EXPECT_FALSE(tree.Exists("w/a.bak"));
    // The folder below is left alone in folder scope and cleaned in tree scope, so the file exists
    // exactly when folderOnly is true.
    EXPECT_EQ(tree.Exists("w/sub/b.bak"), folderOnly);
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
    tree.File("w/sub/b.bak");
  }
}

TEST_F(CleaningRunTest, only_the_first_dropped_path_is_cleaned) {
  DeleteForGood();
  tree.File("first/a.bak");
  tree.File("second/b.bak");
  // Both paths are folders with a match, so the order in the drop is all that tells them apart.
  ASSERT_TRUE(Drop({tree.Path("first"), tree.Path("second")}));
  EXPECT_FALSE(tree.Exists("first/a.bak"));
  EXPECT_TRUE(tree.Exists("second/b.bak"));
}

TEST_F(CleaningRunTest, a_vanished_path_cleans_its_holder_in_folder_scope_and_warns_in_tree_scope) {
  DeleteForGood();
  tree.File("w/a.bak");
  tree.File("w/sub/b.bak");

  FolderOnly();
  // In folder scope a path that is no folder stands for the one holding it, so "w/gone" cleans w
  // even though nothing of that name exists.
  ASSERT_TRUE(Drop({tree.Path("w/gone")}));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(tree.Exists("w/a.bak"));
  EXPECT_TRUE(tree.Exists("w/sub/b.bak"));

  tree.File("w/a.bak");
  c().Option1[1]->setChecked(true);
  // In tree scope there is no such step up to the holder: the run ends with a message and removes
  // nothing.
  ASSERT_TRUE(Drop({tree.Path("w/gone")}));
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kPathNotFound), MsgIcon::kNone}}));
  EXPECT_FALSE(session->Run().AbortRequested()) << "the not-found message requests no stop";
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  EXPECT_TRUE(tree.Exists("w/sub/b.bak"));
  ExpectIdle();
}

TEST_F(CleaningRunTest, a_path_whose_holder_is_no_folder_cleans_nothing) {
  DeleteForGood();
  FolderOnly();
  // The file list shows a folder full of matches before the drop.
  tree.File("shown/a.bak");
  // If the run failed to move the file list to the new folder and went on regardless, it would
  // delete what the list still shows. This puts a match there to be lost.
  ASSERT_TRUE(c().File1->SetPath(tree.Path("shown")));
  // Without a match in the list, the checks below would pass for nothing.
  ASSERT_EQ(c().File1->ListCount(), 1u);

  // Here the holder, "missing/deeper", is absent as well, so there is no folder to fall back on.
  ASSERT_TRUE(Drop({tree.Path("missing/deeper/x")}));
  EXPECT_TRUE(tree.Exists("shown/a.bak"));
  ExpectIdle();
  // No drop carries a relative name, but the folder cleaning must hold for it too.
  session->Run().CleanFolder("relative-name");
  EXPECT_TRUE(tree.Exists("shown/a.bak"));
}

TEST_F(CleaningRunTest, a_folder_that_vanishes_before_its_turn_cleans_its_holder_again) {
  DeleteForGood();
  tree.File("w/a/x.bak");
  tree.File("w/b/y.bak");
  // The order is w, a, b. When the turn of w/a comes it no longer exists, so its holder w is
  // cleaned once more, which takes the late file; w/b follows as usual.
  pump.onPump = [&](int n) {
    if (n == 1) {  // while "w" is cleaned, "w/a" goes and a new match appears in "w"
      TempTree::RemoveAll(tree.Path("w/a"));
      tree.File("w/late.bak");
    }
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_EQ(tree.Listing(), (Names{"w/", "w/b/"}));
}

TEST_F(CleaningRunTest, links_never_lead_the_run_outside_the_tree) {
  DeleteForGood();
  tree.File("outside/victim.bak");
  tree.File("outside/sub/victim2.bak");
  tree.File("w/own.bak");
  // A link to a folder is neither entered nor removed; following it would reach the files in
  // "outside".
  tree.Link("w/to-folder", tree.Path("outside"));
  tree.Link("w/to-file.bak", tree.Path("outside/victim.bak"));
  tree.Link("w/dangling.bak", tree.Path("nowhere"));
  // A link back to the top of the tree would make a walk that follows links go round without end.
  tree.Link("w/loop", tree.Path("w"));

  ASSERT_TRUE(Drop({tree.Path("w")}));

  EXPECT_TRUE(tree.Exists("outside/victim.bak"));
  EXPECT_TRUE(tree.Exists("outside/sub/victim2.bak"));
  EXPECT_FALSE(tree.Exists("w/own.bak"));
  EXPECT_FALSE(tree.Exists("w/to-file.bak")) << "a link to a matching file goes as a link";
  EXPECT_TRUE(tree.Exists("w/dangling.bak")) << "a dangling link is no file";
  EXPECT_TRUE(tree.Exists("w/to-folder"));
  EXPECT_TRUE(tree.Exists("w/loop"));
}

TEST_F(CleaningRunTest, recycling_puts_files_into_the_trash_with_their_origin) {
  tree.File("w/a.bak", "content-a");
  // The blank, the percent sign and the letter outside ASCII all need encoding: the recorded path
  // ends in "50%25%20%C3%BC.bak".
  tree.File("w/sub/50% ü.bak", "content-b");
  ASSERT_TRUE(c().Check1->isChecked());

  ASSERT_TRUE(Drop({tree.Path("w")}));

  EXPECT_EQ(tree.Listing(), (Names{"w/", "w/sub/"}));
  const std::string trash = TrashFolder();
  std::ifstream trashed(trash + "/files/50% ü.bak");
  std::string content;
  std::getline(trashed, content);
  // The content shows that the file itself was moved, not just an entry of its name made.
  EXPECT_EQ(content, "content-b");
  std::ifstream info(trash + "/info/50% ü.bak.trashinfo");
  std::string line, path;
  // The prefix "Path=" has 5 characters, so the rest of the line from position 5 is the recorded
  // origin.
  while (std::getline(info, line))
    if (line.rfind("Path=", 0) == 0) path = line.substr(5);
  // Percent-encoded, so that a file manager restores it under its own name.
  EXPECT_EQ(path, QUrl::toPercentEncoding(QString::fromStdString(tree.Path("w/sub/50% ü.bak")), "/")
                      .toStdString());
}

TEST_F(CleaningRunTest, a_drop_without_a_local_path_starts_no_run) {
  auto* text = new QMimeData;
  text->setText(QStringLiteral("just some text"));
  EXPECT_FALSE(DropData(text));
  auto* remote = new QMimeData;
  remote->setUrls({QUrl(QStringLiteral("https://example.invalid/a.bak"))});
  EXPECT_FALSE(DropData(remote));
  // A NUL would cut the path short: the folder before it must not be cleaned.
  tree.File("w/top.bak");
  // One match in w and one below it, so that a path cut down to w would be noticed in either
  // scope.
  tree.File("w/x/in.bak");
  for (const bool folderOnly : {true, false}) {
    c().Option1[folderOnly ? 0 : 1]->setChecked(true);
    auto* cut = new QMimeData;
    // Set as raw bytes, the way another program sends them, so that the encoded NUL reaches the
    // run's own reading of the list.
    cut->setData(QStringLiteral("text/uri-list"),
                 QByteArray::fromStdString("file://" + tree.Path("w") + "%00/x\r\n"));
    EXPECT_FALSE(DropData(cut));
  }
  EXPECT_TRUE(tree.Exists("w/top.bak"));
  EXPECT_TRUE(tree.Exists("w/x/in.bak"));
  // None of the four drops got as far as a single folder.
  EXPECT_EQ(pump.count, 0);
  ExpectIdle();
}

TEST_F(CleaningRunTest, the_first_local_path_of_a_drop_is_the_one_cleaned) {
  // A file manager's list may begin with an entry that is no local file; the
  // run takes the first path that is one, as the shell's list of files would.
  DeleteForGood();
  tree.File("w/a.bak");
  auto* mixed = new QMimeData;
  // A list of this type has one address on each line, ended by CR LF. The first line is a web
  // address and is passed over, the second gives w.
  mixed->setData(
      QStringLiteral("text/uri-list"),
      QByteArray::fromStdString("http://example.invalid/x\r\nfile://" + tree.Path("w") + "\r\n"));
  EXPECT_TRUE(DropData(mixed));
  EXPECT_FALSE(tree.Exists("w/a.bak"));
}

TEST_F(CleaningRunTest, a_folder_without_matches_changes_the_caption_and_lists_nothing) {
  DeleteForGood();
  FolderOnly();
  tree.File("quiet/readme.txt");
  QString caption;
  // A value the run cannot give here, so a 0 afterwards shows that the hook was called and read an
  // empty list.
  std::size_t listed = 99;
  pump.onPump = [&](int) {
    caption = Caption(form);
    listed = c().File1->ListCount();
  };
  ASSERT_TRUE(Drop({tree.Path("quiet")}));
  EXPECT_EQ(caption, QStringLiteral("quiet"));
  EXPECT_EQ(listed, 0u);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(tree.Exists("quiet/readme.txt"));
}

TEST_F(CleaningRunTest,
       the_window_is_locked_while_busy_and_shows_the_scope_until_the_first_folder) {
  DeleteForGood();
  tree.File("w/a.bak");
  bool locked = false;
  // The result of the last call stands. It starts as false, so a run that never came here would
  // fail the check too.
  pump.onPump = [&](int) {
    locked = !c().File1->isEnabled() && !c().Option1[0]->isEnabled() &&
             !c().Option1[1]->isEnabled() && !c().Check1->isEnabled() && !c().Frame1->isEnabled() &&
             !c().Text1->isEnabled() && !c().List1->isEnabled() && !c().StatusBar1->isEnabled() &&
             !c().Command1->isHidden();
  };
  // The scope's caption stands while the tree is collected, before any pump.
  QString captionAtWalk;
  // A path that does not exist brings up a message before any folder has its turn, the one moment
  // when the scope's caption can be read.
  boxes.onShow = [&] { captionAtWalk = Caption(form); };
  ASSERT_TRUE(Drop({tree.Path("missing")}));
  EXPECT_EQ(captionAtWalk, InWindow(MessageId::kCaptionTreeRun));

  FolderOnly();
  boxes.onShow = [&] { captionAtWalk = Caption(form); };
  // The empty list forces a message in folder scope too, this time after the folder's name has
  // gone into the caption.
  SetList({});
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_EQ(captionAtWalk, QStringLiteral("w")) << "the folder's name replaces it at once";

  // With an extension checked again the run gets past that message to the folder's files, where
  // the locks are read.
  SetList({{"bak", true}});
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_TRUE(locked);
  ExpectIdle();
}

TEST_F(CleaningRunTest, more_files_and_folders_than_a_16_bit_count_are_all_cleaned) {
  DeleteForGood();
  FolderOnly();
  // More than 32767, the largest number a signed 16-bit count can hold.
  constexpr int kFiles = 33000;
  tree.Folder("flat");
  // The files are written directly into a folder that already exists.
  for (int i = 0; i < kFiles; ++i)
    std::ofstream(tree.Path("flat/f" + std::to_string(i) + ".bak")) << 'x';
  tree.File("flat/keep.txt");
  ASSERT_TRUE(Drop({tree.Path("flat")}));
  EXPECT_EQ(tree.Listing(), (Names{"flat/", "flat/keep.txt"}));

  c().Option1[1]->setChecked(true);
  constexpr int kFolders = 33000;
  for (int i = 0; i < kFolders; ++i) TempTree::MakeDirs(tree.Path("wide/d" + std::to_string(i)));
  // The matches lie in the folders made last and first, so a walk cut short or a count that wraps
  // would leave one behind.
  tree.File("wide/d32999/last.bak");
  tree.File("wide/d0/first.bak");
  ASSERT_TRUE(Drop({tree.Path("wide")}));
  // The folder tree can still be read after the run. It holds the 33000 folders and "wide" itself,
  // 33001 in all.
  EXPECT_EQ(session->Run().tree()->folders.ListCount(), static_cast<std::size_t>(kFolders + 1));
  EXPECT_FALSE(tree.Exists("wide/d32999/last.bak"));
  EXPECT_FALSE(tree.Exists("wide/d0/first.bak"));
}

}  // namespace
