// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "platform/messages/MessageText.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/HintFrame.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/WindowCaption.h"
#include "support/Fakes.h"
#include "support/TempTree.h"
#include "support/WindowFixture.h"

// The real main window, its drops sent as a file manager's drop reaches the
// file list.
class FormFixture : public WindowFixture<Form1> {
 protected:
  // The title the window system shows.
  QString TitleBar() const { return form->windowTitle(); }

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
};
