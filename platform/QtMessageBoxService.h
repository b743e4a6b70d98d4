#pragma once

#include "platform/MessageBoxService.h"

class QWidget;

// QMessageBox, owned by the given window, titled with the product's name.
class QtMessageBoxService : public MessageBoxService {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }
  int Show(const QString& text, int style) override;

 private:
  QWidget* owner_ = nullptr;
};
