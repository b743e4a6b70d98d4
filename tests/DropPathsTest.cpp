// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>

#include <unistd.h>

#include "platform/files/DropPaths.h"

// Checks how dropped or pasted data becomes a list of local paths. PathsFromUriList takes the raw
// bytes of a URI list, while DroppedPaths and PastedPaths take a QMimeData; only the pasting is
// shown to fall back to plain text. Paths are byte strings, so a name that is not UTF-8 comes
// through unchanged.
TEST(DropPaths, decodes_file_urls_of_a_uri_list_to_bytes) {
  const std::string list =
      "# a comment line\r\n"
      "file:///home/u/a%20b\r\n"
      "file://localhost/home/u/%E6%97%A5\r\n"
      "file:///home/u/bad%FFname\r\n"  // not UTF-8: the byte arrives as it is
      "http://example.invalid/x\r\n"
      "file://otherhost/x\r\n"
      "file:/single-slash\r\n"
      "file:///home/u/w%00/x\r\n"  // a NUL would cut the path short: not a path
      "file:relative\r\n"
      "file:///last-without-newline";
  // Of the ten lines five give a path, in list order. The comment, the http URL, the other host,
  // the NUL and the relative URL are passed over without ending the reading.
  const std::vector<std::string> expected = {"/home/u/a b", "/home/u/\xE6\x97\xA5",
                                             "/home/u/bad\xFFname", "/single-slash",
                                             "/last-without-newline"};
  EXPECT_EQ(PathsFromUriList(list), expected);
}

TEST(DropPaths, text_or_remote_urls_carry_no_local_path) {
  QMimeData text;
  text.setText(QStringLiteral("/home/u/not-a-url"));
  EXPECT_TRUE(DroppedPaths(text).empty());

  QMimeData remote;
  remote.setUrls({QUrl(QStringLiteral("https://example.invalid/a.bak"))});
  EXPECT_TRUE(DroppedPaths(remote).empty());
}

TEST(DropPaths, a_file_url_naming_this_host_is_local) {
  char host[256] = {};
  // The size passed is one less than the buffer, so the last byte stays zero and the name ends
  // even if it were cut short without its NUL.
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(PathsFromUriList("file://" + std::string(host) + "/x/y\r\n"),
            std::vector<std::string>{"/x/y"});
}

TEST(DropPaths, a_paste_takes_the_uri_list_or_else_one_absolute_path_or_file_url_a_line) {
  struct Case {
    const char* name;
    const char* uriList;  // nullptr: none on the clipboard
    std::string text;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"the uri-list before the text", "file:///from/list\r\n", "/from/text", {"/from/list"}},
      {"a uri-list of remote URLs gives way to the text",
       "sftp://host/x\r\n",
       "/from/text",
       {"/from/text"}},
      {"lines in order, CR LF or LF, blank lines left out",
       nullptr,
       "/a\r\n\r\nfile:///b%20c\n/d\n",
       {"/a", "/b c", "/d"}},
      {"a name that is not UTF-8 as a file URL",
       nullptr,
       "file:///x/bad%FFname",
       {"/x/bad\xFFname"}},
      {"relative paths, blanks before a path and web addresses are no paths",
       nullptr,
       "w\n  /x\nhttps://example.invalid/y\n~/z",
       {}},
      {"nothing", nullptr, "", {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    QMimeData data;
    // The list is set as raw bytes, not through setUrls, so PastedPaths has to cope with the CR LF
    // lines itself.
    if (t.uriList) data.setData(QStringLiteral("text/uri-list"), t.uriList);
    if (!t.text.empty()) data.setText(QString::fromStdString(t.text));
    EXPECT_EQ(PastedPaths(data), t.paths);
  }
}
