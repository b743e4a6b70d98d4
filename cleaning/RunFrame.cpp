#include "cleaning/RunFrame.h"

#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/MessageBoxService.h"
#include "util/Texts.h"

void RunFrame::Open(const QString& caption) {
  view_.SetBusy(true);
  view_.SetCaption(caption);
}

void RunFrame::Close(const QString& outcomeLine, bool closing) {
  // Handled once the cancel button is gone, a click aimed at it would land
  // on the option beneath it (Qt picks the widget under the pointer when it
  // delivers a click, not when the click is made).
  pump_.PumpAll();
  view_.SetCaption(Texts::kProductName);
  view_.SetBusy(false);
  if (!closing && !outcomeLine.isEmpty()) view_.ShowRunOutcome(outcomeLine);
}

MsgAnswer RunFrame::ShowAboveAll(MessageBoxService& messageBox, const QString& text,
                                 MsgStyle style) {
  return AboveAll([&] { return messageBox.Show(text, style); });
}

MsgAnswer RunFrame::AskAboveAll(MessageBoxService& messageBox, const PathQuestion& question) {
  return AboveAll([&] { return messageBox.Ask(question); });
}

MsgAnswer RunFrame::AboveAll(const std::function<MsgAnswer()>& show) {
  view_.SetTopmost(true);
  pump_.Pump();
  const MsgAnswer answer = show();
  view_.SetTopmost(false);
  return answer;
}
