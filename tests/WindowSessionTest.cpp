#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "app/session/WindowSession.h"
#include "cleaning/TrashRunUndo.h"
#include "support/LogicFixture.h"
#include "support/RemoveTree.h"
#include "support/Trash.h"

// The session behind the window, through the scripted window: the gestures
// the main window hands it (a drop, Ctrl+Z, the cancel button) and what it
// makes of them, the undo included, without a widget.

namespace {

using Shown = ScriptedMessageBox::Shown;

class WindowSessionTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    RemoveTree(TrashFolder());
    SetList({{"bak", true}});
  }
  // Ctrl+Z, and the undo it starts from the event loop.
  void PressUndo() {
    form->PressUndo();
    QCoreApplication::processEvents();
  }

  TempTree tree;
};

TEST_F(WindowSessionTest, ctrl_z_puts_back_a_trash_run_and_finds_nothing_after_a_delete_for_good) {
  struct Case {
    const char* name;
    bool trash;
    bool back;
  };
  for (const Case& t : {Case{"into the trash", true, true}, Case{"for good", false, false}}) {
    SCOPED_TRACE(t.name);
    tree.File("w/a.bak", "a");
    tree.File("w/sub/b.bak", "b");
    ChooseMode(t.trash);
    ASSERT_TRUE(Drop({tree.Path("w")}));
    ASSERT_FALSE(tree.Exists("w/a.bak"));
    ASSERT_EQ(form->Undo().Offered(), t.trash);

    PressUndo();

    EXPECT_EQ(tree.Exists("w/a.bak"), t.back);
    EXPECT_EQ(tree.Exists("w/sub/b.bak"), t.back);
    if (t.back) {
      EXPECT_EQ(FileBytes(tree.Path("w/sub/b.bak")), "b");
    }
    EXPECT_FALSE(form->Undo().Offered());
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
    EXPECT_FALSE(form->Undo().Running());
  }
}

TEST_F(WindowSessionTest, the_undo_locks_the_window_and_its_cancel_button_stops_it) {
  for (const char* file : {"w/a.bak", "w/b/b.bak", "w/c/c.bak"}) tree.File(file);
  ASSERT_TRUE(Drop({tree.Path("w")}));
  pump.count = 0;
  bool locked = true;
  pump.onPump = [&](int count) {
    locked = locked && !c().File1->isEnabled() && !c().Text1->isEnabled() &&
             !c().List1->isEnabled() && c().Command1->isVisible() &&
             Caption(form.get()) == Texts::kCaptionUndo;
    if (count == 2) c().Command1->click();
  };

  PressUndo();

  EXPECT_TRUE(locked);
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{Texts::kCancelled, MsgIcon::kInformation}}));
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  EXPECT_FALSE(tree.Exists("w/c/c.bak"));
  EXPECT_EQ(form->runOutcome, Texts::kUndoBack.arg(1));
  ExpectIdle();
  EXPECT_TRUE(form->Undo().Offered()) << "what was not tried is still offered";
}

TEST_F(WindowSessionTest, ctrl_z_during_a_run_puts_nothing_back) {
  tree.File("first/a.bak");
  ASSERT_TRUE(Drop({tree.Path("first")}));
  tree.File("second/b.bak");
  pump.onPump = [&](int) { form->PressUndo(); };
  ASSERT_TRUE(Drop({tree.Path("second")}));
  pump.onPump = nullptr;
  QCoreApplication::processEvents();
  EXPECT_FALSE(tree.Exists("first/a.bak")) << "the first run stays undone";
  EXPECT_FALSE(tree.Exists("second/b.bak"));
  ExpectIdle();
}

}  // namespace
