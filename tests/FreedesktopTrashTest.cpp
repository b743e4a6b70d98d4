// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/PosixFolderHandle.h"
#include "platform/trash/FreedesktopTrash.h"
#include "platform/trash/TrashInfo.h"
#include "platform/trash/TrashNames.h"
#include "support/ScratchMount.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"

// The trash of the program's own, as the freedesktop.org trash has it: what
// its records say, which trash folder a file goes to, what it refuses.

namespace {

// Goes from the text of a trash record up to whole moves on real folders. The first tests check
// path encoding, dates and unique names by themselves. The fixture tests open a folder as a
// PosixFolderHandle, give it with its path to From, call Move with one entry name, and then
// compare the outcome with the trash's files and info folders and with the source tree. Home()
// puts the home trash inside the temporary tree. Tests that need another file system mount one
// below that tree and are skipped where this is not possible.
TEST(TrashInfoTest, paths_are_percent_encoded_byte_by_byte) {
  struct Case {
    std::string path, encoded;
  };
  // Letters, digits, the slash and the four marks - . _ ~ stay as they are; the other bytes here
  // become a percent sign and two upper-case hex digits. The percent sign is encoded as well, so
  // 50% gives 50%25 and decoding has only one reading.
  const Case cases[] = {
      {"/home/u/x.bak", "/home/u/x.bak"},
      {"/a b/50%.bak", "/a%20b/50%25.bak"},
      {"/unreserved-._~/AZaz09", "/unreserved-._~/AZaz09"},
      {"/?#[]@!$&'()*+,;=:", "/%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D%3A"},
      {"/\xc3\xbc.bak", "/%C3%BC.bak"},                // UTF-8, as bytes
      {"/\xff\xfe.bak", "/%FF%FE.bak"},                // not UTF-8: the same bytes come back
      {"/line\nbreak\t.bak", "/line%0Abreak%09.bak"},  // a record line cannot be split
      {"relative/x", "relative/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(EncodeTrashPath(c.path), c.encoded);
  }
}

TEST(TrashInfoTest, the_deletion_date_is_local_time) {
  const char* oldTz = std::getenv("TZ");
  // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
  const std::string saved = oldTz ? oldTz : "";
  const std::time_t when = 1797766073;  // 2026-12-20 11:27:53 UTC
  setenv("TZ", "UTC0", 1);
  // Makes the C library read TZ again; a change of the environment alone need not reach its time
  // conversions.
  tzset();
  EXPECT_EQ(TrashDeletionDate(when), "2026-12-20T11:27:53");
  // In a POSIX TZ string the sign counts westwards, so JST-9 is nine hours ahead of UTC: 11:27:53
  // becomes 20:27:53.
  setenv("TZ", "JST-9", 1);
  tzset();
  EXPECT_EQ(TrashDeletionDate(when), "2026-12-20T20:27:53");
  // The environment belongs to the whole test process, so later tests need it back as it was. A
  // variable that was not set is removed, not left empty.
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  // The path is expected in its encoded form and is written as it stands: encoding it here again
  // would turn %20 into %2520.
  EXPECT_EQ(TrashInfoText("/a%20b", "2026-12-20T20:27:53"),
            "[Trash Info]\nPath=/a%20b\nDeletionDate=2026-12-20T20:27:53\n");
}

TEST(TrashNamesTest, a_unique_name_keeps_the_extension_and_fits_beside_its_record) {
  // A fixed number makes the names predictable: it appears in each one as 1a2b3c4d.
  TrashNames names(0x1a2b3c4d);
  const std::string k250(250, 'n');
  struct Case {
    std::string name, unique;
  };
  // The order of the rows matters, since the counter after the dash goes up with each call,
  // whatever the name. Only the last extension is kept at the end, and a leading dot does not
  // begin one. In the last row the added part and the extension, ".1a2b3c4d-5.bak", take 15 bytes,
  // so the stem is cut to kMaxName - 15 and the whole name has exactly kMaxName bytes.
  const Case cases[] = {
      {"x.bak", "x.1a2b3c4d-1.bak"},
      {"Makefile", "Makefile.1a2b3c4d-2"},
      {".hidden", ".hidden.1a2b3c4d-3"},
      {"a.tar.gz", "a.tar.1a2b3c4d-4.gz"},
      {k250 + ".bak", std::string(TrashNames::kMaxName - 15, 'n') + ".1a2b3c4d-5.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20));
    EXPECT_EQ(names.Unique(c.name), c.unique);
  }
  // The limit itself still fits, one byte more does not.
  EXPECT_TRUE(TrashNames::PlainFits(std::string(TrashNames::kMaxName, 'n')));
  EXPECT_FALSE(TrashNames::PlainFits(std::string(TrashNames::kMaxName + 1, 'n')));

  // A long UTF-8 name is cut between characters, never inside one.
  std::string japanese;
  for (int i = 0; i < 100; ++i) japanese += "\xe3\x81\x82";  // あ
  const std::string cut = names.Unique(japanese + ".bak");
  EXPECT_LE(cut.size(), TrashNames::kMaxName);
  const std::size_t stem = cut.find(".1a2b3c4d-");
  ASSERT_NE(stem, std::string::npos);
  // Each character of the stem takes three bytes, so a length that is not a multiple of three
  // would mean a cut inside one.
  EXPECT_EQ(stem % 3, 0u);

  std::set<std::string> seen;
  // Inserting into the set fails for a name already seen, so 10000 calls with the same name must
  // give 10000 different results.
  for (int i = 0; i < 10000; ++i) EXPECT_TRUE(seen.insert(names.Unique("x.bak")).second);
  EXPECT_NE(TrashNames().Unique("x.bak"), TrashNames().Unique("x.bak"))
      << "two runs make names of their own";
}

// Gives the permission bits with the set-id and sticky bits as a decimal number: 0700 is 7 * 64 =
// 448. The text "missing" equals no mode, so a path that is not there fails the comparison. A link
// would report its own mode, as lstat does not follow it.
std::string ModeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? std::to_string(st.st_mode & 07777) : "missing";
}

class FreedesktopTrashTest : public ::testing::Test {
 protected:
  FreedesktopTrash::Places Home() const { return {tree.Path("data/Trash"), geteuid()}; }
  std::string Trash(const std::string& relative) const {
    return tree.Path("data/Trash/" + relative);
  }
  // The record of a trashed file, with its date made plain.
  std::string Record(const std::string& infoPath) const {
    std::string text = FileBytes(infoPath).value_or("missing");
    // Only a date in the complete form is replaced. One that is missing or malformed stays in the
    // text and makes the comparison with "DeletionDate=D" fail, so the form is checked although
    // the time is not.
    return std::regex_replace(text,
                              std::regex("DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d"),
                              "DeletionDate=D");
  }

  TempTree tree;
};

TEST_F(FreedesktopTrashTest, a_file_goes_with_its_record_and_what_an_undo_needs) {
  tree.File("w/a b%.bak", "content");
  FreedesktopTrash trash(Home());
  auto w = PosixFolderHandle::Open(tree.Path("w"));
  ASSERT_TRUE(w);
  auto from = trash.From(*w, tree.Path("w"));

  const TrashOutcome out = from->Move("a b%.bak");

  ASSERT_TRUE(out.Moved());
  EXPECT_EQ(out.file.trashFolder, tree.Path("data/Trash"));
  EXPECT_EQ(out.file.trashName, "a b%.bak");
  // Together with the trash folder and the name in it, this is enough to find the file again and
  // put it back.
  EXPECT_EQ(out.file.originalPath, tree.Path("w/a b%.bak"));
  EXPECT_FALSE(tree.Exists("w/a b%.bak"));
  EXPECT_EQ(FileBytes(Trash("files/a b%.bak")), "content");
  // The name in the trash stays as it was, with its blank and percent sign; only the Path line is
  // encoded, ending in a%20b%25.bak.
  EXPECT_EQ(
      Record(Trash("info/a b%.bak.trashinfo")),
      "[Trash Info]\nPath=" + EncodeTrashPath(tree.Path("w/a b%.bak")) + "\nDeletionDate=D\n");
  // Made 0700, for this user alone, where trash clients look for it.
  EXPECT_EQ(ModeOf(Trash("")), "448");
  EXPECT_EQ(ModeOf(Trash("files")), "448");
  EXPECT_EQ(ModeOf(Trash("info")), "448");
}

TEST_F(FreedesktopTrashTest, it_takes_exactly_the_named_entry_of_the_held_folder) {
  tree.File("w/x.bak", "mine");
  tree.File("w/sub/x.bak", "below");
  tree.File("w/folder.bak/inner");
  tree.File("outside/target.bak", "outside");
  tree.Link("w/link.bak", tree.Path("outside/target.bak"));
  const auto outside = TreeSnapshot(tree.Path("outside"));
  FreedesktopTrash trash(Home());
  auto w = PosixFolderHandle::Open(tree.Path("w"));
  ASSERT_TRUE(w);
  auto from = trash.From(*w, tree.Path("w"));
  struct Case {
    std::string name;
    StayReason reason;
  };
  const Case cases[] = {
      {"x.bak", StayReason::kNone},
      {"link.bak", StayReason::kNone},             // the link itself, as a link
      {"folder.bak", StayReason::kFolderChanged},  // never a folder: it is put back
      {"missing.bak", StayReason::kGone},
      {"sub/x.bak", StayReason::kOther},  // one name, of this folder only
      {"..", StayReason::kOther},
      {"", StayReason::kOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One source object serves all rows, so a refusal must not spoil the moves that come after it.
    EXPECT_EQ(from->Move(c.name).reason, c.reason);
  }
  // The snapshot has an entry for the folder itself besides the two records, of x.bak and
  // link.bak. The folder.bak row is the telling one: it is refused, and no record of it may stay.
  EXPECT_EQ(TreeSnapshot(Trash("info")).size(), 3u) << "no record is left without its file";
  EXPECT_TRUE(tree.Exists("data/Trash/info/x.bak.trashinfo"));
  EXPECT_TRUE(tree.Exists("data/Trash/info/link.bak.trashinfo"));
  EXPECT_EQ(FileBytes(Trash("files/x.bak")), "mine");
  // readlink does not end the text with a null. The zeroed buffer and the size less one make sure
  // that one follows.
  char target[256] = {};
  EXPECT_GT(readlink(Trash("files/link.bak").c_str(), target, sizeof target - 1), 0);
  EXPECT_EQ(std::string(target), tree.Path("outside/target.bak"));
  EXPECT_TRUE(tree.Exists("w/folder.bak/inner"));
  EXPECT_EQ(FileBytes(tree.Path("w/sub/x.bak")), "below");
  EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outside);
}

TEST_F(FreedesktopTrashTest, a_held_folder_whose_path_was_taken_over_gives_its_own_file) {
  tree.File("w/x.bak", "inside");
  tree.File("outside/x.bak", "outside");
  FreedesktopTrash trash(Home());
  auto w = PosixFolderHandle::Open(tree.Path("w"));
  ASSERT_TRUE(w);
  ASSERT_EQ(rename(tree.Path("w").c_str(), tree.Path("moved").c_str()), 0);
  tree.Link("w", tree.Path("outside"));

  // The path given here now leads to outside, where an x.bak exists as well. The contents tell
  // which of the two was taken.
  const TrashOutcome out = trash.From(*w, tree.Path("w"))->Move("x.bak");

  ASSERT_TRUE(out.Moved());
  EXPECT_EQ(FileBytes(Trash("files/x.bak")), "inside");
  EXPECT_EQ(FileBytes(tree.Path("outside/x.bak")), "outside");
  // The record names where the file really was, not the path it was given.
  EXPECT_EQ(out.file.originalPath, tree.Path("moved/x.bak"));
  EXPECT_EQ(
      Record(Trash("info/x.bak.trashinfo")),
      "[Trash Info]\nPath=" + EncodeTrashPath(tree.Path("moved/x.bak")) + "\nDeletionDate=D\n");
}

TEST_F(FreedesktopTrashTest, names_already_in_the_trash_cost_one_more_try_and_nothing_is_replaced) {
  // An earlier run's x.bak, and a y.bak in files/ whose record was lost.
  tree.File("data/Trash/files/x.bak", "earlier");
  // This x.bak is taken in both files/ and info/, while y.bak is taken in files/ only. The second
  // is the harder case, since its record name looks free.
  tree.File("data/Trash/info/x.bak.trashinfo", "[Trash Info]\nPath=/earlier/x.bak\n");
  tree.File("data/Trash/files/y.bak", "orphan");
  for (const char* folder : {"w", "w/a", "w/b"}) {
    // The content is the name of the source folder, so comparing the bytes later shows which file
    // each trash name and record belong to.
    tree.File(std::string(folder) + "/x.bak", folder);
    tree.File(std::string(folder) + "/y.bak", folder);
  }
  FreedesktopTrash trash(Home());
  std::set<std::string> names;
  for (const char* folder : {"w", "w/a", "w/b"}) {
    SCOPED_TRACE(folder);
    auto handle = PosixFolderHandle::Open(tree.Path(folder));
    ASSERT_TRUE(handle);
    auto from = trash.From(*handle, tree.Path(folder));
    for (const char* name : {"x.bak", "y.bak"}) {
      const TrashOutcome out = from->Move(name);
      ASSERT_TRUE(out.Moved()) << name;
      // Six moves of two names from three folders must end in six different trash names.
      EXPECT_TRUE(names.insert(out.file.trashName).second);
      EXPECT_EQ(out.file.trashName.substr(out.file.trashName.size() - 4), ".bak");
      // Each record sits beside its own file.
      EXPECT_EQ(FileBytes(Trash("files/" + out.file.trashName)), folder);
      EXPECT_EQ(
          Record(Trash("info/" + out.file.trashName + ".trashinfo")),
          "[Trash Info]\nPath=" + EncodeTrashPath(tree.Path(std::string(folder) + "/" + name)) +
              "\nDeletionDate=D\n");
    }
  }
  EXPECT_EQ(FileBytes(Trash("files/x.bak")), "earlier");
  EXPECT_EQ(FileBytes(Trash("files/y.bak")), "orphan");
  // A record left under this name would give the orphan a place of origin that belongs to another
  // file.
  EXPECT_FALSE(tree.Exists("data/Trash/info/y.bak.trashinfo"));
}

// What a run killed between a record and its file leaves (TrashCrashTest
// makes it by killing real processes), set up by hand: a mark no process
// holds, and records of ours (the sticky bit) without their file.
TEST_F(FreedesktopTrashTest, the_next_run_clears_the_records_a_killed_run_left_and_no_others) {
  // The mode is set by chmod after the file exists, so the umask has no part in it and the sticky
  // bit is really there.
  const auto record = [&](const std::string& name, mode_t mode, const std::string& text) {
    tree.File("data/Trash/info/" + name + ".trashinfo", text);
    chmod(Trash("info/" + name + ".trashinfo").c_str(), mode);
  };
  const std::string full = "[Trash Info]\nPath=/w/x.bak\nDeletionDate=2026-12-20T10:00:00\n";
  // Nothing in this test locks this file, which is what makes it the mark of a run that is dead.
  const std::string deadMark = "data/Trash/.baksweep-run-00000000deadbeef";
  tree.File("w/first.bak", "first");
  tree.File("w/second.bak", "second");
  tree.File("w/third.bak", "third");
  auto w = PosixFolderHandle::Open(tree.Path("w"));
  ASSERT_TRUE(w);
  const auto Records = [&] {
    std::set<std::string> names;
    // Skips the entry of the folder itself and cuts the ten characters of ".trashinfo", leaving
    // the names of the trashed files.
    for (const auto& [entry, kind] : TreeSnapshot(Trash("info")))
      if (entry != ".") names.insert(entry.substr(0, entry.size() - 10));
    return names;
  };

  tree.File(deadMark, "");
  record("never.bak", 01600, full);  // killed before the file moved
  record("empty.bak", 01600, "");    // killed before the record was written
  record("moved.bak", 01600, full);  // killed after: its file is there
  tree.File("data/Trash/files/moved.bak", "moved");
  record("theirs.bak", 0600, full);  // another program's, without its file
  record("blank.bak", 0600, "");     // another program's, empty
  {
    // While another process of ours works on the trash (its mark held, as
    // the lock here holds it), nothing is cleared: its record of the moment
    // may look like a killed run's.
    const std::string liveMark = "data/Trash/.baksweep-run-0000000000a11fe0";
    tree.File(liveMark, "");
    const int held = open(tree.Path(liveMark).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An flock lock belongs to the open file description, not to the process. It therefore also
    // stands against a descriptor opened separately by the trash object below, in this same
    // process.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    {
      // Lives in a block of its own, so that this run is over before the records are checked.
      FreedesktopTrash next(Home());
      ASSERT_TRUE(next.From(*w, tree.Path("w"))->Move("first.bak").Moved());
      ASSERT_TRUE(next.From(*w, tree.Path("w"))->Move("second.bak").Moved());
    }
    // The five records set up before are all still there, beside those of the two files just
    // moved, and the dead mark has stayed too.
    EXPECT_EQ(Records(), (std::set<std::string>{"blank.bak", "empty.bak", "first.bak", "moved.bak",
                                                "never.bak", "second.bak", "theirs.bak"}));
    EXPECT_TRUE(tree.Exists(deadMark));
    // That run ends as runs do: its mark goes.
    ASSERT_EQ(unlink(tree.Path(liveMark).c_str()), 0);
    // Closing gives up the lock. The mark was removed first, so at no moment does it lie there
    // unlocked, as a killed run's would.
    close(held);
  }
  // Past the clock's tick: the records are older than the next run's mark.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  {
    // The same kind of run as before, but now no other mark is held, so the clearing may take
    // place.
    FreedesktopTrash alone(Home());
    ASSERT_TRUE(alone.From(*w, tree.Path("w"))->Move("third.bak").Moved());
  }

  // Only never.bak and empty.bak are gone: they carry the sticky bit and have no file. The record
  // of moved.bak stays because its file is there, and theirs.bak and blank.bak stay because they
  // lack the bit, even though neither has a file.
  EXPECT_EQ(Records(), (std::set<std::string>{"blank.bak", "first.bak", "moved.bak", "second.bak",
                                              "theirs.bak", "third.bak"}));
  EXPECT_FALSE(tree.Exists(deadMark)) << "the dead run's mark goes too";
  // Looks through the whole tree, so it covers the marks of both runs above as well as the two set
  // up by hand.
  for (const std::string& entry : tree.Listing())
    EXPECT_EQ(entry.find(".baksweep-run-"), std::string::npos) << "no mark outlives its run";
}

TEST_F(FreedesktopTrashTest, a_home_trash_that_cannot_be_made_takes_nothing) {
  struct Case {
    const char* name;
    const char* plainFile;  // put where a folder of the trash belongs
  };
  // In the second and third rows data/Trash is a proper folder and only one folder inside it is
  // blocked, so both have to be usable before a file may go.
  const Case cases[] = {
      {"the trash is a file", "data/Trash"},
      {"its info folder is a file", "data/Trash/info"},
      {"its files folder is a file", "data/Trash/files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.File(c.plainFile, "not a folder");
    tree.File("w/x.bak", "stays");
    const auto before = TreeSnapshot(tree.Path("w"));
    FreedesktopTrash trash(Home());
    auto w = PosixFolderHandle::Open(tree.Path("w"));
    ASSERT_TRUE(w);
    EXPECT_EQ(trash.From(*w, tree.Path("w"))->Move("x.bak").reason, StayReason::kNoTrash);
    // The file must still be in place after the refusal, with nothing added beside it.
    EXPECT_EQ(TreeSnapshot(tree.Path("w")), before);
    EXPECT_FALSE(tree.Exists("data/Trash/info/x.bak.trashinfo"));
    // Cleared for the next row, which needs a folder at data/Trash where the first one has put a
    // file.
    TempTree::RemoveAll(tree.Path("data"));
    TempTree::RemoveAll(tree.Path("w"));
  }
}

// Another mount than the home trash's: a trash at its top, as the rules for
// $topdir/.Trash and $topdir/.Trash-$uid say.
TEST_F(FreedesktopTrashTest, another_mount_uses_the_trash_at_its_top) {
  const std::string uid = std::to_string(geteuid());
  struct Case {
    const char* name;
    std::function<void(const std::string& top)> setUp;
    // An empty text marks a row that expects a refusal; refusal is looked at only then.
    std::string trashFolder;  // below the top; empty: refused
    StayReason refusal = StayReason::kNone;
  };
  const Case cases[] = {
      {"nothing there yet", [](const std::string&) {}, ".Trash-" + uid},
      {"a shared .Trash with the sticky bit",
       [](const std::string& top) {
         mkdir((top + "/.Trash").c_str(), 01777);
         // The umask may take bits away from the mode given to mkdir, so chmod sets it exactly.
         // With a umask of 022, for example, 01777 would lose the write bits of group and others.
         chmod((top + "/.Trash").c_str(), 01777);
       },
       ".Trash/" + uid},
      {"a shared .Trash without the sticky bit",
       [](const std::string& top) {
         mkdir((top + "/.Trash").c_str(), 0777);
         // Open to everyone but without the sticky bit, so this row differs from the one before in
         // that bit alone. The shared folder is passed over and the user's own .Trash-uid is used.
         chmod((top + "/.Trash").c_str(), 0777);
       },
       ".Trash-" + uid},
      {"a shared .Trash that is a link",
       [](const std::string& top) {
         mkdir((top + "/elsewhere").c_str(), 01777);
         chmod((top + "/elsewhere").c_str(), 01777);
         // The target has the mode that the second row accepts, so being a link is the only reason
         // to pass it over. That is no refusal: the move falls back to .Trash-uid.
         symlink("elsewhere", (top + "/.Trash").c_str());
       },
       ".Trash-" + uid},
      {"our trash is a link",
       [uid](const std::string& top) {
         mkdir((top + "/elsewhere").c_str(), 0700);
         // Unlike a shared .Trash that does not qualify, a .Trash-uid that does not qualify has
         // nothing after it to fall back to, so the move is refused.
         symlink("elsewhere", (top + "/.Trash-" + uid).c_str());
       },
       "", StayReason::kTrashNotOwn},
      {"our trash belongs to someone else",
       [uid](const std::string& top) {
         mkdir((top + "/.Trash-" + uid).c_str(), 0700);
         // Giving a folder away needs privilege. Without the change of owner the trash would still
         // be ours and the row would test nothing, so the run ends here instead.
         if (chown((top + "/.Trash-" + uid).c_str(), 65534, 65534) != 0) std::abort();
       },
       "", StayReason::kTrashNotOwn},
      {"the files folder of our trash is a link",
       [uid](const std::string& top) {
         mkdir((top + "/.Trash-" + uid).c_str(), 0700);
         mkdir((top + "/elsewhere").c_str(), 0700);
         // The target counts from inside .Trash-uid, so ../elsewhere is the folder made at the top
         // of the disk. The trash folder itself is a real one here; only the folder within it is a
         // link.
         symlink("../elsewhere", (top + "/.Trash-" + uid + "/files").c_str());
       },
       "", StayReason::kTrashNotOwn},
      {"a plain file where our trash belongs",
       [uid](const std::string& top) {
         if (FILE* f = fopen((top + "/.Trash-" + uid).c_str(), "w")) fclose(f);
       },
       "", StayReason::kNoTrash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round, so that no row finds the trash folders of the one before.
    const ScratchMount disk(tree.Path("disk"), ScratchMount::Kind::Ext4);
    // Skipping leaves the whole test, not just this row.
    if (!disk.Mounted()) GTEST_SKIP() << "no second file system to test with: " << disk.Why();
    c.setUp(disk.Path());
    tree.File("disk/sub/x.bak", "on the disk");
    // Taken after the row's own preparations, so a difference later can only come from the
    // attempted move.
    const auto before = TreeSnapshot(disk.Path());
    FreedesktopTrash trash(Home());
    auto sub = PosixFolderHandle::Open(tree.Path("disk/sub"));
    ASSERT_TRUE(sub);

    const TrashOutcome out = trash.From(*sub, tree.Path("disk/sub"))->Move("x.bak");

    if (c.trashFolder.empty()) {
      EXPECT_EQ(out.reason, c.refusal);
      EXPECT_EQ(TreeSnapshot(disk.Path()), before) << "nothing made, nothing moved";
    } else {
      ASSERT_TRUE(out.Moved());
      const std::string folder = disk.Path() + "/" + c.trashFolder;
      EXPECT_EQ(out.file.trashFolder, folder);
      // The user's folder is private even when it lies in a shared .Trash that everyone may write
      // to.
      EXPECT_EQ(ModeOf(folder), "448");
      EXPECT_EQ(FileBytes(folder + "/files/x.bak"), "on the disk");
      // Relative to the top, so the record holds wherever the disk is mounted.
      EXPECT_EQ(Record(folder + "/info/x.bak.trashinfo"),
                "[Trash Info]\nPath=sub/x.bak\nDeletionDate=D\n");
    }
    // Checked for refused rows too: a file that has no usable trash on its own disk stays there
    // and is not carried to another one.
    EXPECT_FALSE(tree.Exists("data/Trash/files/x.bak")) << "never the home trash";
  }
}

TEST_F(FreedesktopTrashTest, a_file_system_kept_in_memory_has_no_trash) {
  const ScratchMount memory(tree.Path("memory"), ScratchMount::Kind::Tmpfs);
  if (!memory.Mounted()) GTEST_SKIP() << "no tmpfs to test with: " << memory.Why();
  tree.File("memory/x.bak", "stays");
  {
    // Ends with its block, before the listing is taken, so the mark of this run is no longer in
    // it.
    FreedesktopTrash trash(Home());
    auto folder = PosixFolderHandle::Open(memory.Path());
    ASSERT_TRUE(folder);
    EXPECT_EQ(trash.From(*folder, memory.Path())->Move("x.bak").reason, StayReason::kNoTrash);
  }
  // The home trash has been made but is empty, and nothing was added at the top of the mount: the
  // refusal left the file where it was and no record behind.
  EXPECT_EQ(tree.Listing(),
            (std::vector<std::string>{"data/", "data/Trash/", "data/Trash/files/",
                                      "data/Trash/info/", "memory/", "memory/x.bak"}));
}

}  // namespace
