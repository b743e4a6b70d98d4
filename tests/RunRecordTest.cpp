// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/session/WindowSession.h"
#include "cleaning/record/NotOnRecord.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/interfaces/Trash.h"
#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/OtherUser.h"
#include "support/RecordFiles.h"
#include "support/ScopedEnv.h"
#include "support/TempTree.h"
#include "support/Trash.h"

// The record of each run: what the writer puts down reads back as it was,
// whatever the names hold; a record changed by anyone else is named, never
// believed; the folder keeps within its bounds; and the window's runs go on
// record as they happen.

namespace {

using Names = std::vector<std::string>;

// Every test has a state folder of its own.
class RecordTest : public ::testing::Test {
 protected:
  std::string RecordPath(const std::string& id) const {
    return tree.Path("state/baksweep/" + RecordFileName(id));
  }
  // A record of the given lines under `id`, as a user or a tool could leave it.
  void WriteRecord(const std::string& id, const std::string& bytes, mode_t mode = 0600) {
    // Both modes are set by chmod because the umask trims the mode a file or folder is created
    // with. Without it the 0622 that one case asks for could lose its write bits for others, and
    // the reader would have nothing to refuse.
    tree.Folder("state/baksweep");
    chmod(tree.Path("state/baksweep").c_str(), 0700);
    const std::string path = RecordPath(id);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    chmod(path.c_str(), mode);
  }

  TempTree tree;
  // Has to stay below tree: members are initialised in the order they are declared, and this one
  // asks tree for its path.
  ScopedEnv state{"XDG_STATE_HOME", tree.Path("state")};
};

// The id is left empty, as the recorder gives the run its own. A test that writes the run line by
// hand sets the id itself, to match the name of the file it writes.
RecordedRun ARun(bool toTrash) {
  return {"",      "2027-01-02T10:00:00.000Z", RunVia::kCommandLine, "/data/w", false,
          toTrash, {"*.bak", "*.ﾊﾞｯｸ"}};
}

// Writes through RunRecorder and FolderLines, reads back with ReadWholeRecord and compares field
// by field, then lets jq parse the same file, so that the format holds for a reader other than the
// program's own.
TEST_F(RecordTest, every_name_reads_back_byte_for_byte_and_jq_reads_every_line) {
  const Names names = {"plain.bak",          "quote\"and\\backslash.bak",
                       "tab\tline\nend.bak", "日本語.bak",
                       "\xff\xfe.bak",                   // not UTF-8 at all
                       "\xe3\x81.bak",                   // a character cut short
                       "\xc0\xaf.bak",                   // an overlong slash
                       "\xed\xa0\x80.bak"};              // a surrogate
  const std::string folderPath = "/data/w/\x81\x40sub";  // a code page 932 name
  RunRecorder recorder(ARun(true));
  {
    // Lives in a block of its own so that the folder's lines are finished and the object is gone
    // before End is called on the recorder.
    FolderLines lines(recorder, {folderPath, "/data/w", "\x81\x40sub", {1, 5, 6, 4}});
    for (std::size_t i = 0; i < names.size(); ++i) {
      TrashOutcome moved;
      moved.file = {"/home/u/.local/share/Trash", names[i] + ".2", folderPath + "/" + names[i]};
      // The second number differs for each file, so identities swapped between files would show.
      // The third is above 2^53, so it would lose digits if it passed through a double on its way
      // out or in.
      moved.identity = {1, 100 + i, 1798916073526549933, 4};
      lines.Removed(names[i], &moved);
    }
    lines.Stayed("busy.bak", StayReason::kInUse);
  }
  recorder.End({"2027-01-02T10:00:01.000Z", RunEnd::kDone, 0, names.size(), 1, 1});
  ASSERT_FALSE(recorder.NotOnRecord());
  const std::string id = recorder.Id();
  ASSERT_FALSE(id.empty());

  const ReadRecord read = ReadWholeRecord(id);
  ASSERT_EQ(read.trouble, RecordTrouble::kNone) << "line " << read.line;
  EXPECT_EQ(read.run.id, id);
  EXPECT_EQ(read.run.path, "/data/w");
  EXPECT_EQ(read.run.extensions, (Names{"*.bak", "*.ﾊﾞｯｸ"}));
  // Eight names went and busy.bak stayed, so nine entries come back, with the one that stayed
  // last.
  ASSERT_EQ(read.files.size(), names.size() + 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto& [folder, file, where] = read.files[i];
    EXPECT_EQ(folder.path, folderPath);
    EXPECT_EQ(folder.below, "\x81\x40sub");
    EXPECT_EQ(folder.identity, (FileIdentity{1, 5, 6, 4}));
    EXPECT_EQ(file.name, names[i]);
    EXPECT_EQ(file.trashEntry, names[i] + ".2");
    EXPECT_EQ(file.identity, (FileIdentity{1, 100 + i, 1798916073526549933, 4}));
    EXPECT_TRUE(file.removed);
  }
  EXPECT_FALSE(read.files.back().file.removed);
  EXPECT_EQ(read.files.back().file.reason, StayReason::kInUse);
  ASSERT_TRUE(read.end);
  EXPECT_EQ(read.end->end, RunEnd::kDone);
  EXPECT_EQ(read.end->removed, names.size());

  // A script reads it with jq, a line at a time, the raw bytes in base64.
  const std::string jq = "jq -r '.name // .name_b64 // empty' < '" + RecordPath(id) + "'";
  // The shell opens the record as jq's input. For each line the filter prints the plain name, else
  // the base64 one, else nothing, so the run and end lines need no special care.
  FILE* out = popen(jq.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string listed;
  char buffer[4096];
  // Reads until jq closes its output. Closing the pipe earlier could stop jq in the middle of a
  // write and spoil the exit status checked next.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) listed.append(buffer, n);
  ASSERT_EQ(pclose(out), 0) << "jq refused a line of the record";
  EXPECT_NE(listed.find("日本語.bak"), std::string::npos);
  EXPECT_NE(listed.find("//4uYmFr"), std::string::npos);  // \xff\xfe.bak in base64
}

// One record's bytes and how far the reader should get with them. Lines count from 1, the run line
// being the first. cutShort says that no end line was read, whether it is absent or lies beyond
// the point where reading stopped.
struct HostileCase {
  const char* what;
  std::string bytes;
  RecordTrouble trouble;
  std::size_t line;   // the line named, for a bad one
  std::size_t files;  // read before the reading stopped
  bool cutShort;
};

TEST_F(RecordTest, a_record_changed_by_hand_is_read_as_far_as_it_holds_and_its_bad_line_named) {
  const std::string id = "20270102-100000-42";
  // The lambda sets the id before the line is made: a run line whose id differs from the file's
  // name is refused, as the case with another run's id shows.
  const std::string run = RunLine([&] {
    RecordedRun r = ARun(true);
    r.id = id;
    return r;
  }());
  const std::string folder = FolderLine({"/data/w/s", "/data/w", "s", {1, 3, 3, 4}});
  // Spelled out by hand, so that the cases below can break one field of it at a time. The identity
  // is four numbers joined by colons.
  const std::string file =
      "{\"type\":\"removed\",\"name\":\"a.bak\",\"trash\":\"/"
      "t\",\"entry\":\"a.bak\",\"id\":\"1:9:9:4\"}\n";
  const std::string end = EndLine({"2027-01-02T10:00:01.000Z", RunEnd::kDone, 0, 1, 0, 1});
  const HostileCase cases[] = {
      {"whole", run + folder + file + end, RecordTrouble::kNone, 0, 1, false},
      {"killed before its end", run + folder + file, RecordTrouble::kNone, 0, 1, true},
      {"killed within a line", run + folder + file + file.substr(0, 20), RecordTrouble::kNone, 0, 1,
       true},
      {"empty", "", RecordTrouble::kNotARecord, 0, 0, true},
      {"binary garbage",
       std::string("\x7f"
                   "ELF\x02\x01\x00\xff\n\x00\x00",
                   11),
       RecordTrouble::kNotARecord, 0, 0, true},
      {"another run's id", RunLine(ARun(true)), RecordTrouble::kNotARecord, 0, 0, true},
      {"garbage after a folder", run + folder + "{\"type\":\"removed\",\"name\":3}\n" + end,
       RecordTrouble::kBadLine, 3, 0, true},
      {"a file before any folder", run + file + end, RecordTrouble::kBadLine, 2, 0, true},
      {"a line after the end", run + folder + file + end + file, RecordTrouble::kBadLine, 5, 1,
       false},
      {"a folder that climbs out of its start",
       run + FolderLine({"/data/w/../x", "/data/w", "../x", {1, 3, 3, 4}}) + file,
       RecordTrouble::kBadLine, 2, 0, true},
      {"a folder that is not where its start says",
       run + FolderLine({"/etc", "/data/w", "s", {1, 3, 3, 4}}) + file, RecordTrouble::kBadLine, 2,
       0, true},
      {"a trash entry that is a path",
       run + folder +
           "{\"type\":\"removed\",\"name\":\"a.bak\",\"trash\":\"/t\",\"entry\":\"../../x\","
           "\"id\":\"1:9:9:4\"}\n",
       RecordTrouble::kBadLine, 3, 0, true},
      {"an identity that is no number",
       run + folder +
           "{\"type\":\"removed\",\"name\":\"a.bak\",\"trash\":\"/t\",\"entry\":\"a\","
           "\"id\":\"1:x:9:4\"}\n",
       RecordTrouble::kBadLine, 3, 0, true},
      {"a line of two megabytes", run + folder + std::string(2 << 20, 'x') + "\n",
       RecordTrouble::kBadLine, 3, 0, true},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRecord(id, c.bytes);
    const ReadRecord read = ReadWholeRecord(id);
    EXPECT_EQ(read.trouble, c.trouble);
    // The line number is compared only here, as the other outcomes name no line.
    if (c.trouble == RecordTrouble::kBadLine) {
      EXPECT_EQ(read.line, c.line);
    }
    EXPECT_EQ(read.files.size(), c.files);
    EXPECT_EQ(!read.end, c.cutShort);
  }
}

TEST_F(RecordTest, a_record_that_is_a_link_a_fifo_or_open_to_others_is_not_read) {
  const std::string id = "20270102-100000-42";
  RecordedRun r = ARun(false);
  r.id = id;
  // Stored under 43 but carrying the id ending in 42. Read through the link named 42, its contents
  // would match, so only its being a link can be the cause of the refusal.
  WriteRecord("20270102-100000-43", RunLine(r));
  struct Case {
    const char* what;
    std::function<void()> make;
    RecordTrouble trouble;
  } cases[] = {
      {"a link to a good record",
       [&] { symlink(RecordPath("20270102-100000-43").c_str(), RecordPath(id).c_str()); },
       RecordTrouble::kNotOwn},
      {"a FIFO", [&] { mkfifo(RecordPath(id).c_str(), 0600); }, RecordTrouble::kNotOwn},
      {"a record others may write", [&] { WriteRecord(id, RunLine(r), 0622); },
       RecordTrouble::kNotOwn},
      // Only root can give a file away; another user's record is then refused.
      {"another user's record",
       [&] {
         WriteRecord(id, RunLine(r));
         // Without root the owner stays as it was, and the expected result below turns into kNone.
         if (geteuid() == 0) {
           ASSERT_EQ(chown(RecordPath(id).c_str(), kOtherUser, kOtherUser), 0);
         }
       },
       geteuid() == 0 ? RecordTrouble::kNotOwn : RecordTrouble::kNone},
      {"no record", [] {}, RecordTrouble::kNotThere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Frees the name for the next case. symlink and mkfifo fail on a name that is taken, and
    // opening a leftover FIFO for writing would block. Removing the link leaves the record it
    // points to alone.
    std::filesystem::remove(RecordPath(id));
    c.make();
    EXPECT_EQ(ReadWholeRecord(id).trouble, c.trouble);
  }
  // An id is a name of the folder, never a path.
  EXPECT_EQ(ReadWholeRecord("../baksweep/20270102-100000-43").trouble, RecordTrouble::kNotThere);
}

TEST_F(RecordTest, the_folder_and_each_record_are_this_users_alone) {
  RunRecorder recorder(ARun(false));
  // The temporary is gone at the end of this statement, before End is called. The null outcome
  // means that no trash entry exists, which reads back as kRemovedForGood.
  FolderLines(recorder, {"/data/w", {}, {}, {}}).Removed("a.bak", nullptr);
  recorder.End({"t", RunEnd::kDone, 0, 1, 0, 1});
  struct stat folder, file;
  ASSERT_EQ(stat(tree.Path("state/baksweep").c_str(), &folder), 0);
  ASSERT_EQ(stat(RecordPath(recorder.Id()).c_str(), &file), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadWholeRecord(recorder.Id()).files.front().where, Whereabouts::kRemovedForGood);
}

// In each case something unusable stands where the record folder should be. The recorder is still
// driven through a whole run, as it must take every call without a record behind it, then report
// NotOnRecord and an empty id.
TEST_F(RecordTest, a_record_that_cannot_be_made_says_so_and_makes_nothing_elsewhere) {
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"the folder is a link to another",
       [&] {
         tree.Folder("elsewhere");
         tree.Link("state/baksweep", tree.Path("elsewhere"));
       }},
      {"the folder is a file", [&] { tree.File("state/baksweep"); }},
      {"the folder is another user's (root alone can make it so)",
       [&] {
         tree.Folder("state/baksweep");
         // Root is not held back by mode bits, so for root the obstacle has to be the owner. An
         // ordinary user cannot give the folder away and takes the write permission from it
         // instead.
         if (geteuid() == 0)
           ASSERT_EQ(chown(tree.Path("state/baksweep").c_str(), kOtherUser, kOtherUser), 0);
         else
           chmod(tree.Path("state/baksweep").c_str(), 0500);  // nor one this user may not write
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the last case's obstacle. remove_all deletes a link and not what it points to, so
    // "elsewhere" outlives its case and can be checked after the loop.
    std::filesystem::remove_all(tree.Path("state"));
    tree.Folder("state");
    c.make();
    RunRecorder recorder(ARun(false));
    FolderLines(recorder, {"/data/w", {}, {}, {}}).Removed("a.bak", nullptr);
    recorder.End({"t", RunEnd::kDone, 0, 1, 0, 1});
    EXPECT_TRUE(recorder.NotOnRecord());
    EXPECT_EQ(recorder.Id(), "");
  }
  EXPECT_TRUE(std::filesystem::is_empty(tree.Path("elsewhere")));
  // This is the folder of the last case, the only one not cleared away by a later round.
  EXPECT_TRUE(std::filesystem::is_empty(tree.Path("state/baksweep")));
}

// A folder is opened and closed with no file removed or kept, and that alone must not create a
// record. An empty id goes with NotOnRecord being false here: nothing failed, there was just
// nothing to write.
TEST_F(RecordTest, a_run_with_nothing_to_say_leaves_no_record) {
  RunRecorder recorder(ARun(true));
  { FolderLines lines(recorder, {"/data/w", "/data/w", "", {}}); }
  recorder.End({"t", RunEnd::kDone, 0, 0, 0, 3});
  EXPECT_FALSE(recorder.NotOnRecord());
  EXPECT_EQ(recorder.Id(), "");
  // The record folder may be absent or empty. Exists is asked first because is_empty throws on a
  // path that is not there.
  EXPECT_FALSE(tree.Exists("state/baksweep") &&
               !std::filesystem::is_empty(tree.Path("state/baksweep")));
}

// Bounds are a greatest age and a greatest total size. In "too large together" 180 bytes exceed
// 130, and dropping the oldest leaves 120, which fits. In "the newest alone too large" the older
// record goes, and the 500 bytes left stay although the bound is 100. A single record 90 days old
// stays as well, being the newest.
TEST_F(RecordTest, old_records_go_by_age_then_the_oldest_by_total_size_and_the_newest_stays) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::size_t>> records;  // age in days, size
    RecordBounds bounds;
    Names kept;
  } cases[] = {
      {"all within",
       {{1, 10}, {2, 10}},
       {std::chrono::hours(24 * 30), 100},
       {"20270101-000000-1", "20270101-000000-2"}},
      {"one too old",
       {{40, 10}, {2, 10}},
       {std::chrono::hours(24 * 30), 100},
       {"20270101-000000-2"}},
      {"too large together",
       {{3, 60}, {2, 60}, {1, 60}},
       {std::chrono::hours(24 * 30), 130},
       {"20270101-000000-2", "20270101-000000-3"}},
      {"the newest alone too large",
       {{3, 10}, {1, 500}},
       {std::chrono::hours(24 * 30), 100},
       {"20270101-000000-2"}},
      {"the newest too old", {{90, 10}}, {std::chrono::hours(24 * 30), 100}, {"20270101-000000-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(tree.Path("state"));
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      // Ids follow the table's order, and the table lists older records first, so order by name
      // and order by age agree.
      const std::string id = "20270101-000000-" + std::to_string(i + 1);
      WriteRecord(id, std::string(c.records[i].second, 'x'));
      // Access and modification time, both set back by the age in days at 86400 seconds a day.
      // This has to follow WriteRecord, as writing sets the modification time to now.
      const timespec when[2] = {{time(nullptr) - c.records[i].first * 86400, 0},
                                {time(nullptr) - c.records[i].first * 86400, 0}};
      utimensat(AT_FDCWD, RecordPath(id).c_str(), when, 0);
    }
    tree.File("state/baksweep/notes.txt");  // not a record: never touched
    const UniqueFd folder = OpenRecordFolder(false);
    ASSERT_TRUE(folder);
    DropOldRecords(folder.Get(), c.bounds);
    // The comparison is ordered, so it also checks that the ids come back in ascending order.
    EXPECT_EQ(RecordedIds(), c.kept);
    EXPECT_TRUE(tree.Exists("state/baksweep/notes.txt"));
  }
}

// The window's runs on record, through a scripted window.
class WindowRecordTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    SetList({{"bak", true}});
  }
  // Relies on RecordedIds listing the newest last. Gives an empty string when there is no record.
  std::string LastId() const {
    const Names ids = RecordedIds();
    return ids.empty() ? std::string() : ids.back();
  }

  TempTree tree;
  // Set while the fixture is constructed, hence before SetUp, so the window's runs write below
  // this test's tree and not in the user's own state folder.
  ScopedEnv state{"XDG_STATE_HOME", tree.Path("state")};
};

// The record is read twice without being rewritten by the test: its files stay the same, but where
// each one is gets worked out against the trash at the time of reading.
TEST_F(WindowRecordTest, a_trash_run_records_each_file_and_where_it_is_as_it_comes_back) {
  ChooseMode(/*trash=*/true);
  tree.File("w/a.bak", "a");
  tree.File("w/s/b.bak", "b");
  tree.File("w/s/keep.txt");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  ASSERT_FALSE(tree.Exists("w/s/b.bak"));

  const std::string id = LastId();
  ASSERT_EQ(session->Run().LastRecordId(), id);
  ReadRecord read = ReadWholeRecord(id);
  ASSERT_EQ(read.trouble, RecordTrouble::kNone);
  EXPECT_EQ(read.run.via, RunVia::kWindow);
  EXPECT_EQ(read.run.path, tree.Path("w"));
  EXPECT_TRUE(read.run.toTrash);
  EXPECT_FALSE(read.run.folderOnly);
  EXPECT_EQ(read.Paths(), (Names{tree.Path("w/a.bak"), tree.Path("w/s/b.bak")}));
  for (const auto& f : read.files) EXPECT_EQ(f.where, Whereabouts::kInTrash);
  ASSERT_TRUE(read.end);
  EXPECT_EQ(read.end->end, RunEnd::kDone);
  EXPECT_EQ(read.end->removed, 2u);

  // One emptied from the trash by another tool, the other put back by Ctrl+Z.
  ASSERT_EQ(unlink((TrashFolder() + "/files/" + read.files[0].file.trashEntry).c_str()), 0);
  // Events are processed afterwards so that whatever the key press left in the queue has run
  // before the tree is looked at.
  session->UndoKey();
  QCoreApplication::processEvents();
  ASSERT_TRUE(tree.Exists("w/s/b.bak"));
  read = ReadWholeRecord(id);
  ASSERT_EQ(read.files.size(), 2u);
  // The first file is w/a.bak, as the order of the paths above shows, and its trash entry was
  // unlinked. It is told apart from the second, which is back at its old place.
  EXPECT_EQ(read.files[0].where, Whereabouts::kNotInTrash);
  EXPECT_EQ(read.files[1].where, Whereabouts::kPutBack);
}

TEST_F(WindowRecordTest, a_delete_for_good_records_its_files_and_a_run_off_record_says_so_once) {
  ChooseMode(/*trash=*/false, /*folderOnly=*/true);
  tree.File("w/a.bak");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  const ReadRecord read = ReadWholeRecord(LastId());
  ASSERT_EQ(read.files.size(), 1u);
  EXPECT_EQ(read.files[0].where, Whereabouts::kRemovedForGood);
  EXPECT_TRUE(read.run.folderOnly);
  // Shows that a run on record brings up no message, so the single one counted below belongs to
  // the second run.
  EXPECT_TRUE(boxes.shown.empty());

  // The state folder cannot hold the record: the run goes on all the same.
  std::filesystem::remove_all(tree.Path("state"));
  // A plain file now has the state folder's name, so nothing can be created beneath it, not even
  // by root.
  tree.File("state");
  tree.File("w/b.bak");
  tree.File("w/c.bak");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_FALSE(tree.Exists("w/b.bak"));
  EXPECT_FALSE(tree.Exists("w/c.bak"));
  // Two files went in this run, yet the message comes once for the run and not once for each file.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, InWindow(NotOnRecordMessage()));
  // Empty, and not the first run's id, so an id from an earlier run is never taken for the latest
  // one's.
  EXPECT_EQ(session->Run().LastRecordId(), "");
  ExpectIdle();
}

}  // namespace
