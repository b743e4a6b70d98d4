#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/LogicFixture.h"
#include "support/TempTree.h"
#include "util/Texts.h"

// Faults that only permission bits make: a file that cannot be removed, a
// folder that cannot be listed. Root passes every such check, so this
// program is run as an ordinary user (tests/run-as-user.sh).

namespace {

using Names = std::vector<std::string>;

class UnprivilegedFaultTest : public LogicFixture {
 protected:
  void SetUp() override {
    if (geteuid() == 0)
      GTEST_SKIP() << "permission bits do not bite for root: run through run-as-user.sh";
    LogicFixture::SetUp();
    SetList({{"bak", true}});
  }

  TempTree tree;
};

TEST_F(UnprivilegedFaultTest, what_cannot_be_removed_or_listed_stays_and_the_run_goes_on) {
  struct Case {
    const char* name;
    const char* folder;  // given the mode below, holding x.bak and deeper/y.bak
    mode_t mode;
    Names left;  // besides "w/", "w/after/" and the folder itself
  };
  const Case cases[] = {
      {"a read-only folder: its files cannot be removed",
       "w/ro",
       0555,
       {"w/ro/deeper/", "w/ro/x.bak"}},
      {"a folder that cannot be listed", "w/locked", 0000, {}},
      {"a folder that can be passed but not listed", "w/passable", 0311, {}},
      // Write bits of the file itself do not matter on Linux: its folder's do.
      {"a read-only file in a writable folder goes", "w/plain", 0755, {"w/plain/deeper/"}},
  };
  for (const bool trash : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (trash ? ", trash" : ", delete"));
      tree.File("w/before.bak");
      tree.File(std::string(c.folder) + "/x.bak");
      tree.File(std::string(c.folder) + "/deeper/y.bak");
      tree.File("w/after/z.bak");
      chmod(tree.Path(std::string(c.folder) + "/x.bak").c_str(), 0444);
      ASSERT_EQ(chmod(tree.Path(c.folder).c_str(), c.mode), 0);
      this->c().Check1->setChecked(trash);

      ASSERT_TRUE(Drop({tree.Path("w")}));

      ASSERT_EQ(chmod(tree.Path(c.folder).c_str(), 0755), 0);
      Names expected{"w/", "w/after/", std::string(c.folder) + "/"};
      expected.insert(expected.end(), c.left.begin(), c.left.end());
      if (c.mode == 0000 || c.mode == 0311) {
        // Never listed, never entered: all of it is as it was.
        expected.push_back(std::string(c.folder) + "/deeper/");
        expected.push_back(std::string(c.folder) + "/deeper/y.bak");
        expected.push_back(std::string(c.folder) + "/x.bak");
      }
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(tree.Listing(), expected);
      if (c.mode == 0555) {
        // Told once, at the end: the file of the read-only folder stayed.
        const QString told = QStringLiteral("1") + Texts::kFilesStayed + Texts::kCrLf +
                             Texts::kStayedReason + Texts::kReasonPermission + Texts::kCrLf +
                             Texts::kStayedFolder + QString::fromStdString(tree.Path(c.folder));
        EXPECT_EQ(boxes.shown, (std::vector<ScriptedMessageBox::Shown>{{told, 48}}));
      } else {
        EXPECT_TRUE(boxes.shown.empty());
      }
      boxes.shown.clear();
      ExpectIdle();
      TempTree::RemoveAll(tree.Path("w"));
    }
  }
}

TEST_F(UnprivilegedFaultTest, a_list_file_that_cannot_be_written_stays_and_the_window_closes) {
  const std::string old = "tmp\tFalse\r\nbak\tTrue\r\n\r\n";
  const std::string settings = std::string(std::getenv("XDG_CONFIG_HOME"));
  struct Case {
    const char* name;
    mode_t listMode, folderMode, settingsMode;
  };
  const Case cases[] = {
      {"a read-only list file", 0444, 0755, 0755},
      // Then the list would go to the settings folder, which is not
      // writable either.
      {"a read-only list in a read-only program folder, and a read-only settings folder", 0444,
       0555, 0555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    programTree.File("bak.lst", old);
    TempTree::MakeDirs(settings);
    ASSERT_EQ(chmod(programTree.Path("bak.lst").c_str(), c.listMode), 0);
    ASSERT_EQ(chmod(programTree.Root().c_str(), c.folderMode), 0);
    ASSERT_EQ(chmod(settings.c_str(), c.settingsMode), 0);
    form.reset();
    boxes.shown.clear();
    form = std::make_unique<ScriptedWindow>(ScriptedWindow::Services{boxes, pump, fs});
    form->Load();
    ASSERT_EQ(this->c().List1->ListCount(), 2);

    EXPECT_TRUE(form->close()) << "the window closes all the same";

    chmod(programTree.Root().c_str(), 0755);
    chmod(settings.c_str(), 0755);
    std::ifstream in(programTree.Path("bak.lst"), std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, old);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the user is told once";
    EXPECT_TRUE(boxes.shown[0].text.startsWith(Texts::kListNotSaved));
    EXPECT_EQ(form->Run().flds(), nullptr);
    chmod(programTree.Path("bak.lst").c_str(), 0644);
  }
}

}  // namespace
