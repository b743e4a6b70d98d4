// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/files/PosixFileSystem.h"
#include "support/TempTree.h"
#include "util/CommonUtil.h"

namespace {

// The real file system with the program in a test's folder, and a write that
// a test can make fail.
class FolderFileSystem : public PosixFileSystem {
 public:
  std::string ProgramFolder() const override { return programFolder; }
  // With failReplace set, the && stops before the real write, so the disk is not touched at all.
  bool ReplaceFile(const std::string& path, const std::string& bytes) override {
    return !failReplace && PosixFileSystem::ReplaceFile(path, bytes);
  }
  std::string programFolder;
  bool failReplace = false;
};

// Each test gets its own temporary folder, which SetUp makes the program folder. A test may point
// fs.programFolder elsewhere before its first call.
class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override { fs.programFolder = tree.Root(); }
  TempTree tree;
  FolderFileSystem fs;
};

TEST_F(TextFileTest, a_bare_name_is_taken_in_the_program_folder_and_given_back_whole) {
  std::string path = "list.txt";
  // The path is passed in and out: the call replaces the bare name with the full path it used. The
  // four half-width characters take one byte each on disk, and the CR LF is added by the write.
  ASSERT_TRUE(WriteTextFile(fs, path, QStringLiteral("ﾊﾞｯｸ\tTrue")));
  EXPECT_EQ(path, tree.Path("list.txt"));
  EXPECT_EQ(FileBytes(path), "\xCA\xDE\xAF\xB8\tTrue\r\n") << "the text and one CR LF";

  std::string readPath = "list.txt";
  QString text;
  ASSERT_TRUE(ReadTextFile(fs, readPath, text));
  EXPECT_EQ(readPath, tree.Path("list.txt"));
  // The line end comes back as part of the text, so what is read is longer by CR LF than what was
  // written.
  EXPECT_EQ(text, QStringLiteral("ﾊﾞｯｸ\tTrue\r\n"));

  // A path with a separator is taken as it is.
  std::string full = tree.Path("sub/../list.txt");
  // The folder must exist, as the system looks up "sub" before it follows the ".." behind it.
  TempTree::MakeDirs(tree.Path("sub"));
  ASSERT_TRUE(ReadTextFile(fs, full, text));
  EXPECT_EQ(full, tree.Path("sub/../list.txt"));
}

TEST_F(TextFileTest, a_root_program_folder_gets_no_second_separator) {
  // Joining with a separator regardless would give "//no-such-list-file.lst". The read fails for
  // want of the file, yet the path is still filled in.
  fs.programFolder = "/";
  std::string path = "no-such-list-file.lst";
  QString text = "kept";
  EXPECT_FALSE(ReadTextFile(fs, path, text));
  EXPECT_EQ(path, "/no-such-list-file.lst");
}

TEST_F(TextFileTest, reading_what_is_no_ordinary_file_fails_and_keeps_the_text) {
  tree.Folder("folder");
  tree.File(".hidden", "bak\tTrue\r\n");
  // The hidden file exists and holds a well-formed line, so it is its kind that makes the read
  // fail, not its content.
  for (const std::string name : {"missing", "folder", ".hidden"}) {
    std::string path = tree.Path(name);
    QString text = QStringLiteral("as passed");
    EXPECT_FALSE(ReadTextFile(fs, path, text)) << name;
    EXPECT_EQ(text, QStringLiteral("as passed")) << name;
  }
}

TEST_F(TextFileTest, a_write_that_fails_leaves_the_old_file_whole) {
  std::string path = tree.Path("bak.lst");
  tree.File("bak.lst", "old\tTrue\r\n\r\n");
  fs.failReplace = true;
  EXPECT_FALSE(WriteTextFile(fs, path, QStringLiteral("new\tTrue\r\n")));
  EXPECT_EQ(FileBytes(path), "old\tTrue\r\n\r\n");
  // Writes work again from here, so the next refusal can come only from the text itself.
  fs.failReplace = false;
  EXPECT_FALSE(WriteTextFile(fs, path, QStringLiteral("ü\tTrue\r\n")))
      << "a text the code page cannot hold is not written at all";
  EXPECT_EQ(FileBytes(path), "old\tTrue\r\n\r\n");
  // Neither failure left a second file beside the old one.
  EXPECT_EQ(tree.Listing(), (std::vector<std::string>{"bak.lst"}));
}

TEST_F(TextFileTest, replacing_leaves_no_temporary_file_and_a_new_file_follows_the_umask) {
  PosixFileSystem real;
  const std::string path = tree.Path("new.lst");
  // The umask belongs to the whole process, so it is fixed for this one write and then put back. A
  // new file's 0666 less 022 gives the 0644 expected below.
  const mode_t old = umask(022);
  ASSERT_TRUE(real.ReplaceFile(path, "a"));
  umask(old);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // Writes zero to four letters in turn, the first time an empty file; the last round leaves
  // "bbbb".
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(real.ReplaceFile(path, std::string(i, 'b')));
  EXPECT_EQ(FileBytes(path), "bbbb");
  EXPECT_EQ(tree.Listing(), (std::vector<std::string>{"new.lst"}));
  // A missing folder makes the write fail; it is not created on the way.
  EXPECT_FALSE(real.ReplaceFile(tree.Path("no-folder/x.lst"), "a"));
}

TEST_F(TextFileTest, the_settings_folder_follows_xdg_config_home_and_falls_back_to_home) {
  const char* oldConfig = getenv("XDG_CONFIG_HOME");
  // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
  // After that oldConfig only tells whether the variable was set.
  const std::string savedConfig = oldConfig ? oldConfig : "";
  const char* oldHome = getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  PosixFileSystem real;

  setenv("HOME", "/home/u", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(real.UserConfigFolder(), "/cfg");
  setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
  EXPECT_EQ(real.UserConfigFolder(), "/home/u/.config") << "a relative one is ignored";
  setenv("XDG_CONFIG_HOME", "", 1);
  // An empty value counts as unset, and both fall back to .config under HOME.
  EXPECT_EQ(real.UserConfigFolder(), "/home/u/.config");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(real.UserConfigFolder(), "/home/u/.config");

  setenv("HOME", savedHome.c_str(), 1);
  // If the variable was not set before, the unsetenv above has already restored that state.
  if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

TEST_F(TextFileTest, folders_are_created_with_every_missing_parent) {
  PosixFileSystem real;
  EXPECT_TRUE(real.CreateFolders(tree.Path("a/b/c")));
  EXPECT_TRUE(real.IsFolder(tree.Path("a/b/c")));
  // Creating a folder that is already there succeeds, also with a separator at the end.
  EXPECT_TRUE(real.CreateFolders(tree.Path("a/b/c/")));
  EXPECT_TRUE(real.IsWritableFolder(tree.Path("a/b/c")));
  EXPECT_FALSE(real.IsWritableFolder(tree.Path("missing")));
  tree.File("file", "x");
  // An ordinary file stands where a parent folder would be needed, so nothing can be created below
  // it.
  EXPECT_FALSE(real.CreateFolders(tree.Path("file/sub")));
  EXPECT_FALSE(real.IsWritableFolder(tree.Path("file")));
}

}  // namespace
