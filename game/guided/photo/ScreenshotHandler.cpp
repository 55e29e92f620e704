/*
 * Aims one `ScreenshotCamera` either at the raft or along the main camera's view and requests a
 * capture. A world save ends in a small JPEG for the save slot, the photo button in a screen-high
 * picture raised as an event. The camera holds a single request, so `_photoPending` marks a
 * waiting photo and `_previewWanted` remembers a preview that had to give way. `LateUpdate` takes
 * that preview once the camera is free.
 */
#include "game/guided/photo/ScreenshotHandler.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/AppStatics.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Screen.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane::Utils {
namespace {

struct ScreenshotEvents {
    engine::Event<std::shared_ptr<engine::Texture2D>> manuallyTake;
};

// Grows the box by every record of the list whose piece object still exists.
template <class List>
void GrowBy(const List& list, engine::Vector3& min, engine::Vector3& max) {
    const auto* records = SavingData::ListOf(list);
    if (!records) return;
    for (const auto& record : *records) {
        if (!record.Transform) continue;
        const engine::Vector3 at = record.Transform->transform().position();
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
}

}  // namespace

// The event belongs to the app's statics, not to a handler, so listeners can subscribe whether or
// not a handler exists.
engine::Event<std::shared_ptr<engine::Texture2D>>& ScreenshotHandler::ScreenshotManuallyTake() {
    return engine::AppStatic<ScreenshotEvents>::Get().manuallyTake;
}

void ScreenshotHandler::OnEnable() {
    SaveLoadManager::GameWorldSaved().Subscribe(this, &ScreenshotHandler::OnGameWorldSaved);
    PhotoMode::ButtonScreenshotPressed().Subscribe(this, &ScreenshotHandler::OnPhotoModeButtonScreenshot);
}

void ScreenshotHandler::OnDisable() {
    SaveLoadManager::GameWorldSaved().UnsubscribeOwner(this);
    PhotoMode::ButtonScreenshotPressed().UnsubscribeOwner(this);
}

bool ScreenshotHandler::CapturePending() const {
    return screenshotCamera && screenshotCamera->takeScreenshot;
}

void ScreenshotHandler::ShowLogo(bool shown) {
    if (_trademarkLogo) _trademarkLogo->SetActive(shown);
}

void ScreenshotHandler::OnGameWorldSaved() {
    // A new request overwrites the callbacks of a pending one, which would lose the photo, so the
    // preview is put off. A pending preview is simply replaced by the newer one.
    if (CapturePending() && _photoPending) {
        _previewWanted = true;
        return;
    }
    TakePreview();
}

void ScreenshotHandler::LateUpdate() {
    // The put-off preview starts here and not in the photo's callback, because the camera's
    // `CleanUp` runs after that callback and would release the new target and switch the camera
    // off.
    if (_previewWanted && !CapturePending()) TakePreview();
}

void ScreenshotHandler::TakePreview() {
    // Cleared even when there is no camera, so `LateUpdate` does not try again every frame.
    _previewWanted = false;
    if (!screenshotCamera) return;
    // The camera switches its own object off after a capture, so it is activated again before each
    // request.
    screenshotCamera->gameObject().SetActive(true);
    ShowLogo(false);
    UpdatePos();
    // The camera sits on the handler's object for the preview; a photo moved it.
    screenshotCamera->transform().SetLocalPosition(engine::Vector3(0.0f));
    screenshotCamera->transform().SetLocalRotation(engine::kIdentityRotation);
    screenshotCamera->RemovePlayerCullingLayer().TakeScreenshot(
        kPreviewSize, kPreviewSize, [](const Scripts::Utils::ScreenshotCamera::Picture& picture) {
            // The slot is read when the picture arrives, not when the preview is requested.
            const std::vector<uint8_t> jpeg = engine::EncodeToJPG(*picture, kPreviewQuality);
            SaveLoadManager::SavePreviewForSlot(SaveLoadManager::CurrentSaveSlot(), jpeg);
        });
}

void ScreenshotHandler::OnPhotoModeButtonScreenshot(bool includePlayerLayer) {
    if (!screenshotCamera) return;
    // A preview the photo replaces is taken again afterwards.
    if (CapturePending() && !_photoPending) _previewWanted = true;
    screenshotCamera->gameObject().SetActive(true);
    const engine::Camera* view = engine::Camera::main();
    // The screen's shape serves when there is no main camera; a height of zero gives 1 instead of
    // a division by zero.
    float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                      static_cast<float>(engine::Screen::height())
                                                : 1.0f;
    if (view) {
        screenshotCamera->transform().SetPositionAndRotation(view->transform().position(),
                                                             view->transform().rotation());
        if (screenshotCamera->screenshotCamera)
            screenshotCamera->screenshotCamera->SetFieldOfView(view->fieldOfView());
        aspect = view->aspect();
    }
    // The photo is as high as the screen and its width follows the aspect: 1080 high at 1.5 gives
    // 1620 wide. Both are held to at least one pixel.
    const int32_t height = std::max(engine::Screen::height(), 1);
    const int32_t width =
        std::max(static_cast<int32_t>(engine::RoundToEven(aspect * static_cast<float>(height))), 1);
    if (includePlayerLayer)
        screenshotCamera->AddPlayerCullingLayer();
    else
        screenshotCamera->RemovePlayerCullingLayer();
    ShowLogo(includePlayerLayer);
    _photoPending = true;
    screenshotCamera->TakeScreenshot(width, height,
                                     [this](const Scripts::Utils::ScreenshotCamera::Picture& picture) {
                                         _photoPending = false;
                                         ScreenshotManuallyTake().Raise(picture);
                                     });
}

void ScreenshotHandler::UpdatePos() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return;
    PlaceOver(saves->SavingData);
}

void ScreenshotHandler::PlaceOver(SavingData& world) {
    // The box starts at the world's origin, not at the first piece, so it contains the origin in
    // every case and an empty world gives a box of size zero.
    engine::Vector3 min{0.0f};
    engine::Vector3 max{0.0f};
    GrowBy(world.floors, min, max);
    GrowBy(world.floorLogs, min, max);
    GrowBy(world.ceils, min, max);
    const engine::Vector3 centre = (min + max) * 0.5f;
    // With min (-4, 0, -2) and max (6, 3, 4) the centre is (1, 1.5, 1), so the object goes to (-4,
    // 3, 1) and looks at (1, 0, 1).
    transform().SetPosition({min.x, max.y, centre.z});
    transform().LookAt({centre.x, 0.0f, centre.z});
    // Must follow `LookAt`, whose new forward axis it uses. Backing off along that axis takes in
    // more of the raft without changing the view direction.
    transform().SetPosition(transform().position() - transform().forward() * kPreviewBackOff);
}

}  // namespace Torvane::Utils
