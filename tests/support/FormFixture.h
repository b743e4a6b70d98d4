#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "cleaning/CleaningRun.h"
#include "platform/CheckListBox.h"
#include "platform/FileListBox.h"
#include "platform/HintFrame.h"
#include "platform/PosixFileSystem.h"
#include "platform/StatusBar.h"
#include "platform/TextBox.h"
#include "platform/WindowCaption.h"
#include "support/Fakes.h"
#include "support/TempTree.h"
#include "util/Texts.h"

// A file system whose program folder is a test's own folder, so that the
// list file a test window reads and writes is the test's. A test can make
// the replacing of files fail, as a full disk would.
class TestFileSystem : public PosixFileSystem {
 public:
  std::string ProgramFolder() const override { return programFolder; }
  bool ReplaceFile(const std::string& path, const std::string& bytes) override {
    ++replaceCalls;
    return !failReplace && PosixFileSystem::ReplaceFile(path, bytes);
  }
  std::string programFolder = "/nonexistent";
  bool failReplace = false;
  int replaceCalls = 0;
};

// A real main window, not shown, with scripted boxes and pump. Its program
// folder is a fresh folder of the test's own, so it starts with the default
// list and its list file touches no other test.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs.programFolder = programTree.Root();
    Start();
  }
  void TearDown() override { form.reset(); }

  // A new window, loaded from the list file as it is now; the boxes shown
  // so far are forgotten.
  void Start() {
    boxes.shown.clear();
    form = std::make_unique<Form1>(Form1::Services{boxes, pump, fs});
    form->Load();
  }
  // The window goes without its Unload event (the list file is not
  // written), and a new one starts.
  void Reopen() {
    form.reset();
    Start();
  }
  // The window is closed (the list file is written) and a new one starts.
  void Restart() {
    form->close();
    form.reset();
    Start();
  }

  const MainWindowControls& c() const { return form->Controls(); }

  // The window is idle again: its caption back, every input unlocked, the
  // cancel button hidden.
  void ExpectIdle() {
    EXPECT_EQ(Caption(form.get()), Texts::kProductName);
    EXPECT_TRUE(c().File1->isEnabled());
    EXPECT_TRUE(c().List1->isEnabled());
    EXPECT_TRUE(c().Text1->isEnabled());
    EXPECT_TRUE(c().Frame1->isEnabled());
    EXPECT_TRUE(c().Option1[0]->isEnabled() && c().Option1[1]->isEnabled());
    EXPECT_TRUE(c().Check1->isEnabled());
    EXPECT_TRUE(c().StatusBar1->isEnabled());
    EXPECT_TRUE(c().Command1->isHidden());
    EXPECT_FALSE(form->Run().Running());
  }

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

  TempTree programTree;
  ScriptedMessageBox boxes;
  ScriptedPump pump;
  TestFileSystem fs;
  std::unique_ptr<Form1> form;
};
