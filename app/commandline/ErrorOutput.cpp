#include "app/commandline/ErrorOutput.h"

#include <unistd.h>

#include <QStringList>
#include <cerrno>
#include <string_view>

namespace {

const QString kPrefix = QStringLiteral("baksweep: ");

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDERR_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nobody is left to tell
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

void ErrorOutput::Message(const QString& text) {
  QString lines;
  for (const QString& line : text.split(u'\n')) lines += kPrefix + line + u'\n';
  const QByteArray bytes = lines.toUtf8();
  const std::lock_guard<std::mutex> lock(mutex_);
  WriteAll({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}
