// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <optional>
#include <string>
#include <string_view>

#include "platform/interfaces/FileIdentity.h"

// How the record writes what it cannot leave to JSON alone. A path is bytes
// and JSON strings are Unicode: a path that is valid UTF-8 is written as a
// string under its key ("path"), any other under the key with "_b64" added,
// as base64 of its bytes ("path_b64"), so that every name reads back byte for
// byte. A file's identity holds numbers beyond what a JSON number keeps
// exactly in most readers: it is a string of four decimals,
// "device:inode:mtime-ns:owner".
namespace RecordJson {

bool IsUtf8(std::string_view bytes);

// A JSON string of `value`, which must be UTF-8.
void AppendQuoted(std::string& out, std::string_view value);
// `,"key":"value"` with the value escaped; the value must be UTF-8.
void AppendString(std::string& out, std::string_view key, std::string_view value);
// A path, under `key` or `key_b64`.
void AppendBytes(std::string& out, std::string_view key, std::string_view bytes);
void AppendNumber(std::string& out, std::string_view key, long long value);
void AppendIdentity(std::string& out, std::string_view key, const FileIdentity& identity);

// The reading side: nothing when the field is missing or of the wrong kind.
std::optional<std::string> Bytes(const QJsonObject& line, const QString& key);
std::optional<std::string> String(const QJsonObject& line, const QString& key);
std::optional<long long> Number(const QJsonObject& line, const QString& key);
std::optional<FileIdentity> Identity(const QJsonObject& line, const QString& key);

}  // namespace RecordJson
