// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history/ShowInFileManager.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "platform/files/PathText.h"

namespace {

// A file's URL from its bytes: a name that is not UTF-8 still reaches the
// file manager as the very name it is.
QString FileUrl(const std::string& path) {
  return QString::fromLatin1(
      "file://" + QByteArray::fromStdString(path).toPercentEncoding(QByteArrayLiteral("/")));
}

void OpenFolder(const std::string& path) {
  // xdg-open takes a URL as well as a path, and the URL keeps every byte.
  QProcess::startDetached(QStringLiteral("xdg-open"), {FileUrl(ParentFolder(path))});
}

}  // namespace

void ShowInFileManager(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  QStringList urls;
  for (const std::string& path : paths) urls << FileUrl(path);
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"),
      QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << urls << QString();
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    OpenFolder(paths.front());
    return;
  }
  // Asked without waiting: a bus that is slow to answer must not hold the
  // window. No file manager there, or one that refuses: the folder opens.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
  const std::string first = paths.front();
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [first](QDBusPendingCallWatcher* done) {
                     if (QDBusPendingReply<>(*done).isError()) OpenFolder(first);
                     done->deleteLater();
                   });
}
