#pragma once

#include <string>

class FileSystem;
class MessageBoxService;

// The file list's pattern ("*.bak;*.xlk") from the checked extensions of the
// list the window would load, read as the window reads it and never saved.
// Empty when no extension is checked.
std::string CheckedExtensionsPattern(FileSystem& fs, MessageBoxService& messages);
