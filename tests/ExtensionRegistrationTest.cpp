// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "extensions/ExtensionList.h"
#include "extensions/ExtensionRegistration.h"
#include "extensions/ExtensionTables.h"
#include "extensions/NewExtensionRule.h"
#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"

// Registration and removal, through a scripted window whose key presses go
// through the program's key mapping. The real window's keys are in
// WindowWiringTest.

namespace {

using Shown = ScriptedMessageBox::Shown;
using Entries = std::vector<std::pair<QString, bool>>;  // text, checked

constexpr MsgAnswer kYes = MsgAnswer::kYes;
constexpr MsgAnswer kNo = MsgAnswer::kNo;

// The usual starting list: both entries are checked, so a case that expects kDefaults afterwards
// also proves that no check mark changed.
const Entries kDefaults = {{"bak", true}, {"xlk", true}};

// Builds the question as a Message, not as window text, because the rule's verdict holds Messages
// and is compared with this directly. Warning() turns the same Message into the words a box shows,
// so both levels of test share one wording.
Message WarningQuestion(const QString& text) {
  return Message(MessageId::kWarning).With(text).Then(MessageId::kWarningAsk);
}
QString Warning(const QString& text) { return InWindow(WarningQuestion(text)); }
// Expected for a blank text and also for one with a semicolon: both refusals use the
// kCannotRegister message, so this box alone does not tell which of them occurred.
const Shown kEmptyBox{InWindow(MessageId::kCannotRegister), MsgIcon::kInformation};
const Shown kForbiddenBox{InWindow(MessageId::kForbidden), MsgIcon::kCritical};
const Shown kDuplicateBox{InWindow(MessageId::kAlreadyRegistered), MsgIcon::kInformation};
// Icon and buttons share one flags value, so comparing a Shown checks the wording, the icon and
// the Yes/No buttons together.
Shown WarningBox(const QString& text) {
  return {Warning(text), MsgIcon::kQuestion | MsgButtons::kYesNo};
}
// The text has to be given in its folded form: typing "Über" is answered with a box that names
// "über".
Shown UnstorableBox(const QString& text) {
  return {InWindow(Message(MessageId::kUnstorable).With(text)), MsgIcon::kInformation};
}

class ExtensionRegistrationTest : public LogicFixture {
 protected:
  // A key press, to the control itself.
  template <typename Control>
  static void Press(Control* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A template, so that Text1 and List1 can both be passed; a control only needs a Press() that
    // takes a key and modifiers.
    target->Press(key, modifiers);
  }
};

// One row of the Enter table. It is filled by position, and the last three members have defaults,
// so most rows stop after the boxes. A row that sets a key must also write out listLoaded before
// it, even when that is just true.
struct RegistrationCase {
  const char* name;
  // Order and check state both count, here and in the list expected afterwards, because Entries
  // compares as a vector of pairs.
  Entries before;
  QString typed;
  // One answer for each question expected, in the order asked. A row that expects only information
  // boxes leaves this empty.
  std::deque<MsgAnswer> answers;
  Entries after;
  QString text1;  // what Text1 shows afterwards
  // Every box in the order it appears, questions and notices alike: a warned duplicate gives the
  // question first and the duplicate notice second.
  std::vector<Shown> shown;
  // False stands for the time while the list loads: warned texts go in unasked, and forbidden,
  // semicolon and unstorable ones are refused without a box. Empty and duplicate texts are still
  // told.
  bool listLoaded = true;
  int key = Qt::Key_Return;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST_F(ExtensionRegistrationTest, enter_in_text1_registers_by_the_rules) {
  const Entries withDoc = {{"bak", true}, {"xlk", true}, {"doc", true}};
  // As an example, "sxw" with the answers Yes and No brings up two identical warning boxes, and
  // the second answer keeps it out, so the list stays empty. With a single No the second box must
  // not appear. In both rows Text1 still ends up showing "sxw", since the text is written back
  // whether or not it is registered.
  const RegistrationCase cases[] = {
      {"blanks are trimmed and capitals folded", {}, "  BAK ", {}, {{"bak", true}}, "bak", {}},
      {"full-width letters fold to a forbidden one",
       kDefaults,
       "ＥＸＥ",
       {},
       kDefaults,
       "exe",
       {kForbiddenBox}},
      {"a trailing blank does not hide a forbidden one",
       kDefaults,
       "sys ",
       {},
       kDefaults,
       "sys",
       {kForbiddenBox}},
      {"the last slot is forbidden too", kDefaults, "dll", {}, kDefaults, "dll", {kForbiddenBox}},
      {"a part of a slot is no slot", {}, "ex", {}, {{"ex", true}}, "ex", {}},
      {"a longer text is no slot", {}, "exe2", {}, {{"exe2", true}}, "exe2", {}},
      {"blanks only, full-width ones too, are empty",
       kDefaults,
       " \u3000 \u3000",
       {},
       kDefaults,
       "",
       {kEmptyBox}},
      {"nothing typed is empty", kDefaults, "", {}, kDefaults, "", {kEmptyBox}},
      {"a warned one answered No stays out",
       kDefaults,
       "doc",
       {kNo},
       kDefaults,
       "doc",
       {WarningBox("doc")}},
      {"a warned one answered Yes comes in checked",
       kDefaults,
       "doc",
       {kYes},
       withDoc,
       "doc",
       {WarningBox("doc")}},
      {"full-width input is asked about in its folded form",
       kDefaults,
       "ＤＯＣ",
       {kNo},
       kDefaults,
       "doc",
       {WarningBox("doc")}},
      {"the last piece is warned", {}, "vsc", {kYes}, {{"vsc", true}}, "vsc", {WarningBox("vsc")}},
      {"sxw is asked twice",
       {},
       "sxw",
       {kYes, kYes},
       {{"sxw", true}},
       "sxw",
       {WarningBox("sxw"), WarningBox("sxw")}},
      {"a No to the second question refuses sxw",
       {},
       "sxw",
       {kYes, kNo},
       {},
       "sxw",
       {WarningBox("sxw"), WarningBox("sxw")}},
      {"a No to the first question asks no more", {}, "sxw", {kNo}, {}, "sxw", {WarningBox("sxw")}},
      {"jtd is asked twice",
       {},
       "jtd",
       {kYes, kYes},
       {{"jtd", true}},
       "jtd",
       {WarningBox("jtd"), WarningBox("jtd")}},
      {"jtt is asked twice",
       {},
       "jtt",
       {kYes, kNo},
       {},
       "jtt",
       {WarningBox("jtt"), WarningBox("jtt")}},
      {"a duplicate of a checked entry", kDefaults, "BAK", {}, kDefaults, "bak", {kDuplicateBox}},
      {"a duplicate of an unchecked entry leaves it unchecked",
       {{"bak", true}, {"xlk", false}},
       "xlk",
       {},
       {{"bak", true}, {"xlk", false}},
       "xlk",
       {kDuplicateBox}},
      {"a warned duplicate is asked first",
       withDoc,
       "doc",
       {kYes},
       withDoc,
       "doc",
       {WarningBox("doc"), kDuplicateBox}},
      {"a dot stays and makes another entry",
       kDefaults,
       ".bak",
       {},
       {{"bak", true}, {"xlk", true}, {".bak", true}},
       ".bak",
       {}},
      {"full-width katakana become half-width",
       {},
       "バックアップ",
       {},
       {{"ﾊﾞｯｸｱｯﾌﾟ", true}},
       "ﾊﾞｯｸｱｯﾌﾟ",
       {}},
      {"hiragana and kanji stay", {}, "ばっく漢字", {}, {{"ばっく漢字", true}}, "ばっく漢字", {}},
      {"a letter the list file cannot hold is refused",
       kDefaults,
       "Über",
       {},
       kDefaults,
       "über",
       {UnstorableBox("über")}},
      {"an emoji is refused", kDefaults, "bak😀", {}, kDefaults, "bak😀", {UnstorableBox("bak😀")}},
      {"a TAB would split the line of the list file",
       kDefaults,
       "a\tb",
       {},
       kDefaults,
       "a\tb",
       {UnstorableBox("a\tb")}},
      // A ";" would make one entry two patterns of the file list: "x;*" would
      // delete every file.
      {"a semicolon is refused", kDefaults, "x;*", {}, kDefaults, "x;*", {kEmptyBox}},
      {"start-up refuses a semicolon quietly", {}, "bak;*", {}, {}, "bak;*", {}, false},
      // While the list loads, the forbidden and the warned ones say nothing.
      {"start-up drops a forbidden one quietly", kDefaults, "exe", {}, kDefaults, "exe", {}, false},
      {"start-up takes a warned one unasked", {}, "sxw", {}, {{"sxw", true}}, "sxw", {}, false},
      {"start-up refuses what cannot be stored quietly", {}, "ü", {}, {}, "ü", {}, false},
      {"start-up still tells of an empty one",
       kDefaults,
       " ",
       {},
       kDefaults,
       "",
       {kEmptyBox},
       false},
      {"start-up still tells of a duplicate",
       kDefaults,
       "bak",
       {},
       kDefaults,
       "bak",
       {kDuplicateBox},
       false},
      // The shift state is not looked at.
      {"shift and enter registers",
       {},
       "Bak",
       {},
       {{"bak", true}},
       "bak",
       {},
       true,
       Qt::Key_Return,
       Qt::ShiftModifier},
      {"ctrl and enter registers",
       {},
       "Bak",
       {},
       {{"bak", true}},
       "bak",
       {},
       true,
       Qt::Key_Return,
       Qt::ControlModifier},
      {"the keypad's enter registers",
       {},
       "Bak",
       {},
       {{"bak", true}},
       "bak",
       {},
       true,
       Qt::Key_Enter,
       Qt::KeypadModifier},
      // Any other key leaves everything as it was, the typed text unfolded.
      {"escape does nothing", {}, "ＢＡＫ", {}, {}, "ＢＡＫ", {}, true, Qt::Key_Escape},
      {"delete in text1 does nothing", {}, "ＢＡＫ", {}, {}, "ＢＡＫ", {}, true, Qt::Key_Delete},
      {"tab does nothing", {}, "ＢＡＫ", {}, {}, "ＢＡＫ", {}, true, Qt::Key_Tab},
  };
  // All rows run against the same fixture object, so whatever one row leaves behind has to be set
  // again before the next key press.
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    SetList(t.before);
    // Set for every row, not just for the start-up ones: a false left over from such a row would
    // silence the boxes the next row expects.
    session->Registration().SetListLoaded(t.listLoaded);
    c().Text1->setText(t.typed);
    // Boxes pile up across rows; without this the comparison below would include those of earlier
    // rows.
    boxes.shown.clear();
    boxes.answers = t.answers;
    Press(c().Text1, t.key, t.modifiers);
    EXPECT_EQ(List(), t.after);
    // Enter replaces the typed text with its trimmed and folded form even when the text is
    // refused. The rows with other keys expect the full-width letters untouched, which shows that
    // no folding took place.
    EXPECT_EQ(c().Text1->text(), t.text1);
    EXPECT_EQ(boxes.shown, t.shown);
    // Catches a question that was never put. One question too many shows up in the comparison of
    // the boxes instead.
    EXPECT_TRUE(boxes.answers.empty()) << "every scripted answer is asked for";
  }
}

// Calls the registration directly with a text, without a key press or anything typed, and expects
// the same folding, the same duplicate notice and the folded text in Text1.
TEST_F(ExtensionRegistrationTest, register_extension_runs_the_enter_path_and_keeps_the_text) {
  SetList({});
  session->Registration().RegisterExtension(QStringLiteral(" ＸＬＫ "));
  EXPECT_EQ(List(), (Entries{{"xlk", true}}));
  EXPECT_EQ(c().Text1->text(), "xlk");
  session->Registration().RegisterExtension(QStringLiteral("xlk"));
  EXPECT_EQ(List(), (Entries{{"xlk", true}}));
  // The boxes of both calls are compared together, so this also shows that the first registration
  // brought up none.
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{kDuplicateBox}));
}

TEST_F(ExtensionRegistrationTest, a_text_longer_than_a_16_bit_length_is_registered_whole) {
  SetList({});
  // 40000 lies above 32767, the largest signed 16-bit number; a length squeezed into that type
  // would come out as 40000 - 65536 = -25536.
  const QString longText(40000, QLatin1Char('q'));
  session->Registration().RegisterExtension(longText);
  // An assertion that stops the test, because reading entry 0 below needs an entry to be there.
  ASSERT_EQ(Extensions().Count(), 1);
  EXPECT_EQ(Extensions().Text(0), longText);
  EXPECT_EQ(c().Text1->text(), longText);
}

TEST_F(ExtensionRegistrationTest,
       a_removed_entry_can_be_registered_again_and_a_duplicate_after_a_clear) {
  SetList({{"bak", true}, {"xlk", false}});
  c().List1->Pick(1);
  // No answer is scripted, and the expectation below holds only if the question then counts as
  // Yes: had "xlk" stayed, it would be a duplicate and still unchecked, whereas a fresh
  // registration adds it checked.
  Press(c().List1, Qt::Key_Delete);
  session->Registration().RegisterExtension(QStringLiteral("xlk"));
  EXPECT_EQ(List(), (Entries{{"bak", true}, {"xlk", true}}));
  SetList({{"doc", false}});
  boxes.shown.clear();
  session->Registration().RegisterExtension(QStringLiteral("doc"));
  // The warning comes before the duplicate check, so "doc" is asked about although it is already
  // in the list, and only then reported as a duplicate.
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{WarningBox("doc"), kDuplicateBox}));
  // "bak" was in the list before SetList replaced it. That it goes in now shows that the duplicate
  // check looks at the present entries and remembers nothing of the earlier ones.
  session->Registration().RegisterExtension(QStringLiteral("bak"));
  EXPECT_EQ(List(), (Entries{{"doc", false}, {"bak", true}}));
}

// One row of the Delete table, filled by position. It has no defaults, so every row names its key
// and modifiers.
struct RemovalCase {
  const char* name;
  int current;  // -1: no current entry
  int key;
  Qt::KeyboardModifiers modifiers;
  std::deque<MsgAnswer> answers;
  Entries after;
  std::vector<Shown> shown;
};

TEST_F(ExtensionRegistrationTest, delete_in_list1_removes_the_current_entry_after_the_question) {
  // The middle entry is unchecked, so a removal that shifted the texts but not the check marks, or
  // the other way round, would show in the result.
  const Entries before = {{"bak", true}, {"xlk", false}, {"tmp", true}};
  // Builds the expected question with the entry's own text in it, so a row also proves that the
  // right entry is being asked about.
  const auto ask = [](const QString& text) {
    return Shown{InWindow(Message(MessageId::kAsItIs).With(text).Then(MessageId::kDeleteAsk)),
                 MsgIcon::kQuestion | MsgButtons::kYesNo};
  };
  const RemovalCase cases[] = {
      {"no current entry, nothing is asked", -1, Qt::Key_Delete, Qt::NoModifier, {}, before, {}},
      {"yes removes it",
       1,
       Qt::Key_Delete,
       Qt::NoModifier,
       {kYes},
       {{"bak", true}, {"tmp", true}},
       {ask("xlk")}},
      {"no keeps it", 1, Qt::Key_Delete, Qt::NoModifier, {kNo}, before, {ask("xlk")}},
      {"the first entry",
       0,
       Qt::Key_Delete,
       Qt::NoModifier,
       {kYes},
       {{"xlk", false}, {"tmp", true}},
       {ask("bak")}},
      {"the last entry",
       2,
       Qt::Key_Delete,
       Qt::NoModifier,
       {kYes},
       {{"bak", true}, {"xlk", false}},
       {ask("tmp")}},
      {"shift does not matter",
       0,
       Qt::Key_Delete,
       Qt::ShiftModifier,
       {kYes},
       {{"xlk", false}, {"tmp", true}},
       {ask("bak")}},
      {"another key does nothing", 0, Qt::Key_Backspace, Qt::NoModifier, {}, before, {}},
      {"enter in the list does nothing", 0, Qt::Key_Return, Qt::NoModifier, {}, before, {}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    SetList(before);
    // Picked only after SetList, since the index refers to the list just filled.
    c().List1->Pick(t.current);
    // Makes sure that the starting state is real, for -1 as well: with an entry still current from
    // the row before, the case that expects no question would test something else.
    ASSERT_EQ(c().List1->PickedEntry(), t.current);
    boxes.shown.clear();
    boxes.answers = t.answers;
    Press(c().List1, t.key, t.modifiers);
    EXPECT_EQ(List(), t.after);
    EXPECT_EQ(boxes.shown, t.shown);
  }
}

TEST_F(ExtensionRegistrationTest, removal_takes_the_entry_current_after_the_question) {
  SetList({{"bak", true}, {"xlk", true}, {"tmp", true}});
  c().List1->Pick(0);
  // Whatever is current when the answer comes is what goes.
  boxes.onShow = [this] { c().List1->Pick(2); };
  // "bak" is current when the key arrives, but the hook moves to entry 2 while the question is up.
  // So "tmp" goes, and "bak" and "xlk" remain.
  Press(c().List1, Qt::Key_Delete);
  EXPECT_EQ(List(), (Entries{{"bak", true}, {"xlk", true}}));
  boxes.onShow = [this] { c().List1->Pick(-1); };
  // An entry must be current at the key press, or no question would appear and the hook would
  // never run. The hook then takes the current entry away, and the answer removes nothing.
  c().List1->Pick(0);
  Press(c().List1, Qt::Key_Delete);
  EXPECT_EQ(List(), (Entries{{"bak", true}, {"xlk", true}}));
}

TEST(ExtensionTables, read_in_slots_and_pieces_as_written) {
  // The raw lengths pin the tables themselves, so an accidental edit fails here even if the slots
  // and pieces would still read the same.
  EXPECT_EQ(ExtensionTables::kForbidden.size(), 20);
  EXPECT_EQ(ExtensionTables::ForbiddenSlots(), (QStringList{"sys", "exe", "com", "386", "dll"}));
  EXPECT_EQ(ExtensionTables::kWarnings.size(), 374);
  const QStringList pieces = ExtensionTables::WarningPieces();
  // Stops the test on a wrong count, because last() below must not be called on an empty list.
  ASSERT_EQ(pieces.size(), 92);
  EXPECT_EQ(pieces.mid(0, 4), (QStringList{"sxw", "cdb", "", "doc"}));
  EXPECT_EQ(pieces.last(), "vsc");
  // A piece that stands twice is what makes the rule ask twice, so merging these duplicates would
  // drop the second question expected in the registration cases.
  for (const char* twice : {"sxw", "jtd", "jtt"}) EXPECT_EQ(pieces.count(twice), 2) << twice;
  EXPECT_EQ(pieces.count(""), 1);
  EXPECT_TRUE(pieces.contains("script") && pieces.contains("theme") && pieces.contains("blend"));
}

// The rule alone, as a text offered by the user or by a line of the list
// file meets it: what it becomes, what is asked, why it stays out and what
// says so. That the window shows these boxes in this order is above.
TEST(NewExtensionRuleTest, says_what_becomes_of_an_offered_text) {
  // The rule names a message and an icon and shows nothing itself; hence RuleBox here, and not the
  // Shown values with finished window text used above.
  const RuleBox cannotRegister{MessageId::kCannotRegister, MsgIcon::kInformation};
  const RuleBox forbidden{MessageId::kForbidden, MsgIcon::kCritical};
  const RuleBox already{MessageId::kAlreadyRegistered, MsgIcon::kInformation};
  const OfferedBy user = OfferedBy::kUser, file = OfferedBy::kListFile;
  // One offered text and the whole verdict expected for it.
  struct Case {
    const char* name;
    OfferedBy by;
    QString offered;
    std::vector<QString> held;  // the list's texts before
    // The folded and trimmed text, which the verdict carries for refused texts too.
    QString text;
    // The questions to be put, not their answers: the refusal is what the rule finds without
    // regard to any reply. A warned text can thus have a question and kNone, or a question and
    // kAlreadyThere.
    std::vector<Message> questions;
    Refusal refusal;
    // Empty when nothing is to be said, either because the text is accepted or because a refusal
    // stays quiet for a line of the list file.
    std::optional<RuleBox> told;
  };
  // The rows also fix which reason wins: "exe" offered while "exe" is in the list is refused as
  // forbidden, not as a duplicate. "doc" offered by the user while it is there keeps its question
  // and is refused as already there; the same kind of duplicate from the file is told without a
  // question.
  const Case cases[] = {
      {"folded and trimmed, then taken", user, "  ＢＡＫ　", {}, "bak", {}, Refusal::kNone, {}},
      {"a text of the file the same way", file, " Bak", {}, "bak", {}, Refusal::kNone, {}},
      {"nothing left: told to either", user, " 　", {}, "", {}, Refusal::kEmpty, cannotRegister},
      {"an empty line of the file is told too",
       file,
       "",
       {},
       "",
       {},
       Refusal::kEmpty,
       cannotRegister},
      {"forbidden, told to the user", user, "Dll", {}, "dll", {}, Refusal::kForbidden, forbidden},
      {"forbidden, quiet in the file", file, "386", {}, "386", {}, Refusal::kForbidden, {}},
      {"a piece of a forbidden slot is no slot", user, "dl", {}, "dl", {}, Refusal::kNone, {}},
      {"a semicolon, told to the user",
       user,
       "a;b",
       {},
       "a;b",
       {},
       Refusal::kSplitsPattern,
       cannotRegister},
      {"a semicolon, quiet in the file", file, "a;b", {}, "a;b", {}, Refusal::kSplitsPattern, {}},
      {"beyond the code page, told with the text",
       user,
       "ü",
       {},
       "ü",
       {},
       Refusal::kUnstorable,
       RuleBox{Message(MessageId::kUnstorable).With(QStringLiteral("ü")), MsgIcon::kInformation}},
      {"a TAB inside, quiet in the file", file, "a\tb", {}, "a\tb", {}, Refusal::kUnstorable, {}},
      {"advised against: asked once",
       user,
       "DOC",
       {},
       "doc",
       {WarningQuestion("doc")},
       Refusal::kNone,
       {}},
      {"standing twice in the table: asked twice",
       user,
       "sxw",
       {},
       "sxw",
       {WarningQuestion("sxw"), WarningQuestion("sxw")},
       Refusal::kNone,
       {}},
      {"advised against, unasked in the file", file, "doc", {}, "doc", {}, Refusal::kNone, {}},
      {"already there: asked first, then told",
       user,
       "doc",
       {"bak", "doc"},
       "doc",
       {WarningQuestion("doc")},
       Refusal::kAlreadyThere,
       already},
      {"already there in the file: told",
       file,
       "BAK",
       {"bak"},
       "bak",
       {},
       Refusal::kAlreadyThere,
       already},
      {"a forbidden text already there is forbidden",
       user,
       "exe",
       {"exe"},
       "exe",
       {},
       Refusal::kForbidden,
       forbidden},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // A new list for each row, so that no held text carries over into the duplicate check of the
    // next one.
    ExtensionList list;
    for (const QString& text : t.held) list.Add(text, false);
    const NewExtension verdict = JudgeNewExtension(t.offered, list, t.by);
    EXPECT_EQ(verdict.text, t.text);
    EXPECT_EQ(verdict.questions, t.questions);
    EXPECT_EQ(verdict.refusal, t.refusal);
    EXPECT_EQ(verdict.told, t.told);
    // Accepting a text is only a verdict here; adding it is left to the caller, so the count must
    // still equal the number of held texts, also for kNone.
    EXPECT_EQ(list.Count(), static_cast<int>(t.held.size())) << "the rule changes no list";
  }
}

}  // namespace
