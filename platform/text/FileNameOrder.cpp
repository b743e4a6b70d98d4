// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/FileNameOrder.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/MergeInPieces.h"

// ICU's collator is used directly rather than through QCollator: with one
// buffer for all the sort keys and their first bytes kept beside each name,
// a folder of 200,000 names sorts in well under half the time that
// QCollator's key objects took (see docs/performance.md). QCollator would
// also ignore the numeric order under the C locale.

namespace {

// The user's language; the common collation for a system without one.
std::string CollationLocale() {
  const QLocale system;
  return system.language() == QLocale::C ? std::string() : system.name().toStdString();
}

struct Keyed {
  std::uint64_t head;  // the key's first eight bytes, big-endian
  std::size_t key;     // where the key starts in the buffer
  std::size_t name;    // the index of the name
};

std::uint64_t Head(const std::uint8_t* key, std::size_t length) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i) head = head << 8 | (i < length ? key[i] : 0);
  return head;
}

// The name as the list shows it, each bad byte sequence a replacement
// character, into a buffer kept from name to name: a string of its own for
// each name cost as much again as its collation key.
int32_t ToUtf16(const std::string& name, std::vector<UChar>& out) {
  // A UTF-8 name never needs more UTF-16 units than it has bytes.
  if (out.size() < name.size()) out.resize(name.size());
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, name.data(),
                       static_cast<int32_t>(name.size()), 0xFFFD, nullptr, &status);
  return U_SUCCESS(status) ? length : 0;
}

// One sort key per name, computed once, in one buffer: a comparison is then
// a comparison of bytes, mostly of the eight kept beside the name.
struct SortKeys {
  std::vector<std::uint8_t> bytes;
  std::vector<Keyed> keyed;
};

SortKeys KeysOf(const UCollator* collator, const std::vector<std::string>& names,
                const std::function<void()>& pause) {
  SortKeys keys;
  keys.keyed.reserve(names.size());
  std::vector<std::uint8_t> scratch(256);
  std::vector<UChar> text(256);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int32_t length = ToUtf16(names[i], text);
    const UChar* chars = text.data();
    auto size = ucol_getSortKey(collator, chars, length, scratch.data(),
                                static_cast<int32_t>(scratch.size()));
    if (static_cast<std::size_t>(size) > scratch.size()) {
      scratch.resize(static_cast<std::size_t>(size));
      size = ucol_getSortKey(collator, chars, length, scratch.data(), size);
    }
    // The key ends with a zero byte, the only one it holds.
    const auto keyLength = static_cast<std::size_t>(size);
    keys.keyed.push_back({Head(scratch.data(), keyLength), keys.bytes.size(), i});
    keys.bytes.insert(keys.bytes.end(), scratch.begin(),
                      scratch.begin() + static_cast<std::ptrdiff_t>(keyLength));
    if (i % 4096 == 4095) pause();
  }
  return keys;
}

// Sorted in pieces, and the pieces merged two at a time: the same order and
// the same work as one sort, in steps a caller can pause between.
template <typename Before>
void SortInPieces(std::vector<Keyed>& keyed, const Before& before,
                  const std::function<void()>& pause) {
  constexpr std::size_t kPiece = 1 << 15;
  const std::size_t count = keyed.size();
  const auto at = [&](std::size_t i) { return keyed.begin() + static_cast<std::ptrdiff_t>(i); };
  for (std::size_t from = 0; from < count; from += kPiece) {
    std::sort(at(from), at(std::min(from + kPiece, count)), before);
    pause();
  }
  for (std::size_t width = kPiece; width < count; width *= 2) {
    for (std::size_t from = 0; from + width < count; from += 2 * width) {
      MergeInPieces(keyed, from, from + width, std::min(from + 2 * width, count), before, pause);
      pause();
    }
  }
}

// The names in the order of `keyed`.
std::vector<std::string> InOrderOf(std::vector<std::string>& names, const std::vector<Keyed>& keyed,
                                   const std::function<void()>& pause) {
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Keyed& k : keyed) {
    sorted.push_back(std::move(names[k.name]));
    if (sorted.size() % 4096 == 0) pause();
  }
  return sorted;
}

}  // namespace

FileNameOrder::FileNameOrder() {
  UErrorCode status = U_ZERO_ERROR;
  collator_.adoptInstead(ucol_open(CollationLocale().c_str(), &status));
  if (U_FAILURE(status)) {
    collator_.adoptInstead(nullptr);
    return;
  }
  ucol_setAttribute(collator_.getAlias(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
}

FileNameOrder::~FileNameOrder() = default;

void FileNameOrder::Sort(std::vector<std::string>& names,
                         const std::function<void()>& between) const {
  const std::function<void()> pause = [&] {
    if (between) between();
  };
  if (names.size() < 2) return;
  if (collator_.isNull()) {
    std::sort(names.begin(), names.end());
    return;
  }
  SortKeys keys = KeysOf(collator_.getAlias(), names, pause);
  const auto* base = reinterpret_cast<const char*>(keys.bytes.data());
  const auto before = [&](const Keyed& a, const Keyed& b) {
    if (a.head != b.head) return a.head < b.head;
    const int byKey = std::strcmp(base + a.key, base + b.key);
    return byKey != 0 ? byKey < 0 : names[a.name] < names[b.name];
  };
  SortInPieces(keys.keyed, before, pause);
  names = InOrderOf(names, keys.keyed, pause);
}
