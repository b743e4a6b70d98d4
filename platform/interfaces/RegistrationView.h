#pragma once

#include "platform/interfaces/ExtensionListView.h"
#include "platform/interfaces/TextInputView.h"

// The controls registration works on, by their names in the window. The
// window owns them.
struct RegistrationView {
  const ExtensionListView* List1 = nullptr;
  TextInputView* Text1 = nullptr;
};
