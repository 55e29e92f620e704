#pragma once

#include <functional>
#include <string>
#include <string_view>

// Opens the interface's shared text entry in the state `RenameChest` with the localized title, the
// "ChestRenameWindow/Button/Ok" caption, the limit and the current text.
void OpenRenameTextEntry(std::string_view titleKey, int limit, const std::string& currentText,
                         std::function<void(const std::string&)> confirm, std::function<void()> cancel);
