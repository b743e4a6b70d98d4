// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/ErrorOutput.h"

#include <sys/ioctl.h>
#include <unicode/uchar.h>
#include <unistd.h>

#include <QList>
#include <QStringList>
#include <cerrno>
#include <string_view>

namespace {

const QString kPrefix = QStringLiteral("baksweep: ");
// Back to the start of the line, and the line cleared from there.
constexpr std::string_view kClearLine = "\r\x1b[K";

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDERR_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nobody is left to tell
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Write(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  WriteAll({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

// The columns a terminal gives the text: East Asian wide and full-width
// characters take two.
int Columns(char32_t c) {
  const auto width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

// A line longer than the terminal is wide would wrap, and the carriage
// return would no longer reach its start: it is cut to fit.
QString FitToTerminal(const QString& line) {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return line;
  const int room = size.ws_col - 1;  // the cursor stays on the line
  int used = 0;
  QString fitted;
  for (const char32_t c : line.toUcs4()) {
    used += Columns(c);
    if (used > room) break;
    fitted += QString::fromUcs4(&c, 1);
  }
  return fitted;
}

}  // namespace

ErrorOutput::ErrorOutput() : terminal_(isatty(STDERR_FILENO) == 1) {}

void ErrorOutput::Message(const QString& text) {
  const std::lock_guard<std::mutex> lock(mutex_);
  ClearProgressLocked();
  QString lines;
  for (const QString& line : text.split(u'\n')) lines += kPrefix + line + u'\n';
  Write(lines);
}

void ErrorOutput::Progress(const QString& line) {
  if (!terminal_) return;
  const QString fitted = FitToTerminal(kPrefix + line);
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fitted == shown_) return;
  Write(QString::fromLatin1(kClearLine.data(), static_cast<qsizetype>(kClearLine.size())) + fitted);
  shown_ = fitted;
}

void ErrorOutput::ClearProgress() {
  const std::lock_guard<std::mutex> lock(mutex_);
  ClearProgressLocked();
}

void ErrorOutput::WithoutProgress(const std::function<void()>& write) {
  const std::lock_guard<std::mutex> lock(mutex_);
  ClearProgressLocked();
  write();
}

void ErrorOutput::ClearProgressLocked() {
  if (shown_.isEmpty()) return;
  WriteAll(kClearLine);
  shown_.clear();
}
