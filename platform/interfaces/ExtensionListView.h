#pragma once

// The extension list (List1) as the window shows it, beyond its entries:
// the entry the user has picked.
class ExtensionListView {
 public:
  virtual ~ExtensionListView() = default;
  // The row of the entry the user has picked, -1 when there is none.
  virtual int PickedEntry() const = 0;
};
