/*
 * Receives the photo raised by `ScreenshotHandler`, writes it to disk as a JPEG, shows it and
 * hands it on as a PNG for sharing. The game state steers the flow: a photo is accepted in
 * `PhotoMode`, accepting it moves the state to `DialogWindow`, and closing moves it back. A
 * further photo that arrives while the dialog state holds is therefore ignored.
 */
#include "game/guided/photo/ScreenshotCapturedWindow.hpp"

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/photo/PictureSprite.hpp"
#include "game/guided/photo/ScreenshotHandler.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

constexpr const char* kPictureName = "ScreenshotCapturedWindow/Picture";

void SetState(Torvane::GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->SetGameState(state);
}

std::string Localized(std::string_view key) {
    return engine::Localization::Current().GetText(key);
}

}  // namespace

void ScreenshotCapturedWindow::OnEnable() {
    WindowPopup::OnEnable();
    Torvane::Utils::ScreenshotHandler::ScreenshotManuallyTake().Subscribe(
        this, &ScreenshotCapturedWindow::OnScreenshotManuallyTake);
}

void ScreenshotCapturedWindow::OnDisable() {
    Torvane::Utils::ScreenshotHandler::ScreenshotManuallyTake().UnsubscribeOwner(this);
    WindowPopup::OnDisable();
}

void ScreenshotCapturedWindow::OnScreenshotManuallyTake(std::shared_ptr<engine::Texture2D> picture) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Tested before anything is written, so a refused photo leaves no file behind.
    if (!picture || !game || game->gameState() != Torvane::GameState::PhotoMode) return;
    SetState(Torvane::GameState::DialogWindow);
    // The result is not needed: a failed write has already been logged, and the window still opens
    // so that the photo can be seen and shared.
    SaveScreenshotOnDisk(*picture);
    SetScreenshot(picture);
    OpenWindow();
}

ScreenshotCapturedWindow::ScreenshotFileInfo ScreenshotCapturedWindow::SaveScreenshotOnDisk(
    const engine::Texture2D& picture) {
    const std::vector<uint8_t> jpeg = engine::EncodeToJPG(picture);
    const int64_t now = unixMilliseconds ? unixMilliseconds()
                                         : std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count();
    const std::filesystem::path folder =
        std::filesystem::path(engine::App::Current().application().persistentDataPath) / "Screenshots";
    // The time keeps the names apart: a clock value of 1500 gives `screenshot1500.jpg`. Two
    // pictures within one millisecond would get the same name.
    const std::filesystem::path file = folder / ("screenshot" + std::to_string(now) + ".jpg");
    std::string error;
    // The write is not tried when the folder fails, so `error` describes the step that stopped the
    // save.
    if (!engine::files::CreateDirectories(folder, &error) ||
        !engine::files::WriteAllBytes(file, jpeg, &error)) {
        engine::LogError("The photo could not be written to " + file.string() + ": " + error, this);
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage(Localized("ScreenshotCapturedWindow/SaveFailed"));
        return {picture.width(), picture.height(), {}};
    }
    return {picture.width(), picture.height(), file.string()};
}

// Null is allowed: it passes through `PictureSprite` as a null sprite, and the image's sprite name
// is emptied.
ScreenshotCapturedWindow& ScreenshotCapturedWindow::SetScreenshot(
    std::shared_ptr<engine::Texture2D> picture) {
    _screenShot = std::move(picture);
    if (_screenShot) _screenShot->Apply();
    if (_screenshotImage) ShowSprite(*_screenshotImage, kPictureName, PictureSprite(_screenShot));
    return *this;
}

std::string ScreenshotCapturedWindow::ShareMessage() const {
    // Without a link source the message is still built, with an empty link.
    const std::string link = _downloadGameURL ? _downloadGameURL->GetURL() : std::string();
    return Localized("ScreenshotCapturedWindow/ShareMessage/Title") + "\n\n" +
           engine::FormatText(Localized("ScreenshotCapturedWindow/ShareMessage/LinkGame/Android"), link);
}

void ScreenshotCapturedWindow::Button_Share() {
    std::vector<uint8_t> png = _screenShot ? engine::EncodeToPNG(*_screenShot) : std::vector<uint8_t>{};
    // The sheet may report back after this window is gone, so the callback holds a `Ref` and tests
    // it rather than capturing `this`.
    engine::App::Current().application().ShareTextAndImage(
        ShareMessage(), std::move(png), [ref = engine::Ref<ScreenshotCapturedWindow>(*this)] {
            if (ref) ref->Button_Close();
        });
}

void ScreenshotCapturedWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiClick();
    CloseInternal();
}

void ScreenshotCapturedWindow::CloseInternal() {
    // Closing can be asked for twice, for example by the button and then by the share callback.
    // Without this test the second call would force the state to `PhotoMode` after the game has
    // moved on.
    if (!IsOpenWindow()) return;
    SetState(Torvane::GameState::PhotoMode);
    CloseWindow();
}
