#include "app/session/CleanQuestion.h"

#include "platform/text/ShownName.h"
#include "util/Texts.h"

QString CleanQuestion(const std::string& path, bool folderOnly, bool toTrash) {
  using namespace Texts;
  return kAskCleanOpen + ShownName(path) + kAskCleanClose + kCrLf + kAskScope +
         (folderOnly ? kOption1Folder : kOption1Tree) + kCrLf + kAskMethod +
         (toTrash ? kCheck1 : kAskForGood);
}
