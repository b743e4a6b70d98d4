// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <fstream>
#include <map>

#include "app/session/WindowSession.h"
#include "cleaning/history/RecordedTrashRun.h"
#include "cleaning/history/RunFiles.h"
#include "cleaning/history/RunList.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/files/FileIdentityOf.h"
#include "platform/interfaces/Trash.h"
#include "support/LogicFixture.h"
#include "support/RecordFiles.h"
#include "support/ScopedEnv.h"
#include "support/TempTree.h"
#include "support/Trash.h"

// The history as the window reads it: the runs newest first, a run's files
// with where each is now, and its undo, which puts back only what the trash
// still holds of the files chosen, and nothing of a record it cannot believe.

namespace {

using Names = std::vector<std::string>;

class HistoryTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    SetList({{"bak", true}});
    ChooseMode(/*trash=*/true);
  }
  // A trash run of the folder w with these files; the id of its record.
  std::string TrashRun(const Names& files) {
    for (const std::string& file : files) tree.File("w/" + file, file);
    EXPECT_TRUE(Drop({tree.Path("w")}));
    return session->Run().LastRecordId();
  }
  static std::unique_ptr<RunFiles> ReadAll(const std::string& id) {
    const UniqueFd folder = OpenRecordFolder(false);
    auto files = std::make_unique<RunFiles>(folder.Get(), id);
    while (files->ReadMore(1)) {
    }
    return files;
  }
  static std::vector<Whereabouts> WhereNow(const std::string& id) {
    std::vector<Whereabouts> where;
    const std::unique_ptr<RunFiles> files = ReadAll(id);
    for (const RunFiles::File& file : files->Files()) where.push_back(file.where);
    return where;
  }
  static std::size_t Offered(const std::vector<std::shared_ptr<const TrashRunRecord>>& runs) {
    std::size_t files = 0;
    for (const auto& run : runs) files += run->files.size();
    return files;
  }

  TempTree tree;
  ScopedEnv state{"XDG_STATE_HOME", tree.Path("state")};
};

TEST_F(HistoryTest, the_files_chosen_go_back_but_none_another_tool_took_and_ctrl_z_keeps_its_run) {
  const std::string id = TrashRun({"a.bak", "s/b.bak", "s/c.bak"});
  ASSERT_FALSE(id.empty());
  std::unique_ptr<RunFiles> files = ReadAll(id);
  ASSERT_EQ(files->Files().size(), 3u);
  // Each file's place in the record, which keeps the order they went in.
  std::map<std::string, std::size_t> at;
  for (std::size_t i = 0; i < 3; ++i) at[files->OriginalPath(files->Files()[i])] = i;
  ASSERT_EQ(at.size(), 3u);
  const std::size_t a = at[tree.Path("w/a.bak")];
  const std::size_t b = at[tree.Path("w/s/b.bak")];
  const std::size_t c = at[tree.Path("w/s/c.bak")];
  const auto where = [&](Whereabouts ofA, Whereabouts ofB, Whereabouts ofC) {
    std::vector<Whereabouts> want(3);
    want[a] = ofA;
    want[b] = ofB;
    want[c] = ofC;
    return want;
  };
  using W = Whereabouts;
  EXPECT_EQ(WhereNow(id), where(W::kInTrash, W::kInTrash, W::kInTrash));

  // Another tool empties a.bak from the trash: it is no longer offered.
  ASSERT_EQ(unlink((TrashFolder() + "/files/" + files->Files()[a].file.trashEntry).c_str()), 0);
  files = ReadAll(id);
  const auto chosen = TrashRunsOf(*files, {a, b});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0]->start, tree.Path("w"));
  ASSERT_EQ(Offered(chosen), 1u);
  EXPECT_EQ(chosen[0]->files[0].name, "b.bak");

  ASSERT_TRUE(session->UndoRecorded(chosen));
  EXPECT_TRUE(tree.Exists("w/s/b.bak"));
  EXPECT_FALSE(tree.Exists("w/s/c.bak"));
  EXPECT_FALSE(tree.Exists("w/a.bak"));
  EXPECT_EQ(WhereNow(id), where(W::kNotInTrash, W::kPutBack, W::kInTrash));
  EXPECT_EQ(Offered(TrashRunsOf(*ReadAll(id), {0, 1, 2})), 1u);
  ExpectIdle();

  // Ctrl+Z still speaks of the run the status line named: what it left in
  // the trash comes back.
  session->UndoKey();
  QCoreApplication::processEvents();
  EXPECT_TRUE(tree.Exists("w/s/c.bak"));
  EXPECT_EQ(Offered(TrashRunsOf(*ReadAll(id), {0, 1, 2})), 0u);
}

TEST_F(HistoryTest, nothing_of_a_record_that_fails_a_check_or_is_not_read_to_its_end_goes_back) {
  const std::string id = TrashRun({"a.bak", "b.bak"});
  ASSERT_FALSE(id.empty());
  {
    const UniqueFd folder = OpenRecordFolder(false);
    RunFiles partly(folder.Get(), id);
    partly.ReadMore(1);
    EXPECT_TRUE(TrashRunsOf(partly, {0}).empty()) << "a record read only in part";
  }
  // A line added by hand after the run's last line.
  const std::string path = RecordFolderPath() + "/" + RecordFileName(id);
  std::ofstream(path, std::ios::app) << "{\"type\":\"removed\",\"name\":\"x.bak\"}\n";
  const std::unique_ptr<RunFiles> tampered = ReadAll(id);
  EXPECT_EQ(tampered->Trouble(), RecordTrouble::kBadLine);
  EXPECT_TRUE(TrashRunsOf(*tampered, {0, 1}).empty());
  EXPECT_FALSE(tree.Exists("w/a.bak"));

  // A delete for good has nothing to put back.
  ChooseMode(/*trash=*/false);
  const std::string forGood = TrashRun({"c.bak"});
  const std::unique_ptr<RunFiles> gone = ReadAll(forGood);
  ASSERT_EQ(gone->Files().size(), 1u);
  EXPECT_EQ(gone->Files()[0].where, Whereabouts::kRemovedForGood);
  EXPECT_TRUE(TrashRunsOf(*gone, {0}).empty());
}

TEST_F(HistoryTest, the_runs_are_listed_newest_first_and_a_record_not_believed_by_its_id_alone) {
  const std::string first = TrashRun({"a.bak"});
  const std::string second = TrashRun({"b.bak", "c.bak"});
  ASSERT_NE(first, second);
  // Garbage under a record's name, newer than both.
  const std::string garbage = "29991231-235959-1";
  std::ofstream(RecordFolderPath() + "/" + RecordFileName(garbage)) << "\x01\x02 not json\n";

  const UniqueFd folder = OpenRecordFolder(false);
  const std::vector<ListedRun> runs = ListRuns(folder.Get());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].id, garbage);
  EXPECT_EQ(runs[0].trouble, RecordTrouble::kNotARecord);
  EXPECT_EQ(runs[1].id, second);
  EXPECT_EQ(runs[2].id, first);
  ASSERT_TRUE(runs[1].end);
  EXPECT_EQ(runs[1].end->removed, 2u);
  EXPECT_EQ(runs[1].run.path, tree.Path("w"));
  EXPECT_TRUE(runs[1].run.toTrash);
  EXPECT_TRUE(ListRuns(-1).empty());
}

TEST_F(HistoryTest, files_of_one_run_in_more_than_one_trash_each_go_back_from_their_own) {
  // A run whose files went into two trashes (two file systems), one after
  // the other and back: each file keeps the trash that holds it.
  const std::vector<std::pair<std::string, std::string>> wentTo = {
      {"a.bak", "t1"}, {"b.bak", "t2"}, {"c.bak", "t1"}, {"d.bak", "t2"}};
  RunRecorder recorder(
      RecordedRun{{}, RecordTime(), RunVia::kWindow, tree.Path("w"), false, true, {"*.bak"}});
  {
    FolderLines lines(recorder, RecordedFolder{tree.Path("w"), tree.Path("w"), "", FileIdentity{}});
    for (const auto& [name, trash] : wentTo) {
      tree.Folder(trash + "/files");
      ASSERT_EQ(chmod(tree.Path(trash).c_str(), 0700), 0);
      tree.File(trash + "/files/" + name);
      struct stat st {};
      ASSERT_EQ(lstat(tree.Path(trash + "/files/" + name).c_str(), &st), 0);
      TrashOutcome moved;
      moved.file = {tree.Path(trash), name, tree.Path("w/" + name)};
      moved.identity = FileIdentityOf(st);
      lines.Removed(name, &moved);
    }
  }
  recorder.End(RecordedEnd{RecordTime(), RunEnd::kDone, 0, wentTo.size(), 0, 1});
  ASSERT_FALSE(recorder.Id().empty());

  const std::unique_ptr<RunFiles> files = ReadAll(recorder.Id());
  ASSERT_EQ(files->Files().size(), wentTo.size());
  EXPECT_EQ(files->InTrash(), wentTo.size());
  const auto back = TrashRunsOf(*files, {0, 1, 2, 3});
  ASSERT_EQ(back.size(), 1u);
  std::map<std::string, std::string> trashOf;
  for (const TrashedByRun& file : back[0]->files) trashOf[file.name] = file.trash.trashFolder;
  for (const auto& [name, trash] : wentTo) EXPECT_EQ(trashOf[name], tree.Path(trash)) << name;
}

}  // namespace
