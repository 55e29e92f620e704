/*
 * Drafts a shared raft and writes it out. `OnOpen` starts a fresh model from the loaded world, the
 * slots fill or clear its pictures, and `Button_ShareDovo` adds the texts and stores the record.
 * Framing a picture closes the window for a while: `AddScreenshot` hands over to photo mode,
 * `OnScreenshotManuallyTake` receives the picture, and `Update` reopens the window once play
 * resumes. Two flags carry this round trip, `_framing` while the window is away and `_reopening`
 * to tell `OnOpen` to keep the draft.
 */
#include "game/guided/share/ShareDovoWindow.hpp"

#include <vector>

#include "engine/core/App.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/serial/Base64.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/guided/photo/ScreenshotHandler.hpp"
#include "game/guided/share/FileShareDovoDataProvider.hpp"
#include "game/guided/share/TemplateRows.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

Torvane::GameManager* Game() {
    return Torvane::GameManager::Instance();
}

// Without a game manager the answer is `None`, which is not `InGame`, so `Update` does not reopen
// the window then.
Torvane::GameState CurrentState() {
    const Torvane::GameManager* game = Game();
    return game ? game->gameState() : Torvane::GameState::None;
}

}  // namespace

void ShareDovoWindow::OnEnable() {
    WindowPopup::OnEnable();
    Torvane::Utils::ScreenshotHandler::ScreenshotManuallyTake().Subscribe(
        this, &ShareDovoWindow::OnScreenshotManuallyTake);
}

void ShareDovoWindow::OnDisable() {
    Torvane::Utils::ScreenshotHandler::ScreenshotManuallyTake().UnsubscribeOwner(this);
    WindowPopup::OnDisable();
}

void ShareDovoWindow::OnOpen() {
    WindowPopup::OnOpen();
    // Coming back from photo mode must not rebuild the model, or the texts and the pictures
    // already taken would be lost. The flag serves one opening, so the next ordinary one starts
    // afresh.
    if (_reopening) {
        _reopening = false;
        return;
    }
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    // The model copies the world as it stands at this opening and gets one empty picture text for
    // each slot.
    _shareDovoModelData.emplace(saves ? saves->SavingData : ::SavingData{}, MAX_ATTACH_SCREENSHOTS);
    if (_titleDovoText) _titleDovoText->SetTextWithoutNotify(_shareDovoModelData->title);
    if (_descriptionDovoText) _descriptionDovoText->SetTextWithoutNotify(_shareDovoModelData->description);
    RebuildSlots();
}

void ShareDovoWindow::RebuildSlots() {
    // The references go before the objects they point to, so the list holds no slot of the
    // previous draft.
    _screenshotUis.clear();
    if (!_screenshotContainer) return;
    ClearChildren(*_screenshotContainer);
    for (int32_t index = 0; index < MAX_ATTACH_SCREENSHOTS; ++index) {
        ShareDovoScreenshotEditUI* slot =
            InstantiateRow<ShareDovoScreenshotEditUI>(_screenshotUITemplate, *_screenshotContainer);
        // Slots made so far stay usable: if the third fails, 0 and 1 remain. That is why other
        // methods check an index against the list's size as well as the maximum.
        if (!slot) return;
        slot->Init(
            index, [this](ShareDovoScreenshotEditUI& s) { AddScreenshot(s); },
            [this](ShareDovoScreenshotEditUI& s) { DeleteScreenshot(s); });
        _screenshotUis.emplace_back(*slot);
    }
}

void ShareDovoWindow::AddScreenshot(ShareDovoScreenshotEditUI& slot) {
    // The picture arrives later through an event that does not say which slot asked for it, so the
    // index is remembered here.
    indexScreenshotChange = slot.Index();
    Torvane::UI::Slots::PlayUiClick();
    PhotoMode* photo = PhotoMode::Instance();
    if (!photo) return;
    // The window steps aside while photo mode frames the picture, and comes back after it.
    _framing = true;
    CloseWindow();
    photo->OnlyPhotoView();
    photo->ActivatePhotoMode();
}

void ShareDovoWindow::Update() {
    const PhotoMode* photo = PhotoMode::Instance();
    // Waits until photo mode is inactive and the state is back to `InGame`; a missing photo mode
    // counts as inactive.
    if (!_framing || (photo && photo->IsActive()) || CurrentState() != Torvane::GameState::InGame) return;
    _framing = false;
    // Must be set before `OpenWindow`, since `OnOpen` reads it to keep the draft.
    _reopening = true;
    if (Torvane::GameManager* game = Game()) game->ChangeState(Torvane::GameState::DialogWindow);
    OpenWindow();
}

void ShareDovoWindow::OnScreenshotManuallyTake(std::shared_ptr<engine::Texture2D> picture) {
    // Pictures that arrive in the `PhotoMode` state, or before a first opening has made a model,
    // are ignored.
    if (CurrentState() == Torvane::GameState::PhotoMode || !_shareDovoModelData || !picture) return;
    if (indexScreenshotChange < 0 || indexScreenshotChange >= MAX_ATTACH_SCREENSHOTS) return;
    picture->Apply();
    const std::vector<uint8_t> jpeg = engine::EncodeToJPG(*picture);
    // The model gets the picture first and does not depend on the slot's object, so a missing slot
    // costs only the preview.
    _shareDovoModelData->screenshotBase64[static_cast<size_t>(indexScreenshotChange)] =
        engine::Base64Encode(jpeg);
    if (static_cast<size_t>(indexScreenshotChange) < _screenshotUis.size())
        if (ShareDovoScreenshotEditUI* slot =
                _screenshotUis[static_cast<size_t>(indexScreenshotChange)].get())
            slot->SetScreenshot(picture);
}

void ShareDovoWindow::DeleteScreenshot(ShareDovoScreenshotEditUI& slot) {
    indexScreenshotChange = slot.Index();
    ClearSlot(slot.Index());
}

// Empties the preview and the model's text together, so a deleted picture is not written with the
// record. The range check guards the index into the model's pictures, which are exactly
// `MAX_ATTACH_SCREENSHOTS` long.
void ShareDovoWindow::ClearSlot(int32_t index) {
    if (index < 0 || index >= MAX_ATTACH_SCREENSHOTS) return;
    if (static_cast<size_t>(index) < _screenshotUis.size())
        if (ShareDovoScreenshotEditUI* slot = _screenshotUis[static_cast<size_t>(index)].get())
            slot->ResetScreen();
    if (_shareDovoModelData) _shareDovoModelData->screenshotBase64[static_cast<size_t>(index)].clear();
}

void ShareDovoWindow::ClearSlots() {
    for (int32_t index = 0; index < MAX_ATTACH_SCREENSHOTS; ++index) ClearSlot(index);
}

// The input fields hold the typed texts until this copies them, so it has to run before the model
// is written.
void ShareDovoWindow::FillModel() {
    if (!_shareDovoModelData) return;
    _shareDovoModelData->title = _titleDovoText ? _titleDovoText->text() : std::string();
    _shareDovoModelData->description = _descriptionDovoText ? _descriptionDovoText->text() : std::string();
}

bool ShareDovoWindow::SendServerData(const ShareDovoModel& model) {
    const int64_t now = unixMilliseconds ? unixMilliseconds() : FileShareDovoDataProvider::NowMilliseconds();
    return FileShareDovoDataProvider::Write(model, now);
}

void ShareDovoWindow::Button_ShareDovo() {
    if (!_shareDovoModelData) return;
    FillModel();
    // On failure the window stays open with its draft, so the player can try again.
    if (!SendServerData(*_shareDovoModelData)) {
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage(engine::Localization::Current().GetText("ShareDovo/Error"));
        return;
    }
    CloseWindow();
    ClearSlots();
    BaseUIManager* ui = BaseUIManager::Instance();
    // Without the success popup nothing else would leave the dialog state, so play resumes at
    // once.
    if (!ui || !ui->ShareDovoSuccess) {
        BackToPlay();
        return;
    }
    ui->ShareDovoSuccess->OpenWindow(
        [ref = engine::Ref<ShareDovoWindow>(*this)] {
            Torvane::UI::Slots::PlayUiClick();
            if (!ref) return;
            ref->CloseWindow();
            ref->BackToPlay();
        },
        nullptr);
}

void ShareDovoWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiClick();
    CloseWindow();
    ClearSlots();
    BackToPlay();
}

// Every way of finishing with the window ends here, undoing the `DialogWindow` state set on
// opening.
void ShareDovoWindow::BackToPlay() {
    if (Torvane::GameManager* game = Game()) game->ChangeState(Torvane::GameState::InGame);
}
