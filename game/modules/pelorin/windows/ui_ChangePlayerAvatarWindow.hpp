#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

namespace Pelorin {

// A new avatar picked from the device's gallery, shown scaled down, then stored on the backend's
// upload host as JPEG and set in the profile.
class ui_ChangePlayerAvatarWindow : public ui_Window {
public:
    static constexpr const char* kSelectText = "Select an image from your gallery";
    static constexpr const char* kNoPermissionText =
        "No permission. Please allow access to your images in the settings.\nLong tap on app icon -> App "
        "Info -> Permissions.";
    // Larger picked files are not read.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t{32} * 1024 * 1024;

    engine::Ref<engine::ui::RawImage> avatarImage;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Button> saveButton;
    int32_t maxSize = 512;

    engine::Task<> Select();
    // Reads a PNG or JPEG file into the shown image; false, with "Failed to load texture from "
    // and the path logged, for anything else, changing nothing.
    bool ShowPicked(const std::string& path);
    engine::Task<> Save();
    // The name under which the picked image is shown.
    std::string pickedTextureName() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetMessage(const std::string& text);

    std::shared_ptr<engine::Texture2D> picked_;
};

}  // namespace Pelorin
