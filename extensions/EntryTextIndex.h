#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <vector>

class ExtensionListView;

// The texts of List1's entries, kept in step with the list as entries come,
// change and go, so that the duplicate test of a registration does not read
// the whole list each time: a list file of many thousand lines loads in
// linear time rather than quadratic.
class EntryTextIndex : public QObject {
 public:
  explicit EntryTextIndex(ExtensionListView* list);

  bool Contains(const QString& text) const { return counts_.contains(text); }

 private:
  void Inserted(int first, int last);
  void Removing(int first, int last);
  void Changed(int first, int last);
  void Rebuild();
  void Count(const QString& text, int delta);

  ExtensionListView* list_;
  std::vector<QString> texts_;  // the text of each row, as last seen
  QHash<QString, int> counts_;  // a text and the number of rows holding it
};
