#pragma once

#include <QString>

class ExtensionListView;
class FileListing;

// The window as a run sees it: the choices it reads, the controls it locks,
// the caption it sets, the file list it points at folders and the extension
// list it builds its pattern from. The main window implements it.
class CleaningRunView {
 public:
  // The inputs a run locks, by their names in the window.
  enum class Control { File1, Option1_0, Option1_1, Check1, Frame1, Text1, List1, StatusBar1 };

  virtual ~CleaningRunView() = default;

  // Option1(0), the folder alone, is chosen; otherwise Option1(1), the tree.
  virtual bool FolderOnlyChosen() const = 0;
  // Check1: files go into the trash rather than for good.
  virtual bool RecycleChosen() const = 0;

  virtual void SetControlEnabled(Control control, bool enabled) = 0;
  // The cancel button, Command1.
  virtual void SetCancelVisible(bool visible) = 0;
  // The window's caption, exactly this text.
  virtual void SetCaption(const QString& text) = 0;
  // Puts the window above all others, or back among them.
  virtual void SetTopmost(bool topmost) = 0;

  // The status-bar line that says what a run did, when it removed something.
  virtual void ShowRunOutcome(const QString& line) = 0;

  virtual FileListing& File1() = 0;
  virtual const ExtensionListView& List1() const = 0;
};
