// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history/HistoryWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/history/RunFilesModel.h"
#include "app/history/RunListModel.h"
#include "app/history/ShowInFileManager.h"
#include "app/session/WindowSession.h"
#include "cleaning/LeftBehind.h"
#include "cleaning/history/RecordedTrashRun.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/StatusBar.h"

namespace {

// A button's access key as its text shows it: "(&U)" at the end.
const QRegularExpression kAccessKey(QStringLiteral("\\(&.\\)$"));

// A table, not a tree: a tree lays every row out again each time rows come,
// which at a million rows holds the window for tens of milliseconds a
// piece; a table's rows of one fixed height are never measured.
QTableView* ListView(QWidget* parent, const QString& objectName, const QString& accessibleName) {
  auto* view = new QTableView(parent);
  view->setObjectName(objectName);
  view->setAccessibleName(accessibleName);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setTabKeyNavigation(false);  // Tab goes on to the next control
  view->setShowGrid(false);
  view->setWordWrap(false);
  view->setCornerButtonEnabled(false);
  QHeaderView* rows = view->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // The descent is added once more to the font's height, which leaves a little air between rows
  // that have no grid.
  rows->setDefaultSectionSize(view->fontMetrics().height() + view->fontMetrics().descent());
  view->horizontalHeader()->setStretchLastSection(true);
  view->horizontalHeader()->setHighlightSections(false);
  return view;
}

// A column as wide as the widest of its texts, measured once: a column
// sized to its contents would measure every row of a million.
void FitColumn(QTableView* view, int column, std::initializer_list<QString> texts) {
  const QFontMetrics metrics = view->fontMetrics();
  // Starting from the header's own hint keeps the heading readable even where each of the texts is
  // shorter than it.
  int width = view->horizontalHeader()->sectionSizeHint(column);
  for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text));
  // Two average characters are added, since the advance of a text leaves no room for the margins
  // of a cell.
  view->setColumnWidth(column, width + 2 * metrics.averageCharWidth());
}

// The buddy is what makes an access key in the label's text work: pressing it moves the focus to
// the list.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// Builds the window from the top down, then connects it, and only then calls Refresh, which uses
// both models, the status line and the buttons. The widgets and models are children of this window
// and go with it, so nothing here is deleted by hand.
HistoryWindow::HistoryWindow(WindowSession& session, QWidget* owner)
    : QWidget(owner, Qt::Window), session_(session) {
  setObjectName(QStringLiteral("History1"));
  setWindowTitle(InWindow(MessageId::kHistoryTitle));
  setAccessibleName(InWindow(MessageId::kHistoryTitle));

  runs_ = new RunListModel(this);
  files_ = new RunFilesModel(this);
  runList_ = ListView(this, QStringLiteral("RunList"), InWindow(MessageId::kHistoryNameRuns));
  runList_->setModel(runs_);
  runList_->setSelectionMode(QAbstractItemView::SingleSelection);
  fileList_ = ListView(this, QStringLiteral("RunFiles"), InWindow(MessageId::kHistoryNameFiles));
  fileList_->setModel(files_);
  fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);

  // What the history finds is told to a screen reader as the main window's
  // results are.
  status_ = new StatusBar(this);
  status_->setObjectName(QStringLiteral("HistoryStatus"));
  status_->setAccessibleName(InWindow(MessageId::kHistoryNameStatus));
  undo_ = new QPushButton(InWindow(MessageId::kHistoryUndo), this);
  undo_->setObjectName(QStringLiteral("UndoButton"));
  open_ = new QPushButton(InWindow(MessageId::kHistoryOpenFolder), this);
  open_->setObjectName(QStringLiteral("OpenFolderButton"));
  auto* close = new QPushButton(InWindow(MessageId::kHistoryClose), this);
  close->setObjectName(QStringLiteral("CloseButton"));
  for (QPushButton* button : {undo_, open_, close}) {
    button->setAutoDefault(false);
    // Read by its words, without the letter of its access key.
    button->setAccessibleName(QString(button->text()).remove(kAccessKey));
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(undo_);
  buttons->addWidget(open_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Caption(InWindow(MessageId::kHistoryRunsLabel), runList_, this));
  layout->addWidget(runList_, 1);
  layout->addWidget(Caption(InWindow(MessageId::kHistoryFilesLabel), fileList_, this));
  layout->addWidget(fileList_, 2);
  layout->addLayout(buttons);
  // The path goes last, where the row's width is left for it.
  runList_->horizontalHeader()->moveSection(RunListModel::kPath, RunListModel::kColumns - 1);
  FitColumn(runList_, RunListModel::kWhen, {QStringLiteral("0000/00/00 00:00:00")});
  FitColumn(runList_, RunListModel::kScope,
            {InWindow(MessageId::kOption1Folder), InWindow(MessageId::kOption1Tree)});
  FitColumn(runList_, RunListModel::kMode,
            {InWindow(MessageId::kCheck1), InWindow(MessageId::kAskForGood)});
  // Room for seven digits on each side, the removed and those that stayed; the sample is only
  // measured, never shown.
  FitColumn(runList_, RunListModel::kFiles, {QStringLiteral("0000000 (0000000)")});
  FitColumn(runList_, RunListModel::kEnd,
            {InWindow(MessageId::kHistoryEndDone), InWindow(MessageId::kHistoryEndCancelled),
             InWindow(MessageId::kHistoryEndSignal), InWindow(MessageId::kHistoryEndCutShort)});
  // moveSection changes only where a column stands on the screen. The model's column numbers stay
  // as they are, and the stretched last section is now the path.
  fileList_->horizontalHeader()->moveSection(RunFilesModel::kPath, RunFilesModel::kColumns - 1);
  FitColumn(fileList_, RunFilesModel::kWhere,
            {InWindow(MessageId::kHistoryInTrash), InWindow(MessageId::kHistoryPutBack),
             InWindow(MessageId::kHistoryNotInTrash), InWindow(MessageId::kHistoryRemovedForGood),
             InWindow(Message(MessageId::kHistoryStayed)
                          .With(StayReasonMessage(StayReason::kPermissionDenied)))});
  resize(760, 480);

  // A view gets its selection model in setModel, so these connections must come after it; a model
  // set later would bring a new selection model that nothing here listens to.
  connect(runList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { ShowChosenRun(); });
  connect(fileList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { UpdateButtons(); });
  // Finished can come from within RunFilesModel::Show itself, not only later from its timer.
  connect(files_, &RunFilesModel::Finished, this, [this] { FilesListed(); });
  connect(undo_, &QPushButton::clicked, this, [this] { UndoChosen(); });
  connect(open_, &QPushButton::clicked, this, [this] { OpenChosen(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* copy = new QShortcut(QKeySequence::Copy, fileList_);
  // Limits the copy key to the file list while it has the focus; with the default context it would
  // act in the whole window.
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, [this] { CopyChosen(); });
  // Closing only hides the window, as it is not set to be deleted on close, so it can be shown
  // again with its place and size kept.
  auto* escape = new QShortcut(QKeySequence::Cancel, this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  Refresh();
}

// Keeps the number of the chosen row, not the run that stood there, and takes row 0 when none was
// chosen. If row 5 was current and only 4 rows are left, min(5, 3) chooses row 3. The row is read
// before Reload, which may change what is current.
void HistoryWindow::Refresh() {
  const int row = runList_->currentIndex().isValid() ? runList_->currentIndex().row() : 0;
  runs_->Reload();
  if (runs_->rowCount() == 0) {
    files_->Show({});
    status_->ShowOutcome(InWindow(MessageId::kHistoryNoRuns));
    UpdateButtons();
    return;
  }
  runList_->setCurrentIndex(runs_->index(std::min(row, runs_->rowCount() - 1), 0));
  // Called outright, because the selection model tells of a new current row only when it differs:
  // with the same row still current, the files would otherwise not be read again.
  ShowChosenRun();
}

// Puts the files of the current run in the lower list. With no current row, row() is -1, and a
// null from RunAt is told as no runs; a run whose record has trouble empties the list and says so
// instead.
void HistoryWindow::ShowChosenRun() {
  const ListedRun* listed = runs_->RunAt(runList_->currentIndex().row());
  if (!listed || listed->trouble != RecordTrouble::kNone) {
    files_->Show({});
    status_->ShowOutcome(listed ? InWindow(MessageId::kHistoryRecordUnreadable)
                                : InWindow(MessageId::kHistoryNoRuns));
  } else {
    // Must come before Show: a record that is done at once makes Show emit Finished, and
    // FilesListed then writes the final line, which this one would overwrite if it came later.
    status_->ShowOutcome(InWindow(Message(MessageId::kHistoryReading).With(0)));
    files_->Show(listed->id);
  }
  UpdateButtons();
}

// Tells the result once reading has ended. Trouble is asked first, so a record that is both broken
// and cut short is told as broken, with the line that could not be read; the count is of the files
// listed up to there.
void HistoryWindow::FilesListed() {
  const RunFiles* files = files_->Files();
  if (!files) return;
  const std::size_t count = files->Files().size();
  if (files->Trouble() != RecordTrouble::kNone)
    status_->ShowOutcome(
        InWindow(Message(MessageId::kHistoryRecordBroken).With(count).With(files->BadLine())));
  else if (files->CutShort())
    status_->ShowOutcome(InWindow(Message(MessageId::kHistoryFilesListedCutShort).With(count)));
  else
    status_->ShowOutcome(InWindow(Message(MessageId::kHistoryFilesListed).With(count)));
  UpdateButtons();
}

// With five rows listed and none chosen, gives 0 to 4 if allWhenNone is set and an empty list if
// not. The result is sorted because selectedRows promises no order, so that paths are copied and
// opened from top to bottom.
std::vector<int> HistoryWindow::ChosenRows(bool allWhenNone) const {
  std::vector<int> rows;
  for (const QModelIndex& index : fileList_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  if (rows.empty() && allWhenNone)
    for (int row = 0; row < files_->rowCount(); ++row) rows.push_back(row);
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Runs after each change of run or selection and at the end of reading. While a record is still
// being read Done() is false, so the undo button stays off until FilesListed calls this again.
void HistoryWindow::UpdateButtons() {
  const RunFiles* files = files_->Files();
  // Only a record read to its end, or to where it was cut short, is undone:
  // one that fails a check somewhere offers nothing; nor does one whose
  // chosen files the trash no longer holds.
  bool offered = files && files->Done() && files->Run().toTrash &&
                 files->Trouble() == RecordTrouble::kNone && !session_.Busy();
  if (offered) {
    // With none chosen the run's count answers: a run of a million files
    // the trash no longer holds is never walked row by row.
    const std::vector<int> chosen = ChosenRows(false);
    offered = chosen.empty() ? files->InTrash() > 0
                             : std::any_of(chosen.begin(), chosen.end(), [files](int row) {
                                 return files->Files()[static_cast<std::size_t>(row)].where ==
                                        Whereabouts::kInTrash;
                               });
  }
  undo_->setEnabled(offered);
  // Needs no more than one listed row, so it also works while reading goes on and for a record
  // that broke off after some files.
  open_->setEnabled(files_->rowCount() > 0);
}

// Checks the record again before acting, then hands the chosen rows, or all of them when none is
// chosen, to the session as trash runs. The Refresh at the end reads the records anew, as the undo
// may have changed where files are. It also replaces what files points to, so the pointer must not
// be used after it.
void HistoryWindow::UndoChosen() {
  const RunFiles* files = files_->Files();
  if (!files || !files->Done() || files->Trouble() != RecordTrouble::kNone) return;
  std::vector<std::size_t> chosen;
  for (int row : ChosenRows(true)) chosen.push_back(static_cast<std::size_t>(row));
  session_.UndoRecorded(TrashRunsOf(*files, chosen));
  Refresh();
}

void HistoryWindow::OpenChosen() const {
  std::vector<std::string> paths;
  for (int row : ChosenRows(false)) paths.push_back(files_->OriginalPathAt(row));
  // With none chosen the first file alone stands for the run, rather than every row as in
  // UndoChosen.
  if (paths.empty() && files_->rowCount() > 0) paths.push_back(files_->OriginalPathAt(0));
  ShowInFileManager(paths);
}

// Puts each path on the clipboard twice, as a line of text and as a file URL, so that both a text
// field and a file manager can paste it.
void HistoryWindow::CopyChosen() const {
  QStringList text;
  QList<QUrl> urls;
  for (int row : ChosenRows(false)) {
    const std::string path = files_->OriginalPathAt(row);
    text << QString::fromLocal8Bit(path);
    urls << QUrl::fromEncoded(
        "file://" + QByteArray::fromStdString(path).toPercentEncoding(QByteArrayLiteral("/")));
  }
  // With nothing chosen the clipboard keeps what it held.
  if (text.isEmpty()) return;
  auto* data = new QMimeData;
  data->setText(text.join(u'\n'));
  data->setUrls(urls);
  // The clipboard takes ownership of the data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}
