#include "app/session/CleanQuestion.h"

#include "platform/text/ShownName.h"
#include "util/Texts.h"

PathQuestion CleanQuestion(const std::string& path, bool folderOnly, bool toTrash) {
  using namespace Texts;
  const QString shown = ShownName(path);
  return {kAskCleanOpen,
          shown,
          kAskCleanClose,
          kAskClean,
          {kAskScope + (folderOnly ? kOption1Folder : kOption1Tree),
           kAskMethod + (toTrash ? kCheck1 : kAskForGood)},
          shown};
}
