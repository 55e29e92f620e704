#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GalleryPicker.hpp"

namespace engine::window {

// The local path of a "file://" address, percent-decoded; none for any other address or one that
// decodes to no absolute path.
std::optional<std::string> LocalPathOfFileUri(std::string_view uri);

// The desktop portal's file chooser on the session bus, asked for one file of the type filter
// under the title. It answers on a worker thread of its own: the chosen path, or none when the
// player cancels or no portal answers (logged).
void PickImageThroughPortal(const std::string& title, const std::string& typeFilter,
                            GalleryPicker::ImagePicked done);

}  // namespace engine::window
