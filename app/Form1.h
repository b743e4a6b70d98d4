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
class WindowSession;

// The main window. It owns every control; its handlers hand the controls'
// events to the window's session, which holds the state of the program,
// and it is the view through which a run reaches the controls.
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
  WindowSession& Session() { return *session_; }
  CleaningRun& Run();
  TrashRunUndo& Undo();
  ExtensionRegistration& Registration();
  ExtensionListFile& ListFile();

  // The window as a run sees it.
  bool FolderOnlyChosen() const override;
  bool RecycleChosen() const override;
  void SetBusy(bool busy) override;
  void SetCaption(const QString& text) override;
  void SetTopmost(bool topmost) override;
  void ShowRunOutcome(const QString& line) override;
  FileListing& File1() override;
  const ExtensionListView& List1() const override;

 Q_SIGNALS:
  // The window has closed and saved; the program may end, even when a box
  // of it was still open as it closed.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void WireEvents();

  Services services_;
  MainWindowControls c_;
  std::unique_ptr<WindowSession> session_;
  StatusHints* hints_ = nullptr;  // a child of the window
};
