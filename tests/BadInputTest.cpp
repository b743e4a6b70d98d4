// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QMimeData>
#include <QUrl>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/RemoveTree.h"
#include "support/ScratchFolder.h"
#include "support/TempTree.h"
#include "support/Trash.h"

// Input a person or another program may hand the run: names that are not
// UTF-8 or hold a line break or begin with "-", names of 255 bytes, paths
// near and past the length limit, very many files and folders, very deep
// trees. Each is cleaned as any other or refused, and nothing crashes.

namespace {

using Names = std::vector<std::string>;

// The original paths that the trash records, decoded from the Path= lines of
// its .trashinfo files.
std::multiset<std::string> TrashedOrigins() {
  std::multiset<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(TrashFolder() + "/info", ec)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("Path=", 0) == 0)
        out.insert(QByteArray::fromPercentEncoding(QByteArray::fromStdString(line.substr(5)))
                       .toStdString());
  }
  return out;
}

void EmptyTrash() {
  RemoveTree(TrashFolder());
  TempTree::MakeDirs(TrashFolder());
}

class BadInputTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    SetList({{"bak", true}});
    EmptyTrash();
  }
  // A drop of a path as raw bytes: a file manager percent-encodes every byte.
  bool DropBytes(const std::string& path) {
    auto* data = new QMimeData;
    std::string uri = "file://";
    for (const unsigned char byte : path) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      uri += byte == '/' || std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : escaped;
    }
    data->setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uri + "\r\n"));
    return DropData(data);
  }

  TempTree tree;
};

const std::string k255(251, 'n');  // with ".bak", a name of 255 bytes

TEST_F(BadInputTest, odd_names_of_files_and_folders_are_cleaned_like_any_other) {
  // Matching names, as files in the dropped folder and in folders of odd
  // names below it.
  const Names matching = {
      "\xff\xfe.bak",          // not UTF-8
      "\x83\x65\x83\x58.bak",  // code page 932 bytes, not UTF-8
      "line\nbreak.bak",
      "-rf.bak",
      "--.bak",
      "-",
      " lead.bak",
      "tab\t.bak",
      "back\\slash.bak",
      "quote\".bak",
      "star*.bak",
      "q?.bak",
      "[a].bak",
      "50%.bak",
      "%ff.bak",
      "ü.bak",
      "\xe2\x80\x8e.bak",  // a direction mark
      k255 + ".bak",
  };
  const Names kept = {"trail.bak ", "bak", ".bak", "x.bak\n", "-n", "\xff"};
  const Names folders = {"", "\xff\xfe dir", "new\nline", "-rf", k255 + "dir", "back\\slash"};
  for (const bool trash : {false, true}) {
    SCOPED_TRACE(trash ? "trash" : "delete");
    std::multiset<std::string> expectTrashed;
    Names expectLeft = {"w/"};
    for (const auto& folder : folders) {
      const std::string base = folder.empty() ? "w/" : "w/" + folder + "/";
      if (!folder.empty()) expectLeft.push_back(base);
      for (const auto& name : matching) {
        if (name == "-") continue;  // no extension: kept below
        tree.File(base + name);
        // A name too long for a record of its own (255 bytes and
        // ".trashinfo") goes under a shorter one, recorded by its own bytes.
        if (trash) {
          expectTrashed.insert(tree.Path(base + name));
        }
      }
      for (const auto& name : kept) {
        tree.File(base + name);
        expectLeft.push_back(base + name);
      }
      tree.File(base + "-");
      expectLeft.push_back(base + "-");
    }
    ChooseMode(trash);

    ASSERT_TRUE(Drop({tree.Path("w")}));

    std::sort(expectLeft.begin(), expectLeft.end());
    EXPECT_EQ(tree.Listing(), expectLeft);
    if (trash) {
      EXPECT_EQ(TrashedOrigins(), expectTrashed) << "each recorded under its own bytes";
    }
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
    TempTree::RemoveAll(tree.Path("w"));
    EmptyTrash();
  }
}

TEST_F(BadInputTest, a_dropped_folder_of_an_odd_name_is_cleaned_in_both_scopes) {
  for (const std::string name : {"\xff\xfe", "new\nline", "-rf", "--", k255.c_str()}) {
    for (const bool folderOnly : {true, false}) {
      tree.File(name + "/a.bak");
      tree.File(name + "/sub/b.bak");
      tree.File("beside.bak");
      ChooseMode(/*trash=*/false, folderOnly);
      ASSERT_TRUE(DropBytes(tree.Path(name)));
      SCOPED_TRACE(::testing::PrintToString(name) + (folderOnly ? " folder only" : " tree"));
      EXPECT_FALSE(tree.Exists(name + "/a.bak"));
      EXPECT_EQ(tree.Exists(name + "/sub/b.bak"), folderOnly);
      EXPECT_TRUE(tree.Exists("beside.bak"));
      EXPECT_TRUE(boxes.shown.empty());
      TempTree::RemoveAll(tree.Path(name));
    }
  }
}

// The folder at `relative` below `root`, reached (and made, when `make` is
// set) one name at a time, as no single path may name folders this deep.
// Returns its descriptor, or -1.
int OpenDeep(const std::string& root, const std::string& relative, bool make) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (std::size_t at = 0; fd >= 0 && at < relative.size();) {
    std::size_t end = relative.find('/', at);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(at, end - at);
    if (make) mkdirat(fd, part.c_str(), 0755);
    const int next = openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
    at = end + 1;
  }
  return fd;
}

void MakeFileDeep(const std::string& root, const std::string& relative, const std::string& name) {
  const int fd = OpenDeep(root, relative, /*make=*/true);
  ASSERT_GE(fd, 0);
  close(openat(fd, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  close(fd);
}

bool ExistsDeep(const std::string& root, const std::string& relative, const std::string& name) {
  const int fd = OpenDeep(root, relative, /*make=*/false);
  struct stat st;
  const bool found = fd >= 0 && fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (fd >= 0) close(fd);
  return found;
}

TEST_F(BadInputTest, paths_up_to_the_length_limit_are_cleaned_and_longer_ones_refused) {
  for (const bool trash : {false, true}) {
    SCOPED_TRACE(trash ? "trash" : "delete");
    const std::string root = tree.Path("w");
    TempTree::MakeDirs(root);
    // Folders of 200-byte names down to a folder whose files' full paths
    // are just below PATH_MAX, and one folder further, past it. The last
    // name takes what is left, at most 201 bytes: within NAME_MAX wherever
    // the checkout lies.
    std::string near;
    while (root.size() + near.size() + 201 + 8 < PATH_MAX) near += "/" + std::string(200, 'd');
    near = near.substr(1);
    near += "/" + std::string(PATH_MAX - 1 - root.size() - near.size() - 2 - 6, 'e');
    const std::string past = near + "/" + std::string(100, 'p');
    const std::string above = near.substr(0, near.rfind('/'));
    MakeFileDeep(root, above, "top.bak");
    MakeFileDeep(root, near, "x.bak");
    MakeFileDeep(root, past, "y.bak");
    const std::size_t nearLength = root.size() + 1 + near.size() + 1 + 5;  // ".../x.bak"
    ASSERT_EQ(nearLength, static_cast<std::size_t>(PATH_MAX) - 1);
    ASSERT_GT(root.size() + 1 + past.size(), static_cast<std::size_t>(PATH_MAX));
    ChooseMode(trash);

    ASSERT_TRUE(Drop({root}));

    EXPECT_FALSE(ExistsDeep(root, above, "top.bak"));
    EXPECT_FALSE(ExistsDeep(root, near, "x.bak")) << "a full path of " << nearLength << " bytes";
    EXPECT_TRUE(ExistsDeep(root, past, "y.bak")) << "no path can name it, so no listing finds it";
    EXPECT_TRUE(boxes.shown.empty());
    ExpectIdle();
    RemoveTree(root);
  }
}

TEST_F(BadInputTest, a_chain_of_a_thousand_nested_folders_is_cleaned_to_its_end) {
  for (const bool trash : {false, true}) {
    SCOPED_TRACE(trash ? "trash" : "delete");
    const std::string root = tree.Path("w");
    TempTree::MakeDirs(root);
    std::string relative;
    for (int level = 0; level < 1000; ++level) {
      relative += (relative.empty() ? "" : "/") + std::string("d");
      TempTree::MakeDirs(root + "/" + relative);
      std::ofstream(root + "/" + relative + "/x.bak") << 'x';
    }
    std::ofstream(root + "/" + relative + "/keep.txt") << 'x';
    ChooseMode(trash);

    ASSERT_TRUE(Drop({root}));

    ASSERT_NE(session->Run().tree(), nullptr);
    EXPECT_EQ(session->Run().tree()->folders.ListCount(), 1001u);
    std::size_t left = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it)
      if (it->path().filename() == "x.bak") ++left;
    EXPECT_EQ(left, 0u);
    EXPECT_TRUE(tree.Exists("w/" + relative + "/keep.txt"));
    ExpectIdle();
    RemoveTree(root);
  }
}

TEST_F(BadInputTest, a_hundred_thousand_files_in_one_folder_are_all_cleaned) {
  constexpr int kFiles = 100000;
  const ScratchFolder scratch;
  const std::string flat = scratch.Path("flat");
  TempTree::MakeDirs(flat);
  for (int i = 0; i < kFiles; ++i)
    close(open((flat + "/f" + std::to_string(i) + ".bak").c_str(), O_WRONLY | O_CREAT, 0644));
  close(open((flat + "/keep.txt").c_str(), O_WRONLY | O_CREAT, 0644));
  ChooseMode(/*trash=*/false, /*folderOnly=*/true);

  ASSERT_TRUE(Drop({flat}));

  EXPECT_EQ(c().File1->ListCount(), static_cast<std::size_t>(kFiles));
  Names left;
  for (const auto& e : std::filesystem::directory_iterator(flat))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, (Names{"keep.txt"}));
  ExpectIdle();
}

TEST_F(BadInputTest, fifty_thousand_folders_are_all_cleaned) {
  constexpr int kFolders = 50000;
  const ScratchFolder scratch;
  const std::string wide = scratch.Path("wide");
  // Two levels, so that both a wide level and many levels' worth of entries
  // go through the sorted list.
  for (int g = 0; g < 100; ++g) TempTree::MakeDirs(wide + "/g" + std::to_string(g));
  for (int i = 0; i < kFolders; ++i) {
    const std::string folder = wide + "/g" + std::to_string(i / 500) + "/d" + std::to_string(i);
    mkdir(folder.c_str(), 0755);
    if (i % 97 == 0) close(open((folder + "/x.bak").c_str(), O_WRONLY | O_CREAT, 0644));
  }
  close(open((wide + "/g99/d49999/last.bak").c_str(), O_WRONLY | O_CREAT, 0644));
  ChooseMode(/*trash=*/false);

  ASSERT_TRUE(Drop({wide}));

  // The dropped folder, 100 group folders and the folders in them.
  EXPECT_EQ(session->Run().tree()->folders.ListCount(), static_cast<std::size_t>(kFolders + 101));
  std::size_t left = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(wide);
       it != std::filesystem::recursive_directory_iterator(); ++it)
    if (it->path().extension() == ".bak") ++left;
  EXPECT_EQ(left, 0u);
  ExpectIdle();
}

}  // namespace
