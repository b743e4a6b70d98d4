#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/RegistrationView.h"

class CleaningRun;
class CleaningRunView;
class EventPump;
class ExtensionListFile;
class ExtensionRegistration;
class FileSystem;
class MessageBoxService;
class TrashRunUndo;

// Everything one window does, behind whatever shows it: the run, its undo,
// the registration and the list file, and the window's state between them.
// The main window and the scripted window of the tests hold the controls
// and hand every gesture here, so the two cannot tell a different story.
class WindowSession {
 public:
  struct Services {
    MessageBoxService& messageBox;
    EventPump& pump;
    FileSystem& fs;
  };

  WindowSession(CleaningRunView& view, const RegistrationView& entries, Services services);
  ~WindowSession();

  // Start-up: the list file is read, then registration speaks up.
  void Load();
  // Closing, which is never refused: the list is saved if it was read, and
  // a run or an undo stops before its next file. Closing twice does it once.
  void Unload();

  // A drop on File1. The run starts from the event loop right after the
  // drop rather than inside it, so that the file manager that sent the drop
  // is answered at once instead of waiting for the whole run. Until it
  // starts, and while the window is busy, a further drop is turned away.
  void Drop(const std::vector<std::string>& paths);
  // Ctrl+Z outside Text1: the last trash run goes back, started from the
  // event loop as a run is.
  void UndoKey();
  // The cancel button, for the run or the undo that works.
  void CancelClicked();
  void Text1_KeyDown(Key key, ShiftState shift);
  void List1_KeyDown(Key key, ShiftState shift);

  // A run or an undo works, or is about to, or the window has closed.
  bool Busy() const;

  CleaningRun& Run() { return *run_; }
  TrashRunUndo& Undo() { return *undo_; }
  ExtensionRegistration& Registration() { return *registration_; }
  ExtensionListFile& ListFile() { return *listFile_; }

 private:
  Services services_;
  std::unique_ptr<CleaningRun> run_;
  std::unique_ptr<TrashRunUndo> undo_;
  std::unique_ptr<ExtensionRegistration> registration_;
  std::unique_ptr<ExtensionListFile> listFile_;
  // What is started from the event loop is bound to this, and so never
  // reaches a session that has gone.
  QObject loop_;
  bool unloaded_ = false;
  bool runPending_ = false;  // a drop is taken and its run not yet started
};
