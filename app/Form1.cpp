#include "app/Form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "app/ProgramIcon.h"
#include "app/StatusHints.h"
#include "app/TabOrder.h"
#include "app/Topmost.h"
#include "app/Twips.h"
#include "app/WindowFont.h"
#include "cleaning/CleaningRun.h"
#include "cleaning/TrashRunUndo.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/files/NativePath.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/HintFrame.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/WindowCaption.h"
#include "util/Texts.h"

Form1::Form1(Services services, QWidget* parent) : QWidget(parent), services_(services) {
  setObjectName(QStringLiteral("Form1"));
  CreateControls();
  run_ = std::make_unique<CleaningRun>(*this, services_.messageBox, services_.pump, services_.fs);
  undo_ = std::make_unique<TrashRunUndo>(*this, services_.messageBox, services_.pump, services_.fs);
  const RegistrationView entries{c_.List1, c_.Text1};
  registration_ = std::make_unique<ExtensionRegistration>(entries, services_.messageBox);
  listFile_ = std::make_unique<ExtensionListFile>(entries, *registration_, services_.messageBox,
                                                  services_.fs);
  WireEvents();
  hints_ = new StatusHints(c_, this);
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  c_.Form1 = this;
  ::SetCaption(this, Texts::kProductName);
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  // A fixed size and no maximise button: the controls keep their places.
  // The window system chooses where the window opens.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  const int dpi = logicalDpiX();
  const auto place = [dpi](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixels(left, top, width, height, dpi));
  };

  c_.Frame1 = new HintFrame(Texts::kFrame1, this);
  c_.Frame1->setObjectName(QStringLiteral("Frame1"));
  place(c_.Frame1, 60, 60, 1935, 1275);

  c_.Option1[0] = new QRadioButton(Texts::kOption1Folder, c_.Frame1);
  c_.Option1[0]->setObjectName(QStringLiteral("Option1_0"));
  place(c_.Option1[0], 120, 300, 1695, 255);
  c_.Option1[1] = new QRadioButton(Texts::kOption1Tree, c_.Frame1);
  c_.Option1[1]->setObjectName(QStringLiteral("Option1_1"));
  place(c_.Option1[1], 120, 600, 1695, 255);
  c_.Option1[1]->setChecked(true);

  c_.Check1 = new QCheckBox(Texts::kCheck1, c_.Frame1);
  c_.Check1->setObjectName(QStringLiteral("Check1"));
  place(c_.Check1, 130, 900, 1575, 300);
  c_.Check1->setChecked(true);

  c_.File1 = new FileListBox(services_.fs, this);
  c_.File1->setObjectName(QStringLiteral("File1"));
  place(c_.File1, 60, 1440, 1935, 1530);
  c_.File1->SetPath(ToNative(QDir::currentPath()));

  c_.Text1 = new TextBox(this);
  c_.Text1->setObjectName(QStringLiteral("Text1"));
  place(c_.Text1, 2100, 120, 1995, 375);
  // File1 is the window's only drop target; a line edit takes dropped text.
  c_.Text1->setAcceptDrops(false);

  c_.List1 = new CheckListBox(this);
  c_.List1->setObjectName(QStringLiteral("List1"));
  place(c_.List1, 2100, 600, 1995, 2370);

  c_.StatusBar1 = new StatusBar(this);
  c_.StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  place(c_.StatusBar1, 0, 3015, 4200, 255);

  // The cancel button lies over the option group and stands above it.
  c_.Command1 = new QPushButton(Texts::kCommand1, this);
  c_.Command1->setObjectName(QStringLiteral("Command1"));
  place(c_.Command1, 180, 360, 1635, 855);
  c_.Command1->setAutoDefault(false);
  c_.Command1->raise();
  c_.Command1->hide();

  setFixedSize(TwipsToPixels(0, 0, 4200, 3270, dpi).size());
  SetTabOrder(c_);
}

void Form1::WireEvents() {
  // The run starts from the event loop right after the drop rather than
  // inside it, so that the file manager that sent the drop is answered at
  // once instead of waiting for the whole run. Until it starts, and while it
  // runs, a further drop is turned away.
  connect(c_.File1, &FileListBox::OLEDragDrop, this, [this](const std::vector<std::string>& paths) {
    if (Busy()) return;
    runPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, paths] {
          runPending_ = false;
          if (unloaded_) return;
          run_->File1_OLEDragDrop(paths);
          undo_->Remember(run_->LastTrashRun());
        },
        Qt::QueuedConnection);
  });
  // Ctrl+Z puts the last trash run back, started from the event loop as a
  // run is. Text1 keeps Ctrl+Z for its own typing while it has the focus.
  auto* undoKey = new QShortcut(QKeySequence::Undo, this);
  connect(undoKey, &QShortcut::activated, this, [this] {
    if (Busy()) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!Busy()) undo_->Undo();
        },
        Qt::QueuedConnection);
  });
  // One cancel button for both.
  connect(c_.Command1, &QPushButton::clicked, this, [this] {
    if (undo_->Running())
      undo_->Command1_Click();
    else
      run_->Command1_Click();
  });
  connect(c_.Text1, &TextBox::KeyDown, this,
          [this](int keyCode, int shift) { registration_->Text1_KeyDown(keyCode, shift); });
  connect(c_.List1, &CheckListBox::KeyDown, this,
          [this](int keyCode, int shift) { registration_->List1_KeyDown(keyCode, shift); });
}

bool Form1::Busy() const { return run_->Running() || undo_->Running() || runPending_ || unloaded_; }

void Form1::Load() {
  listFile_->SetListFilePath(ListFilePathFor(services_.fs));
  listFile_->LoadExtensionList();
  registration_->SetListLoaded(true);
}

void Form1::closeEvent(QCloseEvent* event) {
  // Closing is never refused, not even during a run.
  Unload();
  event->accept();
}

void Form1::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // A list that was never read is not written: it would replace the file
  // with nothing. A list that cannot be saved is reported, and the window
  // closes all the same.
  if (registration_->ListLoaded()) listFile_->SaveExtensionList();
  run_->Shutdown();
  undo_->Shutdown();
}

bool Form1::FolderOnlyChosen() const { return c_.Option1[0]->isChecked(); }

bool Form1::RecycleChosen() const { return c_.Check1->isChecked(); }

void Form1::SetControlEnabled(Control control, bool enabled) {
  QWidget* widget = nullptr;
  switch (control) {
    case Control::File1:
      widget = c_.File1;
      break;
    case Control::Option1_0:
      widget = c_.Option1[0];
      break;
    case Control::Option1_1:
      widget = c_.Option1[1];
      break;
    case Control::Check1:
      widget = c_.Check1;
      break;
    case Control::Frame1:
      widget = c_.Frame1;
      break;
    case Control::Text1:
      widget = c_.Text1;
      break;
    case Control::List1:
      widget = c_.List1;
      break;
    case Control::StatusBar1:
      widget = c_.StatusBar1;
      break;
  }
  if (widget) widget->setEnabled(enabled);
}

void Form1::SetCancelVisible(bool visible) { c_.Command1->setVisible(visible); }

void Form1::SetCaption(const QString& text) { ::SetCaption(this, text); }

void Form1::SetTopmost(bool topmost) { ::SetTopmost(this, topmost ? 1 : 0); }

void Form1::ShowRunOutcome(const QString& line) {
  c_.StatusBar1->SetText(line);
  hints_->HoldOverFile1();
}

FileListing& Form1::File1() { return c_.File1->Listing(); }

const ExtensionListView& Form1::List1() const { return *c_.List1; }
