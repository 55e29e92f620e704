#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/guided/photo/ScreenshotCamera.hpp"

struct SavingData;

namespace Torvane::Utils {

// What the screenshot camera pictures and from where: the slot preview at every world save, and the
// photos of photo mode, which it hands to `ScreenshotManuallyTake`. A preview asked while a photo
// is pending is taken after it, so a save never eats a photo.
class ScreenshotHandler : public engine::Behaviour {
public:
    static constexpr int32_t kPreviewSize = 256;
    static constexpr int kPreviewQuality = 70;
    static constexpr float kPreviewBackOff = 5.0f;

    static engine::Event<std::shared_ptr<engine::Texture2D>>& ScreenshotManuallyTake();

    engine::Ref<Scripts::Utils::ScreenshotCamera> screenshotCamera;
    // The game's logo in front of the camera; shown only in photos with the player.
    engine::Ref<engine::SceneObject> _trademarkLogo;

    void OnGameWorldSaved();
    void OnPhotoModeButtonScreenshot(bool includePlayerLayer);
    // Above one side of the raft, looking at its middle at sea level.
    void UpdatePos();
    // The same for a world document.
    void PlaceOver(SavingData& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool CapturePending() const;
    void TakePreview();
    void ShowLogo(bool shown);

    bool _photoPending = false;
    bool _previewWanted = false;
};

}  // namespace Torvane::Utils
