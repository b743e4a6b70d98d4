#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "cleaning/CleaningRun.h"
#include "platform/FileListBox.h"
#include "platform/PosixFileSystem.h"
#include "support/Fakes.h"

// A file system whose program folder is a test's own folder, so that the
// list file a test window reads and writes is the test's.
class TestFileSystem : public PosixFileSystem {
 public:
  std::string ProgramFolder() const override { return programFolder; }
  std::string programFolder = "/nonexistent";
};

// A real main window, not shown, with scripted boxes and pump.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(Form1::Services{boxes, pump, fs});
    form->Load();
  }
  void TearDown() override { form.reset(); }

  const MainWindowControls& c() const { return form->Controls(); }

  // A drop as a file manager sends it: a text/uri-list of file URLs, onto
  // the file list's viewport. Returns whether the drop was taken; the run
  // it starts has ended when this returns.
  bool Drop(const std::vector<std::string>& paths) {
    auto* data = new QMimeData;
    std::string uriList;
    for (const auto& p : paths)
      uriList += QUrl::fromLocalFile(QString::fromStdString(p)).toEncoded().toStdString() + "\r\n";
    data->setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uriList));
    return DropData(data);
  }

  bool DropData(QMimeData* data) {
    QWidget* target = c().File1->viewport();
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    const bool taken = drop.isAccepted();
    QCoreApplication::processEvents();  // the queued run
    delete data;
    return taken;
  }

  ScriptedMessageBox boxes;
  ScriptedPump pump;
  TestFileSystem fs;
  std::unique_ptr<Form1> form;
};
