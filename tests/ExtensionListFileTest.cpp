// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "extensions/ExtensionList.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/messages/MessageText.h"
#include "platform/text/AnsiCodePage.h"
#include "support/LogicFixture.h"
#include "support/ScopedEnv.h"
#include "support/WindowWords.h"

// The list file, through a scripted window that reads it at start-up and
// writes it when it closes, as the main window does. That the main window
// does so is in WindowWiringTest.

namespace {

using Shown = ScriptedMessageBox::Shown;
using Entries = std::vector<std::pair<QString, bool>>;  // text, checked

const Entries kDefaults = {{"bak", true}, {"xlk", true}};
// Each entry is its text, a TAB, the flag and CR LF, ten bytes here, and a bare CR LF closes the
// file: 10 + 10 + 2 = 22.
const std::string kDefaultFile = "bak\tTrue\r\nxlk\tTrue\r\n\r\n";
const Shown kEmptyBox{InWindow(MessageId::kCannotRegister), MsgIcon::kInformation};
const Shown kDuplicateBox{InWindow(MessageId::kAlreadyRegistered), MsgIcon::kInformation};

// Drives the list through whole window lifetimes. A case prepares bak.lst or the list, then starts
// a new window with Reopen or saves with form->close(); Restart does both, saving first. Reopen
// alone leaves the file as the test wrote it, which the cases that call WriteList first depend on.
class ExtensionListFileTest : public LogicFixture {
 protected:
  std::string ListPath() const { return programTree.Path("bak.lst"); }
  std::optional<std::string> ListBytes() const { return FileBytes(ListPath()); }
  void WriteList(const std::string& bytes) const { programTree.File("bak.lst", bytes); }

  void ExpectLoaded() const {
    EXPECT_TRUE(session->Registration().ListLoaded());
    EXPECT_EQ(c().Text1->text(), QString()) << "the last registered text is cleared";
  }
};

TEST_F(ExtensionListFileTest, a_first_start_offers_the_defaults_and_writes_the_22_byte_file) {
  EXPECT_EQ(session->ListFile().ListFilePath(), ListPath());
  EXPECT_EQ(List(), kDefaults);
  EXPECT_TRUE(boxes.shown.empty());
  ExpectLoaded();
  EXPECT_FALSE(ListBytes()) << "nothing is written before the window closes";
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ListBytes(), kDefaultFile);
  EXPECT_EQ(kDefaultFile.size(), 22u);
}

struct FileCase {
  const char* name;
  std::string bytes;
  Entries loaded;
  // Compared only where kept is false; with kept set the test expects exactly one box and builds
  // its text from the path.
  std::vector<Shown> shown;
  // Bytes that are not code page 932: the file is kept aside, and the user
  // told so before anything else.
  bool kept = false;
};

// Loading has two stages: the reader cuts the text into entries at CR LF and TAB, and the
// registration then folds, drops or reports them. So BAK comes in as bak, exe vanishes without a
// box, and a BAK after bak brings the duplicate box while the first entry keeps its checked state.
// When no entry is left, the defaults are loaded.
TEST_F(ExtensionListFileTest, list_files_load_line_by_line_through_the_registration) {
  // The lead-byte cases guard the line and field ends. In code page 932 the byte 0x81 starts a
  // two-byte character, but neither CR nor TAB can be its second byte. So the line bak, TAB, True,
  // 0x81 still ends at its CR LF: the flag is not False, bak is checked, and xlk on the next line
  // is read.
  const FileCase cases[] = {
      {"the default file", kDefaultFile, kDefaults, {}},
      {"an unchecked entry",
       "bak\tTrue\r\nxlk\tFalse\r\n\r\n",
       {{"bak", true}, {"xlk", false}},
       {}},
      {"capitals are folded and False unchecks", "BAK\tFalse\r\n", {{"bak", false}}, {}},
      {"only False in these letters unchecks",
       "bak\tfalse\r\nxlk\tFALSE\r\n",
       {{"bak", true}, {"xlk", true}},
       {}},
      {"any other flag leaves it checked",
       "bak\t\r\nxlk\tno\r\n",
       {{"bak", true}, {"xlk", true}},
       {}},
      {"a third field is ignored", "bak\tFalse\tTrue\r\n", {{"bak", false}}, {}},
      {"the last line without CR LF is not read", "bak\tTrue\r\nxlk\tFalse", {{"bak", true}}, {}},
      {"a single line without CR LF gives the defaults", "tmp\tFalse", kDefaults, {}},
      {"a line without TAB ends the reading",
       "bak\tTrue\r\nnotab\r\nxlk\tFalse\r\n",
       {{"bak", true}},
       {}},
      {"a first line without TAB gives the defaults", "bak True\r\nxlk\tTrue\r\n", kDefaults, {}},
      {"an empty file gives the defaults", "", kDefaults, {}},
      {"a lone CR LF gives the defaults", "\r\n", kDefaults, {}},
      {"a lone CR is no line end", "bak\tTrue\rxlk\tFalse\r\n", {{"bak", true}}, {}},
      {"a forbidden line is dropped quietly", "exe\tTrue\r\nbak\tTrue\r\n", {{"bak", true}}, {}},
      {"a refused line's False unchecks nothing",
       "bak\tTrue\r\nexe\tFalse\r\n",
       {{"bak", true}},
       {}},
      {"only forbidden lines give the defaults", "exe\tTrue\r\ndll\tFalse\r\n", kDefaults, {}},
      {"a warned line comes in unasked",
       "doc\tTrue\r\nsxw\tFalse\r\n",
       {{"doc", true}, {"sxw", false}},
       {}},
      {"an empty extension is told at start-up",
       "\tFalse\r\nbak\tTrue\r\n",
       {{"bak", true}},
       {kEmptyBox}},
      {"blanks only are empty too",
       "xlk\tTrue\r\n \x81\x40\tFalse\r\n",
       {{"xlk", true}},
       {kEmptyBox}},
      {"the same extension twice is told, the first stays as it was",
       "xlk\tFalse\r\nbak\tTrue\r\nBAK\tFalse\r\n",
       {{"xlk", false}, {"bak", true}},
       {kDuplicateBox}},
      {"a dotted extension is its own",
       ".bak\tFalse\r\nbak\tTrue\r\n",
       {{".bak", false}, {"bak", true}},
       {}},
      {"full-width text in code page 932",
       "\x82\x61\x82\x60\x82\x6a\tFalse\r\n",
       {{"bak", false}},
       {}},
      {"half-width katakana in code page 932", "\xCA\xDE\xAF\xB8\tTrue\r\n", {{"ﾊﾞｯｸ", true}}, {}},
      {"kanji in code page 932", "\x8A\xBF\x8E\x9A\tFalse\r\n", {{"漢字", false}}, {}},
      // Bytes that are not code page 932 never come in as some other text.
      {"a line with an unmapped code is refused whole",
       "b\x85\x40k\tTrue\r\nxlk\tFalse\r\n",
       {{"xlk", false}},
       {},
       true},
      {"a bad byte in the flag leaves the entry checked",
       "xlk\tTrue\r\nbak\tFalse\xFF\r\n",
       {{"xlk", true}, {"bak", true}},
       {},
       true},
      {"a bad byte in a third field is not read",
       "bak\tFalse\t\x81\r\nxlk\tTrue\r\n",
       {{"bak", false}, {"xlk", true}},
       {},
       true},
      {"a lead byte before the line end does not swallow it",
       "bak\tTrue\x81\r\nxlk\tFalse\r\n",
       {{"bak", true}, {"xlk", false}},
       {},
       true},
      {"a lead byte before the TAB does not swallow it",
       "bak\x81\tFalse\r\nxlk\tTrue\r\n",
       {{"xlk", true}},
       {},
       true},
      {"only bad lines give the defaults", "\xFD\tTrue\r\n", kDefaults, {}, true},
      {"a lead byte cut off at the end", "bak\tTrue\r\n\x82", {{"bak", true}}, {}, true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    WriteList(t.bytes);
    Reopen();
    EXPECT_EQ(List(), t.loaded);
    if (t.kept) {
      ASSERT_EQ(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text, InWindow(Message(MessageId::kListPartlyRead)
                                                  .Then(NameLine(ListPath()))
                                                  .Then(MessageId::kListKeptAs)
                                                  .Then(NameLine(ListPath() + ".unreadable"))));
      EXPECT_EQ(boxes.shown[0].style, MsgIcon::kExclamation);
      EXPECT_EQ(FileBytes(ListPath() + ".unreadable"), t.bytes) << "kept byte for byte";
      // The file is moved aside, not copied, so a later save cannot write the shortened list over
      // the bytes that could not be read.
      EXPECT_FALSE(programTree.Exists("bak.lst"));
      std::remove((ListPath() + ".unreadable").c_str());
    } else {
      EXPECT_EQ(boxes.shown, t.shown);
    }
    ExpectLoaded();
  }
}

TEST_F(ExtensionListFileTest, no_ordinary_file_gives_the_defaults) {
  // A folder in the list file's place.
  programTree.Folder("bak.lst");
  Reopen();
  EXPECT_EQ(List(), kDefaults);
  ExpectLoaded();
}

TEST_F(ExtensionListFileTest, checked_states_and_order_survive_a_restart_byte_for_byte) {
  Extensions().SetChecked(1, false);  // xlk unchecked
  session->Registration().RegisterExtension(QStringLiteral("バック"));
  session->Registration().RegisterExtension(QStringLiteral(".Tmp"));
  // Registered entries are appended after bak and xlk, so バック has index 2 and .Tmp index 3.
  Extensions().SetChecked(3, false);
  Restart();
  // Registration has folded both new texts: capitals to small letters, and full-width katakana to
  // half-width, where the voicing mark is a character of its own. Three characters thus become
  // four, and the file holds one byte for each, CA DE AF B8.
  const Entries expected = {{"bak", true}, {"xlk", false}, {"ﾊﾞｯｸ", true}, {".tmp", false}};
  EXPECT_EQ(List(), expected);
  const std::string written =
      "bak\tTrue\r\nxlk\tFalse\r\n\xCA\xDE\xAF\xB8\tTrue\r\n.tmp\tFalse\r\n\r\n";
  EXPECT_EQ(ListBytes(), written);
  Restart();
  EXPECT_EQ(List(), expected);
  EXPECT_EQ(ListBytes(), written) << "an unchanged list writes the same bytes again";
  EXPECT_TRUE(boxes.shown.empty());
}

// An empty list does not outlive a restart: closing writes a bare CR LF, loading finds no entry in
// it and puts the defaults in.
TEST_F(ExtensionListFileTest, an_emptied_list_writes_cr_lf_and_the_defaults_come_back) {
  SetList({});
  Restart();
  EXPECT_EQ(List(), kDefaults);
  Reopen();
  ASSERT_TRUE(form->close());
  EXPECT_EQ(ListBytes(), kDefaultFile);
  SetList({});
}

TEST_F(ExtensionListFileTest, an_emptied_list_file_holds_only_cr_lf) {
  SetList({});
  ASSERT_TRUE(form->close());
  EXPECT_EQ(ListBytes(), "\r\n");
}

TEST_F(ExtensionListFileTest, a_save_that_fails_keeps_the_old_file_and_tells_the_user_once) {
  const std::string old = "bak\tTrue\r\nxlk\tFalse\r\n\r\n";
  WriteList(old);
  Reopen();
  session->Registration().RegisterExtension(QStringLiteral("tmp"));
  // Set once the window is open, so that the save on closing is the one that fails. The registered
  // tmp makes the list differ from the file, so finding the old bytes proves that nothing of the
  // new list was written.
  fs.failReplace = true;
  EXPECT_TRUE(form->close()) << "the window closes all the same";
  EXPECT_EQ(ListBytes(), old);
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{WithPathBox(MessageId::kListNotSaved, ListPath()),
                                              MsgIcon::kCritical}}));
  EXPECT_EQ(session->Run().tree(), nullptr);
}

TEST_F(ExtensionListFileTest, a_list_file_that_is_a_folder_cannot_be_replaced_and_says_so) {
  programTree.Folder("bak.lst");
  // A file inside keeps the folder from being empty; its survival shows that the save did not
  // clear the folder away to make room.
  programTree.File("bak.lst/keep", "x");
  Reopen();
  EXPECT_TRUE(form->close());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].style, MsgIcon::kCritical);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(InWindow(MessageId::kListNotSaved)));
  EXPECT_EQ(FileBytes(programTree.Path("bak.lst/keep")), "x");
}

// Code page 932 has no ü, so this list has no faithful bytes. The save must fail as a whole and
// leave the old file; writing only the entries that fit, or a substitute character, would lose or
// change an extension.
TEST_F(ExtensionListFileTest, an_entry_the_code_page_cannot_hold_fails_the_save_not_the_file) {
  WriteList(kDefaultFile);
  Reopen();
  // Only code that goes round the registration could put it there.
  Extensions().Add(QStringLiteral("ü"), false);
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ListBytes(), kDefaultFile);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ExtensionListFileTest, saving_keeps_the_permissions_and_leaves_no_other_file) {
  WriteList(kDefaultFile);
  // A save that puts a new file in the old one's place gives it the mode of a newly made file
  // unless the old mode is carried over.
  chmod(ListPath().c_str(), 0640);
  Reopen();
  session->Registration().RegisterExtension(QStringLiteral("tmp"));
  ASSERT_TRUE(form->close());
  struct stat st;
  ASSERT_EQ(stat(ListPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // The lock file stays: removing it would let two windows lock two files.
  EXPECT_EQ(programTree.Listing(), (std::vector<std::string>{"bak.lst", "bak.lst.lock"}));
  EXPECT_EQ(ListBytes(), "bak\tTrue\r\nxlk\tTrue\r\ntmp\tTrue\r\n\r\n");
}

TEST_F(ExtensionListFileTest, through_a_link_the_linked_file_is_replaced) {
  programTree.File("real/list", kDefaultFile);
  programTree.Link("bak.lst", programTree.Path("real/list"));
  Reopen();
  Extensions().SetChecked(0, false);
  ASSERT_TRUE(form->close());
  struct stat st;
  // lstat looks at the link itself; stat would follow it, and S_ISLNK could not hold. Replacing
  // bak.lst under its own name would turn the link into an ordinary file and leave real/list with
  // the old entries.
  ASSERT_EQ(lstat(ListPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(FileBytes(programTree.Path("real/list")), "bak\tFalse\r\nxlk\tTrue\r\n\r\n");
}

TEST_F(ExtensionListFileTest,
       a_program_folder_the_user_cannot_write_keeps_the_list_in_the_settings_folder) {
  const std::string settings = programTree.Path("home/.config");
  ScopedEnv config("XDG_CONFIG_HOME", settings);
  fs.programFolder = programTree.Path("usr/bin");  // not there, so not writable
  Reopen();
  const std::string path = settings + "/baksweep/bak.lst";
  EXPECT_EQ(session->ListFile().ListFilePath(), path);
  EXPECT_EQ(List(), kDefaults);
  Extensions().SetChecked(0, false);
  // Nothing in this test makes the settings folder, so the save on closing has to create it, and
  // the new session then reads the list back from there.
  Restart();
  EXPECT_EQ(FileBytes(path), "bak\tFalse\r\nxlk\tTrue\r\n\r\n");
  EXPECT_EQ(List(), (Entries{{"bak", false}, {"xlk", true}}));
  struct stat st;
  ASSERT_EQ(stat((settings + "/baksweep").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the settings folder is the user's alone";
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ExtensionListFileTest, more_entries_than_a_16_bit_count_load_and_save_unchanged) {
  // More than 32767, the largest signed 16-bit number, so a count or index held in that width
  // would go wrong.
  constexpr int kEntries = 40000;
  std::string bytes;
  for (int i = 0; i < kEntries; ++i)
    bytes += "e" + std::to_string(i) + (i % 3 == 0 ? "\tFalse\r\n" : "\tTrue\r\n");
  bytes += "\r\n";
  WriteList(bytes);
  Reopen();
  ASSERT_EQ(Extensions().Count(), kEntries);
  EXPECT_EQ(Extensions().Text(kEntries - 1), QString("e%1").arg(kEntries - 1));
  // Every third entry from 0 on is unchecked: 39999 is 3 times 13333, so False, while 39998 leaves
  // a remainder of 2 and is True.
  EXPECT_FALSE(Extensions().Checked(39999));
  EXPECT_TRUE(Extensions().Checked(39998));
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_TRUE(form->close());
  EXPECT_EQ(ListBytes(), bytes);
}

TEST_F(ExtensionListFileTest, a_binary_list_file_of_megabytes_loads_what_can_be_stored) {
  std::mt19937 random(20240601);
  // 4 << 20 is 4194304 bytes. Two random bytes are CR LF once in 65536 times, so about 64 line
  // ends turn up by chance and the bytes form many broken lines, not just one.
  std::string bytes(4 << 20, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  // Some lines that read: the reading must reach them.
  bytes.insert(0, "bak\tFalse\r\n");
  WriteList(bytes);
  Reopen();
  ExpectLoaded();
  ASSERT_GE(Extensions().Count(), 1);
  EXPECT_EQ(Extensions().Text(0), "bak");
  EXPECT_FALSE(Extensions().Checked(0));
  // A replacement character here would mean that unreadable bytes were stored as some other text,
  // and a text outside the code page would make the whole save in the Restart below fail.
  for (int i = 0; i < Extensions().Count(); ++i) {
    const QString text = Extensions().Text(i);
    EXPECT_FALSE(text.contains(QChar(QChar::ReplacementCharacter))) << i;
    EXPECT_TRUE(FitsAnsiCodePage(text)) << i;
  }
  // What came in goes out again, and reads back the same.
  const Entries loaded = List();
  Restart();
  EXPECT_EQ(List(), loaded);
}

// The reader alone: the entries as the file's lines write them, before the
// rule for a new extension (no fold, no check against the list); that the
// loading puts them through the rule is above.
TEST(ListFileTextTest, the_reader_gives_each_line_as_written) {
  using Read = std::vector<ExtensionList::Entry>;
  struct Case {
    const char* name;
    QString text;
    Read read;
  };
  // Only the pair CR LF ends a line. The text a, CR, b, TAB, True, LF, x, CR LF is thus one line
  // with the flag True, LF, x; that is not False, so the entry is checked.
  const Case cases[] = {
      {"two lines", "bak\tTrue\r\nxlk\tFalse\r\n", {{"bak", true}, {"xlk", false}}},
      {"as written: capitals, blanks, a forbidden one, a twin",
       "BAK \tTrue\r\nexe\tTrue\r\nBAK \tFalse\r\n",
       {{"BAK ", true}, {"exe", true}, {"BAK ", false}}},
      {"an empty extension is an entry", "\tFalse\r\n", {{"", false}}},
      {"only False unchecks",
       "a\tfalse\r\nb\t\r\nc\tFalse\tx\r\n",
       {{"a", true}, {"b", true}, {"c", false}}},
      {"nothing after the last CR LF", "a\tTrue\r\nb\tTrue", {{"a", true}}},
      {"the first line without a TAB ends it", "a\tTrue\r\nb\r\nc\tTrue\r\n", {{"a", true}}},
      {"a lone CR or LF stays inside its line", "a\rb\tTrue\nx\r\n", {{"a\rb", true}}},
      {"an unreadable extension is left out, its line not the end",
       QStringLiteral("a\uFFFDb\tTrue\r\nc\tTrue\r\n"),
       {{"c", true}}},
      {"an unreadable flag only checks", QStringLiteral("a\tFals\uFFFD\r\n"), {{"a", true}}},
      {"nothing", "", {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(ListFileEntries(t.text), t.read);
  }
}

// The round trip holds for texts without a TAB, CR LF or U+FFFD, as these are; others would be cut
// or left out on reading.
TEST(ListFileTextTest, the_writer_gives_one_line_an_entry_that_reads_back_the_same) {
  const std::vector<ExtensionList::Entry> entries = {
      {"bak", true}, {"", false}, {"ﾊﾞｯｸ", false}, {"a\rb", true}};
  const QString text = ListFileText(entries);
  // The bare CR LF that closes a saved file is not part of this text, and an empty list gives an
  // empty one, so the saving has to add that line end itself.
  EXPECT_EQ(text, "bak\tTrue\r\n\tFalse\r\nﾊﾞｯｸ\tFalse\r\na\rb\tTrue\r\n");
  EXPECT_EQ(ListFileEntries(text), entries);
  EXPECT_EQ(ListFileText({}), QString());
}

}  // namespace
