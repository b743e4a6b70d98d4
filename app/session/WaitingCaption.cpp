/*
 * Keeps the caption and the count apart, so a change of either rebuilds the shown text from both.
 */
#include "app/session/WaitingCaption.h"

#include "util/Texts.h"

void WaitingCaption::SetWaiting(std::size_t waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  // While the stored caption is empty, the product name stands in.
  SetCaption(caption_.isEmpty() ? Texts::kProductName : caption_);
}

void WaitingCaption::SetCaption(const QString& text) {
  caption_ = text;
  window_.SetCaption(waiting_ == 0 ? text
                                   : text + Texts::kCaptionWaiting.arg(QString::number(waiting_)));
}
