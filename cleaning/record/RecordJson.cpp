// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/RecordJson.h"

#include <QByteArray>
#include <QJsonValue>
#include <charconv>
#include <cstdint>

namespace RecordJson {

// Walks the bytes one code point at a time: the lead byte gives the length and the first bits,
// each continuation byte adds six more. Empty input is valid. AppendBytes goes by the answer to
// choose between a plain string and base64.
bool IsUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    std::uint32_t code;
    // 0xC0 and 0xC1 could only begin overlong forms, so they fall to the last branch, as do a
    // stray continuation byte and 0xF5 and up.
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    // Comes before the continuation bytes are looked at, so that a sequence cut off at the end is
    // not read past the view.
    if (n - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      // For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond Unicode are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

namespace {

// Begins with a comma, so the object must already hold a member. The key goes in unescaped and
// must need no escaping.
void AppendKey(std::string& out, std::string_view key) {
  out += ",\"";
  out += key;
  out += "\":";
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : value) {
    // Where char is signed, a byte of 0x80 or above is negative and would pass for a control
    // character below.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendString(std::string& out, std::string_view key, std::string_view value) {
  AppendKey(out, key);
  AppendQuoted(out, value);
}

void AppendBytes(std::string& out, std::string_view key, std::string_view bytes) {
  if (IsUtf8(bytes)) {
    AppendString(out, key, bytes);
    return;
  }
  // fromRawData borrows the bytes without a copy, which is enough as toBase64 makes its own result
  // at once.
  const QByteArray base64 =
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
  out += ",\"";
  out += key;
  out += "_b64\":\"";
  out.append(base64.constData(), static_cast<std::size_t>(base64.size()));
  out += '"';
}

void AppendNumber(std::string& out, std::string_view key, long long value) {
  AppendKey(out, key);
  out += std::to_string(value);
}

// The order of the four numbers and the colons must stay as Identity reads them back.
void AppendIdentity(std::string& out, std::string_view key, const FileIdentity& identity) {
  AppendKey(out, key);
  out += '"';
  out += std::to_string(identity.device);
  out += ':';
  out += std::to_string(identity.inode);
  out += ':';
  out += std::to_string(identity.modifiedNs);
  out += ':';
  out += std::to_string(identity.owner);
  out += '"';
}

std::optional<std::string> String(const QJsonObject& line, const QString& key) {
  const QJsonValue value = line.value(key);
  if (!value.isString()) return std::nullopt;
  return value.toString().toStdString();
}

std::optional<std::string> Bytes(const QJsonObject& line, const QString& key) {
  // The plain key wins: if it is there but holds no string, the result is nothing and the "_b64"
  // key is not tried.
  if (line.contains(key)) return String(line, key);
  const QJsonValue value = line.value(key + QStringLiteral("_b64"));
  if (!value.isString()) return std::nullopt;
  // Strict decoding: a bad character makes the whole field count as missing instead of giving a
  // different path.
  const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return decoded.decoded.toStdString();
}

std::optional<long long> Number(const QJsonObject& line, const QString& key) {
  const QJsonValue value = line.value(key);
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // Counts and signals: whole, not negative, and within what a double holds exactly.
  if (!(number >= 0 && number <= 9007199254740992.0) ||
      number != static_cast<double>(static_cast<long long>(number)))
    return std::nullopt;
  return static_cast<long long>(number);
}

namespace {

// Takes one decimal off the front of `text` and, unless it is the last, the colon after it, so
// that calls in a row walk the fields. A number too large for T fails; after the last one nothing
// may follow.
template <typename T>
bool ParseDecimal(std::string_view& text, T& value, bool last) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr == text.data()) return false;
  if (last) return ptr == end;
  if (ptr == end || *ptr != ':') return false;
  text.remove_prefix(static_cast<std::size_t>(ptr + 1 - text.data()));
  return true;
}

}  // namespace

// "2:77:5:1000" gives device 2, inode 77, modifiedNs 5 and owner 1000; "2:77:5" fails, as the
// third number has no colon after it.
std::optional<FileIdentity> Identity(const QJsonObject& line, const QString& key) {
  const std::optional<std::string> text = String(line, key);
  if (!text) return std::nullopt;
  std::string_view rest = *text;
  FileIdentity identity;
  if (!ParseDecimal(rest, identity.device, false) || !ParseDecimal(rest, identity.inode, false) ||
      !ParseDecimal(rest, identity.modifiedNs, false) || !ParseDecimal(rest, identity.owner, true))
    return std::nullopt;
  return identity;
}

}  // namespace RecordJson
