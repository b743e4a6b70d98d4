#pragma once

// Names the application as the desktop sees it: the product's name, which is
// also the title every message box carries, its icon, and its desktop entry.
// Called once, right after the QApplication is made.
void SetApplicationIdentity();
