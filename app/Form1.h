#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindowControls.h"
#include "platform/interfaces/CleaningRunView.h"

class CleaningRun;
class EventPump;
class ExtensionListFile;
class ExtensionRegistration;
class FileSystem;
class MessageBoxService;
class StatusHints;
class TrashRunUndo;

// The main window. It owns every control and the state of the program; its
// handlers turn the controls' events into calls of the logic, and it is the
// view through which a run reaches the controls.
class Form1 : public QWidget, public CleaningRunView {
  Q_OBJECT

 public:
  struct Services {
    MessageBoxService& messageBox;
    EventPump& pump;
    FileSystem& fs;
  };

  explicit Form1(Services services, QWidget* parent = nullptr);
  ~Form1() override;

  // Start-up, before the window first shows.
  void Load();

  // The controls, by their names in the window.
  const MainWindowControls& Controls() const { return c_; }
  CleaningRun& Run() { return *run_; }
  TrashRunUndo& Undo() { return *undo_; }
  ExtensionRegistration& Registration() { return *registration_; }
  ExtensionListFile& ListFile() { return *listFile_; }

  // The window as a run sees it.
  bool FolderOnlyChosen() const override;
  bool RecycleChosen() const override;
  void SetControlEnabled(Control control, bool enabled) override;
  void SetCancelVisible(bool visible) override;
  void SetCaption(const QString& text) override;
  void SetTopmost(bool topmost) override;
  void ShowRunOutcome(const QString& line) override;
  FileListing& File1() override;
  const ExtensionListView& List1() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void WireEvents();
  void Unload();
  // A run or an undo works, or is about to, or the window has closed.
  bool Busy() const;

  Services services_;
  MainWindowControls c_;
  std::unique_ptr<CleaningRun> run_;
  std::unique_ptr<TrashRunUndo> undo_;
  std::unique_ptr<ExtensionRegistration> registration_;
  std::unique_ptr<ExtensionListFile> listFile_;
  StatusHints* hints_ = nullptr;  // a child of the window
  bool unloaded_ = false;
  bool runPending_ = false;  // a drop is taken and its run not yet started
};
