// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "app/session/CleanQuestion.h"
#include "app/session/WindowSession.h"
#include "cleaning/TrashRunUndo.h"
#include "support/LogicFixture.h"
#include "support/RemoveTree.h"
#include "support/Trash.h"

// The session behind the window, through the scripted window: the gestures
// the main window hands it (a drop, Ctrl+Z, the cancel button), the paths
// handed to it from outside, and what it makes of them, the undo and the
// queue of requests included, without a widget.

namespace {

using Shown = ScriptedMessageBox::Shown;

// Drives the window's session through a scripted window and checks what lands on disk, in the
// message boxes and in the outcomes of requests. A test gives a path to Drop, RequestFromWindow or
// Handed, lets the event loop run with PressUndo or Settle, and then compares files, boxes and
// captions. Hooks on the pump and on the boxes let a test act in the middle of a run or while a
// question is open. What Handed's callbacks report gathers in one list, which tests that loop over
// cases clear by hand, since the fixture lives for the whole test and not for one case.
class WindowSessionTest : public LogicFixture {
 protected:
  // Removes the trash folder first, so that files an earlier run put there cannot affect what a
  // test trashes or puts back. One checked extension is enough for most tests; those that need an
  // unchecked one, or a second, set their own list.
  void SetUp() override {
    LogicFixture::SetUp();
    RemoveTree(TrashFolder());
    SetList({{"bak", true}});
  }
  // Ctrl+Z, and the undo it starts from the event loop.
  void PressUndo() {
    // The press alone does not finish the undo: it runs from the event loop, so without the next
    // line a test would look at the files too early.
    form->PressUndo();
    QCoreApplication::processEvents();
  }

  // A request from outside the window, its outcome kept.
  WindowSession::RequestId Handed(const std::string& path, std::function<bool()> stillWanted = {}) {
    // The path is captured by value because the callback runs later, when the caller's string may
    // be gone. An empty stillWanted stands for a sender that is not looked at.
    return session->RequestFromOutside(
        path,
        [this, path](const RequestOutcome& o) {
          ended.push_back({path, o});
        },
        std::move(stillWanted));
  }
  // The question a path from outside is asked with.
  // The question a path from outside is asked with, once its count of the
  // files that would go, and of the folders they are in, is done.
  static Shown Asked(const std::string& path, bool folderOnly, bool trash, int files, int folders) {
    // Built from the same CleanQuestion the tests check on its own, with the counted line added
    // last. For two files in two folders, the counts are given as 2 and 2, files first.
    Message asked = CleanQuestion(path, folderOnly, trash).AsOneMessage();
    asked.Then(Message(MessageId::kAskCounted).With(files).With(folders));
    return {InWindow(asked), MsgIcon::kQuestion | MsgButtons::kYesNo};
  }
  // One pass may not be enough: handling an event can post another, as when a waiting request gets
  // its turn after the one before it has ended.
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  struct Ended {
    std::string path;
    RequestOutcome outcome;
  };
  // Outcomes in the order the callbacks came. A withdrawn request adds nothing here, so an empty
  // list is a result of its own.
  std::vector<Ended> ended;
  TempTree tree;
};

TEST_F(WindowSessionTest, ctrl_z_puts_back_a_trash_run_and_finds_nothing_after_a_delete_for_good) {
  struct Case {
    const char* name;
    bool trash;
    bool back;
  };
  // The trash case leaves both files back in place and the second case writes them again, so both
  // cases start from the same tree. Only the mode differs, and with it whether an undo is offered.
  for (const Case& t : {Case{"into the trash", true, true}, Case{"for good", false, false}}) {
    SCOPED_TRACE(t.name);
    tree.File("w/a.bak", "a");
    tree.File("w/sub/b.bak", "b");
    ChooseMode(t.trash);
    ASSERT_TRUE(Drop({tree.Path("w")}));
    ASSERT_FALSE(tree.Exists("w/a.bak"));
    ASSERT_EQ(session->Undo().Offered(), t.trash);

    PressUndo();

    EXPECT_EQ(tree.Exists("w/a.bak"), t.back);
    EXPECT_EQ(tree.Exists("w/sub/b.bak"), t.back);
    if (t.back) {
      // The content is compared too, since an empty file under the right name would pass the
      // checks above.
      EXPECT_EQ(FileBytes(tree.Path("w/sub/b.bak")), "b");
    }
    // False in both cases for different reasons: the first undo has used up its run, and the
    // delete for good had none to offer.
    EXPECT_FALSE(session->Undo().Offered());
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
    EXPECT_FALSE(session->Undo().Running());
  }
}

TEST_F(WindowSessionTest, the_undo_locks_the_window_and_its_cancel_button_stops_it) {
  // Three folders with one file each, so that a cancel partway leaves some files back and others
  // still in the trash.
  for (const char* file : {"w/a.bak", "w/b/b.bak", "w/c/c.bak"}) tree.File(file);
  ASSERT_TRUE(Drop({tree.Path("w")}));
  // The drop may have pumped already. Starting again from zero makes the count of 2 below belong
  // to the undo.
  pump.count = 0;
  bool locked = true;
  pump.onPump = [&](int count) {
    // Gathered with "and" over the pumps, so a single moment with an enabled control, a hidden
    // cancel button or another caption makes the whole check fail.
    locked = locked && !c().File1->isEnabled() && !c().Text1->isEnabled() &&
             !c().List1->isEnabled() && c().Command1->isVisible() &&
             Caption(form) == InWindow(MessageId::kCaptionUndo);
    if (count == 2) c().Command1->click();
  };

  PressUndo();

  // This starts out true and would hold even if nothing had pumped. The box checked next shows
  // that the hook did reach its second pump and clicked cancel.
  EXPECT_TRUE(locked);
  EXPECT_EQ(boxes.shown,
            (std::vector<Shown>{{InWindow(MessageId::kCancelled), MsgIcon::kInformation}}));
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  EXPECT_FALSE(tree.Exists("w/c/c.bak"));
  // One file is back, and that is a.bak. The other two stay in the trash, which is why the undo is
  // still offered at the end.
  EXPECT_EQ(form->runOutcome, InWindow(Message(MessageId::kUndoBack).With(1)));
  ExpectIdle();
  EXPECT_TRUE(session->Undo().Offered()) << "what was not tried is still offered";
}

TEST_F(WindowSessionTest, ctrl_z_during_a_run_puts_nothing_back) {
  tree.File("first/a.bak");
  ASSERT_TRUE(Drop({tree.Path("first")}));
  tree.File("second/b.bak");
  // Pressed at every pump of the second run, while the first run is still there to be undone.
  // Neither run may be undone by it.
  pump.onPump = [&](int) { form->PressUndo(); };
  ASSERT_TRUE(Drop({tree.Path("second")}));
  pump.onPump = nullptr;
  // Gives an undo that was merely put off until after the run its chance to start, so that the
  // checks below would catch it.
  QCoreApplication::processEvents();
  EXPECT_FALSE(tree.Exists("first/a.bak")) << "the first run stays undone";
  EXPECT_FALSE(tree.Exists("second/b.bak"));
  ExpectIdle();
}

TEST_F(WindowSessionTest, the_question_names_the_path_apart_from_the_true_scope_and_mode) {
  struct Case {
    std::string path;
    bool folderOnly, trash;
    QString shownPath;
    QStringList facts;
  };
  // The second path holds a byte that is not valid UTF-8 and is shown as the four characters \xe9.
  // The third has line breaks, shown as a backslash and an n, so it stays on one line.
  const Case cases[] = {
      {"/home/u/w", false, true, "/home/u/w", {"範囲: 以下すべて", "方法: ごみ箱へ"}},
      {"/srv/caf\xe9", true, false, "/srv/caf\\xe9", {"範囲: 指定ﾌｫﾙﾀﾞのみ", "方法: 完全に削除"}},
      // A name made to read as another question: its line breaks stay in the
      // path, and the lines below it are the options' own.
      {"/w/photos』 のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか?\n範囲: 指定ﾌｫﾙﾀﾞのみ\n方法: ごみ箱へ\n\nx",
       false,
       false,
       "/w/photos』 のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか?\\n範囲: 指定ﾌｫﾙﾀﾞのみ\\n方法: ごみ箱へ\\n\\nx",
       {"範囲: 以下すべて", "方法: 完全に削除"}},
  };
  for (const Case& c : cases) {
    const PathQuestion asked = CleanQuestion(c.path, c.folderOnly, c.trash);
    // The question keeps the raw bytes; escaping happens when the line is put into words, as the
    // next check shows.
    EXPECT_EQ(asked.path, c.path) << "the whole path, never shortened";
    EXPECT_EQ(InWindow(Message(asked.pathLine).With(NameBytes{asked.path})),
              QStringLiteral("『") + c.shownPath + QStringLiteral("』"));
    EXPECT_EQ(InWindow(asked.question), "のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか？");
    QStringList facts;
    for (const Message& fact : asked.facts) facts << InWindow(fact);
    EXPECT_EQ(facts, c.facts);
  }
  // Joined into one text, the order is path, question, scope, mode, with a CR LF between them. The
  // path comes first, on a line of its own.
  EXPECT_EQ(InWindow(CleanQuestion("/home/u/w", false, true).AsOneMessage()),
            QStringLiteral("『/home/u/w』\r\nのﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか？\r\n範囲: "
                           "以下すべて\r\n方法: ごみ箱へ"));
}

TEST_F(WindowSessionTest, a_path_from_outside_is_cleaned_only_after_yes) {
  struct Case {
    const char* name;
    MsgAnswer answer;
    bool cleaned;
    RequestEnd end;
  };
  for (const Case& t : {Case{"yes", MsgAnswer::kYes, true, RequestEnd::kCleaned},
                        Case{"no", MsgAnswer::kNo, false, RequestEnd::kDeclined}}) {
    SCOPED_TRACE(t.name);
    // Both cases share one fixture, so the boxes and outcomes of the first must go before the
    // second is counted. The files are written again because the Yes case removed them.
    boxes.shown.clear();
    ended.clear();
    tree.File("w/a.bak");
    tree.File("w/sub/b.bak");
    tree.File("w/keep.txt");
    bool topmost = false;
    // Read while the box is open, because what matters is where the window stands at the moment it
    // asks.
    boxes.onShow = [&] { topmost = form->topmost; };
    boxes.answers = {t.answer};
    Handed(tree.Path("w"));
    EXPECT_TRUE(boxes.shown.empty()) << "asked from the event loop, not inside the hand-over";
    Settle();
    // Two files go, a.bak from the folder itself and b.bak from sub, hence 2 and 2. The text file
    // is not counted.
    EXPECT_EQ(boxes.shown, (std::vector<Shown>{Asked(tree.Path("w"), false, true, 2, 2)}));
    EXPECT_TRUE(topmost) << "the window comes forward to ask";
    EXPECT_EQ(tree.Exists("w/a.bak"), !t.cleaned);
    EXPECT_EQ(tree.Exists("w/sub/b.bak"), !t.cleaned);
    EXPECT_TRUE(tree.Exists("w/keep.txt"));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome.end, t.end);
    EXPECT_EQ(ended[0].outcome.removed, t.cleaned ? 2u : 0u);
    EXPECT_EQ(ended[0].outcome.folders, t.cleaned ? 2u : 0u);
    // A caller sees 0 for a cleaned folder and 2 for a declined one. The path that is not there,
    // further down, also gives 2.
    EXPECT_EQ(ExitCodeOf(ended[0].outcome), t.cleaned ? 0 : 2);
    ExpectIdle();
  }
  // A path that is not there is not asked about: nothing would be cleaned
  // but the folder its name lies in.
  boxes.shown.clear();
  ended.clear();
  tree.File("w/c.bak");
  // The folder w exists and holds a matching file, so falling back to the parent of the missing
  // name would show as a lost c.bak.
  Handed(tree.Path("w/gone"));
  Settle();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(tree.Exists("w/c.bak"));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].outcome.end, RequestEnd::kNotThere);
  EXPECT_EQ(ExitCodeOf(ended[0].outcome), 2);
}

TEST_F(WindowSessionTest,
       requests_during_a_run_wait_and_go_in_order_with_the_options_of_their_turn) {
  // The fourth file lies one folder deeper than the others, so it alone tells whether a run took
  // the whole tree or just the folder.
  for (const char* file : {"first/a.bak", "second/b.bak", "third/c.bak", "fourth/d/e.bak"})
    tree.File(file);
  std::vector<std::string> order;  // the folder File1 shows at each question and run's end
  int pumps = 0;
  QString captionWithThreeWaiting;
  pump.onPump = [&](int) {
    // Acts at the first pump alone. The runs that follow pump as well, and would otherwise queue
    // the same three paths again.
    if (pumps++ != 0) return;
    // During the first run: a drop's way, a start's hand-over, a paste's.
    session->RequestFromWindow(tree.Path("second"));
    Handed(tree.Path("third"));
    session->RequestFromWindow(tree.Path("fourth"));
    captionWithThreeWaiting = Caption(form);
    // The options change while they wait.
    ChooseMode(false, true);
  };
  boxes.onShow = [&] {
    // Records what is already gone when a box opens. The one entry expected shows the second
    // folder cleaned before the third was asked about, and the fourth not yet touched.
    order.push_back("asked with second " +
                    std::string(tree.Exists("second/b.bak") ? "there" : "gone") + ", fourth " +
                    (tree.Exists("fourth/d/e.bak") ? "there" : "gone"));
  };
  ASSERT_TRUE(Drop({tree.Path("first")}));
  pump.onPump = nullptr;
  Settle();

  EXPECT_TRUE(captionWithThreeWaiting.endsWith(QStringLiteral(" (待ち3件)")))
      << captionWithThreeWaiting.toStdString();
  EXPECT_EQ(order, std::vector<std::string>{"asked with second gone, fourth there"});
  // Asked with the folder alone and a delete for good, the options set after the request was
  // handed in. The second and fourth come from the window itself and get no question.
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{Asked(tree.Path("third"), true, false, 1, 1)}));
  for (const char* file : {"first/a.bak", "second/b.bak", "third/c.bak"})
    EXPECT_FALSE(tree.Exists(file)) << file;
  EXPECT_TRUE(tree.Exists("fourth/d/e.bak")) << "the folder alone, as the options stood";
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].outcome.end, RequestEnd::kCleaned);
  EXPECT_EQ(ended[0].outcome.removed, 1u);
  // The first run went to the trash and could have been undone, but the later runs replaced it as
  // the last one.
  EXPECT_FALSE(session->Undo().Offered()) << "the last run deleted for good";
  ExpectIdle();
}

TEST_F(WindowSessionTest, only_a_request_that_waits_is_counted_as_waiting_in_the_caption) {
  struct Case {
    const char* name;
    std::function<void()> request;
    // The highest number the caption should have shown; 0 means the waiting suffix did not appear
    // at all.
    std::size_t mostWaiting;
  };
  const Case cases[] = {
      {"a drop on an idle window", [&] { session->RequestFromWindow(tree.Path("a")); }, 0},
      {"a hand-over to an idle window", [&] { Handed(tree.Path("a")); }, 0},
      {"two hand-overs at once: the second waits for the first",
       [&] {
         Handed(tree.Path("a"));
         Handed(tree.Path("b"));
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.File("a/x.bak");
    tree.File("b/y.bak");
    // Captions pile up over the life of the window, so a count left from one case would spoil the
    // next.
    form->captions.clear();
    c.request();
    Settle();
    std::size_t most = 0;
    // Looks at every caption recorded, not just the last, because the suffix is gone again once
    // the queue is empty. Going up to 3 would also catch a count that is too high.
    for (std::size_t n = 1; n <= 3; ++n)
      for (const QString& caption : form->captions)
        if (caption.endsWith(QStringLiteral(" (待ち%1件)").arg(n))) most = std::max(most, n);
    EXPECT_EQ(most, c.mostWaiting);
    EXPECT_FALSE(tree.Exists("a/x.bak"));
    ExpectIdle();
  }
}

TEST_F(WindowSessionTest, the_question_counts_exactly_what_its_run_then_removes) {
  struct Case {
    const char* name;
    const char* given;
    bool folderOnly;
    int files, folders;
  };
  // In the whole tree a.bak, c.bak and d.BAK count, in w and sub: 3 files, 2 folders. The capital
  // letters of d.BAK do not keep it out. With the folder alone a.bak is left: 1 and 1. A file
  // given as the path stands for its folder.
  const Case cases[] = {
      {"the whole tree", "w", false, 3, 2},
      {"the folder alone", "w", true, 1, 1},
      {"a file, for the folder that holds it", "w/keep.txt", true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What is not checked, and a hidden folder, are never counted.
    for (const char* file :
         {"w/a.bak", "w/b.xlk", "w/sub/c.bak", "w/sub/d.BAK", "w/.hidden/e.bak", "w/keep.txt"})
      tree.File(file);
    SetList({{"bak", true}, {"xlk", false}});
    ChooseMode(false, c.folderOnly);
    boxes.shown.clear();
    ended.clear();
    Handed(tree.Path(c.given));
    Settle();
    // The question names the path as it was given, even when that is a file and the run works on
    // its folder.
    EXPECT_EQ(
        boxes.shown,
        (std::vector<Shown>{Asked(tree.Path(c.given), c.folderOnly, false, c.files, c.folders)}));
    ASSERT_EQ(ended.size(), 1u);
    // Ties the number the user was shown to the number removed, so the count and the run cannot
    // drift apart.
    EXPECT_EQ(ended[0].outcome.removed, static_cast<std::size_t>(c.files));
    TempTree::RemoveAll(tree.Path("w"));
  }
}

TEST_F(WindowSessionTest, a_request_waits_while_any_box_is_open) {
  tree.File("w/a.bak");
  SetList({{"bak", true}, {"xlk", true}});
  c().List1->Pick(1);
  bool cleanedBehindTheBox = false;
  // The first answer is for the registration's question and keeps the xlk entry; the second is for
  // the path from outside.
  boxes.answers = {MsgAnswer::kNo, MsgAnswer::kYes};
  boxes.onShow = [&] {
    // The hook also runs for the second box. Without this guard it would hand over the path again
    // there.
    if (boxes.shown.size() != 1) return;
    // A path comes in while the registration's question is open, and the
    // box's own event loop runs.
    Handed(tree.Path("w"));
    Settle();
    // Either sign means the request did not wait: the file is gone, or a second box has opened on
    // top of the first.
    cleanedBehindTheBox = !tree.Exists("w/a.bak") || boxes.shown.size() != 1;
  };
  c().List1->Press(Qt::Key_Delete);
  EXPECT_FALSE(cleanedBehindTheBox);
  Settle();
  // Once the first box is closed, the request gets its turn without being handed over again.
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1], Asked(tree.Path("w"), false, true, 1, 1));
  EXPECT_FALSE(tree.Exists("w/a.bak"));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].outcome.end, RequestEnd::kCleaned);
}

TEST_F(WindowSessionTest, a_withdrawn_request_is_never_carried_out) {
  struct Case {
    const char* name;
    bool duringItsQuestion;  // otherwise while it waits behind a run
    bool senderGoneUnseen;   // withdrawn by the look at the sender, not by a call
  };
  for (const Case& t :
       {Case{"while it waits", false, false}, Case{"while its question is open", true, false},
        Case{"found gone when its turn comes", false, true}}) {
    SCOPED_TRACE(t.name);
    boxes.shown.clear();
    boxes.closeRequests = 0;
    ended.clear();
    tree.File("run/a.bak");
    tree.File("w/b.bak");
    bool senderThere = true;
    // Captured by reference in both hooks, because the id is known only once the path has been
    // handed over.
    WindowSession::RequestId id = 0;
    pump.onPump = [&](int count) {
      if (count != 1 || t.duringItsQuestion) return;
      id = Handed(tree.Path("w"), [&] { return senderThere; });
      if (t.senderGoneUnseen)
        senderThere = false;
      else
        session->Withdraw(id);
      // A call to Withdraw takes the request out of the queue at once. A sender that has gone
      // unseen is noticed when the turn comes, so the request still counts as 1 here.
      EXPECT_EQ(session->Waiting(), t.senderGoneUnseen ? 1u : 0u);
    };
    boxes.onShow = [&] {
      if (t.duringItsQuestion) session->Withdraw(id);
    };
    // Answered Yes all the same: the box closes on its own only in the
    // real window.
    boxes.answers = {MsgAnswer::kYes};
    // Handed over while the window is idle, so that it reaches its question instead of waiting
    // behind a run.
    if (t.duringItsQuestion) id = Handed(tree.Path("w"), [&] { return senderThere; });
    ASSERT_TRUE(Drop({tree.Path("run")}));
    pump.onPump = nullptr;
    Settle();
    EXPECT_TRUE(tree.Exists("w/b.bak"));
    EXPECT_TRUE(ended.empty()) << "no one is there to hear it";
    EXPECT_EQ(boxes.shown.size(), t.duringItsQuestion ? 1u : 0u);
    // Withdrawing during the question asks the box to close, once. In the other cases no box was
    // open to be closed.
    EXPECT_EQ(boxes.closeRequests, t.duringItsQuestion ? 1 : 0);
    EXPECT_EQ(session->Waiting(), 0u);
    ExpectIdle();
  }
}

TEST_F(WindowSessionTest, the_line_and_ctrl_z_always_name_the_last_run) {
  for (const char* file : {"a/x.bak", "a/b/y.bak"}) tree.File(file);
  tree.File("empty/keep.txt");
  ASSERT_TRUE(Drop({tree.Path("a")}));
  // Two files were removed from two folders, a and a/b.
  EXPECT_EQ(form->runOutcome, InWindow(Message(MessageId::kRunTrashed).With(2).With(2)));
  // The pointer goes elsewhere and its hint takes the bar; then a folder
  // that has nothing to remove.
  form->runOutcome = InWindow(MessageId::kHintText1);
  // A run that removes nothing still counts as the last run: it writes its own line over the hint
  // and takes away the undo of the run before it.
  ASSERT_TRUE(Drop({tree.Path("empty")}));
  EXPECT_EQ(form->runOutcome, InWindow(MessageId::kRunNothingRemoved));
  PressUndo();
  EXPECT_EQ(form->runOutcome, InWindow(MessageId::kNothingToUndo));
  EXPECT_FALSE(tree.Exists("a/x.bak")) << "Ctrl+Z does not reach past the run the line named";
  EXPECT_TRUE(boxes.shown.empty());

  // A delete for good offers nothing to put back either.
  tree.File("c/z.bak");
  ChooseMode(false);
  ASSERT_TRUE(Drop({tree.Path("c")}));
  EXPECT_EQ(form->runOutcome, InWindow(Message(MessageId::kRunDeleted).With(1).With(1)));
  PressUndo();
  EXPECT_EQ(form->runOutcome, InWindow(MessageId::kNothingToUndo));
  ExpectIdle();
}

TEST_F(WindowSessionTest, closing_the_window_ends_waiting_requests_without_carrying_them_out) {
  tree.File("run/a.bak");
  tree.File("run/b/c.bak");
  tree.File("w/b.bak");
  pump.onPump = [&](int count) {
    if (count != 1) return;
    // Handed over during the run and followed by the close, so the request is in the queue when
    // the window goes.
    Handed(tree.Path("w"));
    form->close();
  };
  ASSERT_TRUE(Drop({tree.Path("run")}));
  pump.onPump = nullptr;
  Settle();
  EXPECT_TRUE(tree.Exists("w/b.bak"));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].outcome.end, RequestEnd::kRefused);
  EXPECT_EQ(ExitCodeOf(ended[0].outcome), 2);
  // A request after the close is refused at once.
  Handed(tree.Path("w"));
  // There is no Settle before this check: the callback has already run inside the hand-over, with
  // no need of the event loop.
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1].outcome.end, RequestEnd::kRefused);
}

}  // namespace
