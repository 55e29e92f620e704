#pragma once

#include <string>
#include <string_view>

namespace engine::window {

// The file address of an existing file's folder, with every byte outside the unreserved set and
// '/' percent-encoded; empty when the path names no regular file.
std::string FolderLinkOf(std::string_view filePath);

// Opens the folder of an existing file in the system file browser; anything else is refused with a
// logged warning.
void ShowFileInBrowser(std::string_view filePath);

}  // namespace engine::window
