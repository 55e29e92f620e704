#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.hpp"

namespace engine {

// Whether the game may read the player's images through the gallery picker.
enum class GalleryPermission { Granted, Denied, NotDetermined };

// The device's gallery picker, one per app: a window front end sets it, a headless run has none,
// tests script it.
struct GalleryPicker {
    // Called once, on any thread, with the picked path, or with none when cancelled (and why, when
    // the pick failed).
    using ImagePicked = std::function<void(std::optional<std::string> path, std::string problem)>;
    // Asks the player for one file of the type filter ("image/*") under the title.
    std::function<void(const std::string& title, const std::string& typeFilter, ImagePicked done)> pickImage;

    // Granted where a picker exists, denied where none does.
    GalleryPermission permission() const {
        return pickImage ? GalleryPermission::Granted : GalleryPermission::Denied;
    }
};

// The current app's picker.
GalleryPicker& Gallery();

// The current app's picker, awaited on the main thread: the picked path, or none when the player
// cancels or the device has no picker.
Task<std::optional<std::string>> PickImage(std::string title, std::string typeFilter);

}  // namespace engine
