#include "platform/services/StderrMessageBoxService.h"

#include <cstdio>

int StderrMessageBoxService::Show(const QString& text, int style) {
  // A box's text may hold CR LF between its lines; a terminal line has one.
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  const QByteArray bytes = (programName_ + QStringLiteral(": ") + line + u'\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
  std::fflush(stderr);
  return (style & 0x0F) == MsgStyle::kYesNo ? MsgAnswer::kNo : MsgAnswer::kOk;
}
