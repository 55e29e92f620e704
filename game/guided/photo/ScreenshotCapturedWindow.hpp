#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Image.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/components/SmallAssets.hpp"

// The window after a photo: it writes the picture to "Screenshots/screenshot{Unix ms}.jpg" in the
// persistent data folder, shows it and offers sharing; closing goes back to photo mode. It takes
// pictures only while the game is in `PhotoMode`.
class ScreenshotCapturedWindow : public WindowPopup {
public:
    struct ScreenshotFileInfo {
        int32_t widht = 0;
        int32_t height = 0;
        std::string fileName;  // empty when the picture could not be written
    };

    engine::Ref<engine::ui::Image> _screenshotImage;
    std::shared_ptr<engine::Texture2D> _screenShot;
    engine::Ref<GameURL> _downloadGameURL;
    // Unix time in milliseconds; the system clock unless a test sets another.
    std::function<int64_t()> unixMilliseconds;

    void OnScreenshotManuallyTake(std::shared_ptr<engine::Texture2D> picture);
    ScreenshotFileInfo SaveScreenshotOnDisk(const engine::Texture2D& picture);
    ScreenshotCapturedWindow& SetScreenshot(std::shared_ptr<engine::Texture2D> picture);
    void Button_Share();
    void Button_Close();
    void CloseInternal();
    // The share sheet's text: the title, an empty line and the game's link.
    std::string ShareMessage() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
