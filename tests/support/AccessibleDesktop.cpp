// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/AccessibleDesktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <cstdlib>
#include <set>
#include <thread>

#include "support/TempTree.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kStartWait = std::chrono::seconds(30);
constexpr int kStartMs = 30000;
constexpr int kCallMs = 5000;

// Starts argv in a process group of its own, the environment changed by
// `env` ("NAME=value"), with the write end of a fresh pipe as its fd 3; gives
// the first line it writes there, or nothing when none came in time.
std::string StartAndReadLine(const std::vector<std::string>& argv,
                             const std::vector<std::string>& env, pid_t& pid) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  std::vector<std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool changed = false;
    for (const std::string& v : env) changed |= entry.rfind(v.substr(0, v.find('=') + 1), 0) == 0;
    if (!changed) vars.push_back(entry);
  }
  vars.insert(vars.end(), env.begin(), env.end());
  std::vector<char*> envp, args;
  for (std::string& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> argvCopy = argv;
  for (std::string& a : argvCopy) args.push_back(a.data());
  args.push_back(nullptr);
  pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    dup2(out[1], 3);  // dup2 clears close-on-exec on the copy
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  std::string line;
  const auto deadline = Clock::now() + kStartWait;
  while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  const auto end = line.find('\n');
  return end == std::string::npos ? std::string() : line.substr(0, end);
}

QDBusMessage Call(QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& args = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
  message.setArguments(args);
  return bus.call(message, QDBus::Block, kCallMs);
}

struct Accessible {
  QString service, path;
};

// The accessibles of an a(so) answer: the children of one.
std::vector<Accessible> Children(QDBusConnection& bus, const Accessible& of) {
  const QDBusMessage reply =
      Call(bus, of.service, of.path, "org.a11y.atspi.Accessible", "GetChildren");
  std::vector<Accessible> out;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return out;
  const QDBusArgument array = reply.arguments().at(0).value<QDBusArgument>();
  array.beginArray();
  while (!array.atEnd()) {
    QString service;
    QDBusObjectPath path;
    array.beginStructure();
    array >> service >> path;
    array.endStructure();
    out.push_back({service, path.path()});
  }
  array.endArray();
  return out;
}

QString RoleName(QDBusConnection& bus, const Accessible& a) {
  const QDBusMessage reply =
      Call(bus, a.service, a.path, "org.a11y.atspi.Accessible", "GetRoleName");
  return reply.arguments().isEmpty() ? QString() : reply.arguments().at(0).toString();
}

QString Name(QDBusConnection& bus, const Accessible& a) {
  const QDBusMessage reply = Call(bus, a.service, a.path, "org.freedesktop.DBus.Properties", "Get",
                                  {QStringLiteral("org.a11y.atspi.Accessible"), "Name"});
  if (reply.arguments().isEmpty()) return {};
  return reply.arguments().at(0).value<QDBusVariant>().variant().toString();
}

// Every accessible below `of`, depth first, with its role.
void Descendants(QDBusConnection& bus, const Accessible& of,
                 std::vector<std::pair<Accessible, QString>>& out) {
  for (const Accessible& child : Children(bus, of)) {
    out.push_back({child, RoleName(bus, child)});
    Descendants(bus, child, out);
  }
}

}  // namespace

AccessibleDesktop::AccessibleDesktop() {
  char folder[] = "/tmp/baksweep-desktop-XXXXXX";
  if (!mkdtemp(folder)) {
    error_ = "no folder for the bus";
    return;
  }
  folder_ = folder;
  pid_t xvfb = -1;
  // The server stays as it is when its last client leaves: one starting over
  // then refused now and then a client that came meanwhile.
  const std::string display = StartAndReadLine({"Xvfb", "-displayfd", "3", "-noreset", "-nolisten",
                                                "tcp", "-ac", "-screen", "0", "1024x768x24"},
                                               {}, xvfb);
  if (xvfb > 0) groups_.push_back(xvfb);
  if (display.empty()) {
    error_ = "Xvfb did not start (is it installed?)";
    return;
  }
  display_ = ":" + display;
  // The accessibility bus is started by the session bus when asked for, with
  // the bus's environment: its socket goes into this desktop's own folder.
  pid_t bus = -1;
  sessionBus_ = StartAndReadLine({"dbus-daemon", "--session", "--nofork", "--print-address=3"},
                                 {"XDG_RUNTIME_DIR=" + folder_, "DISPLAY=" + display_}, bus);
  if (bus > 0) groups_.push_back(bus);
  if (sessionBus_.empty()) {
    error_ = "the session bus did not start";
    return;
  }
  // The accessibility bus is up before any program starts: Qt's bridge joins
  // one that is there, or waits to see one appear, and a program that starts
  // while the bus is still coming up on a busy machine may miss it.
  const QString suffix = QString::fromStdString(folder_);
  QDBusConnection session =
      QDBusConnection::connectToBus(QString::fromStdString(sessionBus_), "session" + suffix);
  QDBusMessage getAddress =
      QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
  const QDBusMessage address = session.call(getAddress, QDBus::Block, kStartMs);
  if (address.arguments().isEmpty()) {
    error_ = "no accessibility bus (is at-spi2-core installed?)";
    return;
  }
  QDBusConnection a11y =
      QDBusConnection::connectToBus(address.arguments().at(0).toString(), "a11y" + suffix);
  QDBusMessage ping =
      QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                     "org.a11y.atspi.Accessible", "GetChildren");
  // The registry is started by the accessibility bus when first asked for,
  // and until it has taken its name the bus answers at once with an error:
  // asked again until it answers or the start's time is up.
  const auto deadline = Clock::now() + kStartWait;
  while (a11y.call(ping, QDBus::Block, kCallMs).type() != QDBusMessage::ReplyMessage) {
    if (Clock::now() >= deadline) {
      error_ = "the accessibility registry does not answer";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

AccessibleDesktop::~AccessibleDesktop() {
  for (const QString& name : {QStringLiteral("session"), QStringLiteral("a11y")})
    QDBusConnection::disconnectFromBus(name + QString::fromStdString(folder_));
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    kill(-*it, SIGTERM);
    waitpid(*it, nullptr, 0);
  }
  if (!folder_.empty()) TempTree::RemoveAll(folder_);
}

std::vector<std::string> AccessibleDesktop::Environment() const {
  return {"DISPLAY=" + display_, "DBUS_SESSION_BUS_ADDRESS=" + sessionBus_, "QT_QPA_PLATFORM=xcb",
          // Qt joins the accessibility bus only when a screen reader is
          // said to be on; nothing here says so but this.
          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
}

std::vector<QString> AccessibleDesktop::AnswerBoxes(pid_t pid, const std::function<bool()>& done,
                                                    std::chrono::seconds wait) {
  std::vector<QString> texts;
  if (!Ready()) return texts;
  QDBusConnection a11y("a11y" + QString::fromStdString(folder_));
  std::set<QString> answered;
  const auto deadline = Clock::now() + wait;
  while (Clock::now() < deadline && !done()) {
    for (const Accessible& app :
         Children(a11y, {"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"})) {
      const QDBusMessage owner =
          Call(a11y, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
               "GetConnectionUnixProcessID", {app.service});
      if (owner.arguments().isEmpty() || owner.arguments().at(0).toUInt() != static_cast<uint>(pid))
        continue;
      for (const Accessible& top : Children(a11y, app)) {
        if (answered.count(top.path) || RoleName(a11y, top) != "alert message") continue;
        std::vector<std::pair<Accessible, QString>> parts;
        Descendants(a11y, top, parts);
        QString text;
        std::vector<Accessible> buttons;
        for (const auto& [part, role] : parts) {
          if (role == "label") text += Name(a11y, part);
          if (role == "push button") buttons.push_back(part);
        }
        if (buttons.size() != 1) continue;  // not yet whole, or not a box of one button
        answered.insert(top.path);
        texts.push_back(text);
        Call(a11y, buttons[0].service, buttons[0].path, "org.a11y.atspi.Action", "DoAction", {0});
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return texts;
}
