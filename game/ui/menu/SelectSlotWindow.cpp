/*
 * Builds the save-slot list and turns a choice in it into a new game, a continued world or a
 * purchase. Opening the window recreates the rows, waits until each has its summary and lock
 * state, then selects slot 0. Selecting a row rebinds the two shared buttons to that slot, so they
 * act on the last selection. Continuing closes the list, loads the slot's world if another is
 * current, and then spawns the player. A purchase runs through a separate offer and unlocks the
 * row in place, without rebuilding the list.
 */
#include "game/ui/menu/SelectSlotWindow.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serial/Record.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/WorldUtils.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/NewGameConfigWindow.hpp"
#include "game/ui/menu/OnlineInvites.hpp"
#include "game/ui/popups/SmallPopups.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/utils/legacy/MyUtils.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/TransportManager.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::UI::Slots::PlayUiClick;

std::string Localized(std::string_view key) {
    return engine::Localization::Current().GetText(key);
}

// The key is localized before the value is put in, so the translated text decides where the value
// stands.
std::string Formatted(std::string_view key, const std::string& value) {
    return z_DebugExtension::FormatPair(Localized(key), value, "");
}

std::string OnOff(bool value) {
    return Localized(value ? "Settings/On" : "Settings/Off");
}

// Works byte by byte. The unsigned char parameter matters, because std::tolower has undefined
// behaviour for negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Clearing first keeps one handler per button. Without it, selecting slot 0 and then slot 3 would
// leave both handlers subscribed, and one press would run both.
void Rebind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick().Clear();
    button->onClick().Subscribe(std::move(action));
}

}  // namespace

namespace Torvane::UI {

// An unreadable summary file is logged and then treated like a missing one, so the world file
// still gets its turn as the source.
engine::Task<SavingMetaData> SaveSlotUI::CreateOrLoadSaveMeta(int32_t slot) {
    if (const std::optional<std::string> text =
            z_SaveStore::TryLoadText(SaveLoadManager::GetSavingWorldMetaPath(slot))) {
        SavingMetaData meta;
        std::string error;
        if (engine::DeserializeRecord(*text, meta, &error)) co_return meta;
        engine::LogWarning("The summary of slot " + std::to_string(slot) + " is unreadable: " + error);
    }
    std::string worldPath = SaveLoadManager::GetSavingWorldPath(slot);
    // The path is adjusted before the existence check and the load, so both use the same file
    // name.
    Scripts::Utils::Sugar::SavableHelper::AddEncryptTagIfSupported(worldPath, true);
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save || !z_SaveStore::Exists(worldPath)) co_return SavingMetaData{};
    const LoadWorldSave world = co_await WorldUtils::LoadSavingDataWorld(worldPath);
    // A world that does not load gives the default summary, so callers get a usable value and need
    // no error path of their own.
    if (world.loadingStatus != LoadWorldSaveStatus::LoadingSuccessfull) co_return SavingMetaData{};
    co_return save->GetMetaFromSave(world.savingData);
}

// UpdateView has to come last: it picks the row's face from the summary and the lock flag, and
// both are set here after the first wait.
engine::Task<> SaveSlotUI::Init(int32_t index, std::function<void(int32_t)> clickAction,
                                std::function<void(SaveSlotUI&)> buyCallback) {
    stringBuilder.clear();
    indexSlot = index;
    savingSlotInfo = co_await CreateOrLoadSaveMeta(index);
    MoneyManager* money = MoneyManager::Instance();
    // Without a money manager the slot counts as unlocked.
    isBlocked = money && money->IsBlockedSlot(index);
    Rebind(clickButton, [index, clickAction = std::move(clickAction)] {
        PlayUiClick();
        if (clickAction) clickAction(index);
    });
    _buyCallback = std::move(buyCallback);
    UpdateView();
}

// Copies the image reference and the slot number before suspending, so the code after the wait
// reads no member of the row. The image is tested after the wait because the list may have been
// rebuilt in the meantime.
engine::Task<> SaveSlotUI::SetupPreviewSlot() {
    const engine::Ref<engine::ui::Image> image = preview;
    const int32_t slot = indexSlot;
    std::shared_ptr<engine::Sprite> picture = co_await SaveLoadManager::LoadPreviewSlot(slot);
    if (!image) co_return;
    image->gameObject().SetActive(picture != nullptr);
    if (!picture) co_return;
    // The sprite is registered before the image is given its name, since the image refers to it by
    // name alone. Slot 4 uses "SlotPreview/4", so the slots do not overwrite each other's
    // pictures.
    const std::string name = "SlotPreview/" + std::to_string(slot);
    engine::NamedImages::RegisterSprite(name, std::move(picture));
    image->SetSpriteName(name);
}

// The lock is tested before emptiness, so a locked slot shows its price whether or not it has a
// summary. Each branch sets all four containers, because a row can change face after it was first
// drawn, as UnlockSlot does.
void SaveSlotUI::UpdateView() {
    if (isBlocked) {
        SetShown(multiplayerButtonContainer, false);
        SetShown(hasSaveContainer, false);
        SetShown(newGameContainer, false);
        SetShown(lockSlotContainer, true);
        if (preview) preview->gameObject().SetActive(false);
        const MoneyManager* money = MoneyManager::Instance();
        if (priceUnlockSlotText && money)
            priceUnlockSlotText->SetText(std::to_string(money->GetGameSaveSlotPrice(indexSlot)));
        return;
    }
    if (IsEmpty()) {
        SetShown(multiplayerButtonContainer, false);
        SetShown(hasSaveContainer, false);
        SetShown(lockSlotContainer, false);
        SetShown(newGameContainer, true);
        if (preview) preview->gameObject().SetActive(false);
        return;
    }
    SetShown(multiplayerButtonContainer, true);
    SetShown(hasSaveContainer, true);
    SetShown(newGameContainer, false);
    SetShown(lockSlotContainer, false);
    // Not awaited: the texts below appear at once and the picture follows when its load ends.
    SetupPreviewSlot().Forget();
    const SavingMetaData& info = savingSlotInfo;
    // Slots count from 0 in code and from 1 on screen, so slot 0 is titled with 1.
    stringBuilder = Formatted("SelectSlotWindow/SaveSlot/Title", std::to_string(indexSlot + 1));
    if (title) title->SetText(stringBuilder);
    // The same buffer serves title, left column and right column in turn, so it must be emptied
    // between them.
    stringBuilder.clear();
    stringBuilder += Formatted("SelectSlotWindow/SaveSlot/GameMode",
                               Lower(Localized(info.isCreative ? "Creative" : "Survival"))) +
                     "\r\n";
    stringBuilder += Formatted("SelectSlotWindow/SaveSlot/PlayTime",
                               Kestrix::Utils::MyUtils::ConvertToShortSaveTime(info.playedTime)) +
                     "\r\n";
    stringBuilder +=
        Formatted("SelectSlotWindow/SaveSlot/DaysSurvived", std::to_string(info.daysGone)) + "\r\n";
    stringBuilder +=
        Formatted("SelectSlotWindow/SaveSlot/PlayerLevel", std::to_string(info.playerLevel)) + "\r\n";
    if (descriptionLeft) descriptionLeft->SetText(stringBuilder);
    stringBuilder.clear();
    stringBuilder += Formatted("SelectSlotWindow/SaveSlot/FriendlyFire", OnOff(info.friendlyFire)) + "\r\n";
    // The resource and hunger settings are listed for creative worlds; a survival world's right
    // column ends after friendly fire.
    if (info.isCreative) {
        stringBuilder +=
            Formatted("SelectSlotWindow/SaveSlot/EndlessResources", OnOff(info.endlessResources)) + "\r\n";
        stringBuilder += Formatted("SelectSlotWindow/SaveSlot/HungerThirst", OnOff(info.hungerThirst));
    }
    if (descriptionRight) descriptionRight->SetText(stringBuilder);
}

void SaveSlotUI::SetSelectedSlot(bool selected) {
    for (const auto& frame : selectionFrames)
        if (frame) frame->SetColor(selected ? selectedSlotColor : unselectedSlotColor);
    // UpdateView shows the online buttons on a saved row, and this narrows them to the selected
    // one. Empty and locked rows are skipped so that selecting them cannot bring the buttons up.
    if (!IsEmpty() && !isBlocked) SetShown(multiplayerButtonContainer, selected);
}

void SaveSlotUI::Button_CopyRoomId() {
    // ContinueButtonAction reads this flag later: it then skips the tutorial steps and connects to
    // the lobby at the end.
    IsInvited = true;
    PlayUiClick();
    CopyInviteId(indexSlot).Forget();
}

void SaveSlotUI::Button_Invite() {
    IsInvited = true;
    PlayUiClick();
    ShareRoomInvite(LobbyController::GetRoomName(indexSlot)).Forget();
}

void SaveSlotUI::Button_BuySlot() {
    if (_buyCallback) _buyCallback(*this);
}

// Changes the row alone; recording the purchase is up to the caller. The summary read by Init is
// still held, so the row turns to its saved or its empty face without another load.
void SaveSlotUI::UnlockSlot() {
    isBlocked = false;
    UpdateView();
}

}  // namespace Torvane::UI

void UnlockSaveSlotWindow::OpenWindow(int32_t price, std::function<void()> ok, std::function<void()> cancel) {
    if (priceText) priceText->SetText(Formatted("UnlockSlotAccept/Ok/Title", std::to_string(price)));
    PopupWindow::OpenWindow(std::move(ok), std::move(cancel));
}

// The list is rebuilt at each opening, so summaries and locks are read afresh. The task is not
// awaited, so this may return before the rows are ready.
void SelectSlotWindow::OnOpen() {
    WindowPopup::OnOpen();
    CreateSlots().Forget();
}

// Gives null for an index outside the list. That covers SelectNextSlot on an empty list, where
// min(0 + 1, 0 - 1) passes -1.
SelectSlotWindow::SaveSlotUI* SelectSlotWindow::RowAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(allSaveList.size())) return nullptr;
    return allSaveList[static_cast<size_t>(index)].get();
}

engine::Task<> SelectSlotWindow::CreateSlots() {
    if (!slotContainer) co_return;
    // A copy of the child list, so destroying rows cannot disturb the loop that walks it.
    const std::vector<engine::Transform*> oldRows = slotContainer->transform().children();
    for (engine::Transform* child : oldRows) engine::Destroy(child->gameObject());
    allSaveList.clear();
    allSaveList.reserve(TOTAL_SAVE_SLOTS);
    std::vector<engine::Task<>> rows;
    for (int32_t i = 0; i < TOTAL_SAVE_SLOTS; ++i) {
        engine::SceneObject* object =
            engine::App::Current().templates().Instantiate(rowTemplate, &slotContainer->transform());
        SaveSlotUI* row = object ? object->GetComponent<SaveSlotUI>() : nullptr;
        if (!row) {
            engine::LogError("The slot list's row template '" + rowTemplate + "' has no SaveSlotUI");
            co_return;
        }
        rows.push_back(row->Init(
            i, [this](int32_t index) { ClickSlotAction(index); },
            [this](SaveSlotUI& saveSlot) { BuyCallback(saveSlot); }));
        allSaveList.emplace_back(*row);
    }
    // Selection has to wait for these tasks. Before Init ends, a row still has its default summary
    // and no lock, so a saved slot would be taken for an empty one and the new-game button would
    // skip its question.
    for (engine::Task<>& row : rows) co_await row;
    selectedSlot = 0;
    ClickSlotAction(0);
    // A row that is gone counts as empty. Locks play no part: a locked slot with a summary still
    // prevents the automatic start.
    const bool allEmpty =
        std::all_of(allSaveList.begin(), allSaveList.end(),
                    [](const engine::Ref<SaveSlotUI>& row) { return !row || row->IsEmpty(); });
    if (autoStartNewGameIfAllSlotsAreEmpty && allEmpty) {
        // Set before the callback, which leads straight on to the new-game options where the flag
        // applies.
        NewGameConfigWindow::SetSkipAndAutoStart(true);
        NewGameCallback(true, selectedSlot);
    }
}

// Visits every row, so the previous highlight goes out as the new one lights up. An index without
// a row still updates selectedSlot but leaves focus, scroll position and buttons as they were.
void SelectSlotWindow::ClickSlotAction(int32_t clickSlotIndex) {
    selectedSlot = clickSlotIndex;
    for (const auto& row : allSaveList)
        if (row) row->SetSelectedSlot(row->IndexSlot() == clickSlotIndex);
    SaveSlotUI* row = RowAt(clickSlotIndex);
    if (!row) return;
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&row->gameObject());
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (input && input->IsGamepadInput() && slotContainer) {
        engine::Vector2 position = slotContainer->anchoredPosition();
        // Scrolls by whole rows, for gamepad input only: slot 3 puts the container at 3 * 220.2767
        // = 660.8301.
        position.y = static_cast<float>(selectedSlot) * kRowPitch;
        slotContainer->SetAnchoredPosition(position);
    }
    // Returns before rebinding. The buttons keep the handlers of the earlier selection, but stay
    // disabled until an unlocked row is selected.
    if (row->IsBlocked()) {
        SetInteractable(newGameButton, false);
        SetInteractable(continueButton, false);
        return;
    }
    const bool empty = row->IsEmpty();
    SetInteractable(newGameButton, true);
    // Emptiness and slot are captured by value, so the handler acts on the row as it was when
    // selected.
    Rebind(newGameButton, [this, empty, clickSlotIndex] { NewGameCallback(empty, clickSlotIndex); });
    SetInteractable(continueButton, !empty);
    if (!empty)
        Rebind(continueButton, [this, clickSlotIndex] { ContinueButtonAction(clickSlotIndex).Forget(); });
}

// Stops at the last row instead of wrapping: with 30 rows and slot 29 selected, min(30, 29) stays
// at 29.
void SelectSlotWindow::SelectNextSlot() {
    ClickSlotAction(std::min(selectedSlot + 1, static_cast<int32_t>(allSaveList.size()) - 1));
}

void SelectSlotWindow::SelectPrevSlot() {
    ClickSlotAction(std::max(selectedSlot - 1, 0));
}

// The slot is handed over before the state changes, so the options already know their target when
// the new state begins.
void SelectSlotWindow::OpenNewGameOptions(int32_t slot) {
    CloseWindow();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->newGameConfigWindow) ui->newGameConfigWindow->selectedSlot = slot;
    if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::NewGameConfig);
}

void SelectSlotWindow::NewGameCallback(bool isEmptySlot, int32_t clickSlotIndex) {
    PlayUiClick();
    if (isEmptySlot) {
        OpenNewGameOptions(clickSlotIndex);
        return;
    }
    GameManager* game = GameManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (game) game->SetGameState(GameState::DialogWindow);
    if (!ui || !ui->NewGameAcceptWindow) return;
    // The answer comes after this function has returned, so the handler holds a checked reference
    // instead of a bare pointer. The list is not closed while the question is up; accepting closes
    // it through OpenNewGameOptions, and declining just restores its state.
    ui->NewGameAcceptWindow->OpenWindow(
        [window = engine::Ref<SelectSlotWindow>(*this), clickSlotIndex] {
            PlayUiClick();
            if (window) window->OpenNewGameOptions(clickSlotIndex);
        },
        [] {
            PlayUiClick();
            if (GameManager* manager = GameManager::Instance())
                manager->SetGameState(GameState::SelectSlotSave);
        });
}

// The order of the steps matters: the slot's data must be current before its config is read, and
// the player must exist before saved data is applied to it.
engine::Task<> SelectSlotWindow::ContinueButtonAction(int32_t clickSlotIndex) {
    if (z_GameEventManager* events = z_GameEventManager::Instance()) events->Raise(z_GameEventId::LoadSave);
    PlayUiClick();
    CloseWindow();
    GameManager* game = GameManager::Instance();
    SaveLoadManager* save = SaveLoadManager::Instance();
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    if (!game || !save || !spawner) {
        engine::LogError("Continuing a slot needs the game, save and player managers");
        co_return;
    }
    // Taken before the first wait and tested again after the last one, since the row may be gone
    // by the time its invite flag is read.
    const engine::Ref<SaveSlotUI> row(RowAt(clickSlotIndex));
    // A slot that is already current is not reloaded. Otherwise the slot is set first, because the
    // reload takes no slot argument.
    if (clickSlotIndex != SaveLoadManager::CurrentSaveSlot()) {
        SaveLoadManager::SetSlotSave(clickSlotIndex);
        co_await save->ReloadCurrentGame();
    }
    game->WasInGame = false;
    if (TransportManager* transports = TransportManager::Instance()) transports->OnContinueSaveGame();
    game->IsCreativeMode = save->GameConfig.IsCreativeMode;
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->SetCreateModeEnabled(game->IsCreativeMode);
    if (PropsController* props = PropsController::Instance()) props->LoadGameConfig(save->GameConfig, true);
    game->SetMenuCameraRigEnabled(false);
    spawner->Spawn();
    if (Player* player = Player::Instance()) {
        // The controller is switched on after this wait, once the save's spawn step has finished
        // with the player.
        co_await save->OnPlayerSpawnAsync(*player);
        if (player->fpsController) player->fpsController->SetEnabled(true);
    }
    game->StartPlayingLocalPlayer(true);
    const bool invited = row && row->IsInvited;
    // In a survival world Check runs before IsTutor is asked. A running tutorial gets the limit
    // floor; otherwise the floor stays off and Continue is called. Creative worlds skip both calls
    // and have no limit floor.
    if (!invited) {
        if (TutorialManager* tutorial = TutorialManager::Instance()) {
            tutorial->ToggleTutorialLimitFloor(false);
            if (!game->IsCreativeMode) tutorial->Check();
            if (game->IsCreativeMode || !tutorial->IsTutor()) {
                tutorial->ToggleTutorialLimitFloor(false);
                if (!game->IsCreativeMode) tutorial->Continue();
            } else {
                tutorial->ToggleTutorialLimitFloor(true);
            }
        }
    }
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
        if (ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
    }
    // Last, so the local player is already spawned and playing when the connection starts.
    if (invited) LobbyController::Connect("");
}

void SelectSlotWindow::BuyCallback(SaveSlotUI& saveSlot) {
    MoneyManager* money = MoneyManager::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!money || !ui || !ui->UnlockSaveSlotWindow) {
        engine::LogError("Buying a save slot needs the currency store and the unlock offer");
        return;
    }
    // Read once and captured, so the price shown, the balance check and the charge use the same
    // number.
    const int32_t price = money->GetGameSaveSlotPrice(saveSlot.IndexSlot());
    if (GameManager* game = GameManager::Instance()) game->SetGameState(GameState::DialogWindow);
    const engine::Ref<SaveSlotUI> row(saveSlot);
    const engine::Ref<SelectSlotWindow> window(*this);
    // The balance is checked when the offer is accepted, not when it opens. With too few pearls
    // nothing is bought and the row stays locked, yet the list's state returns just as it does
    // after a purchase or a cancel.
    ui->UnlockSaveSlotWindow->OpenWindow(
        price,
        [row, window, price] {
            PlayUiClick();
            MoneyManager* store = MoneyManager::Instance();
            if (row && store && store->HasMoneyPearl(price)) {
                Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::buy);
                store->OnBoughtSaveSlot(row->IndexSlot(), price);
                row->UnlockSlot();
            }
            if (window) window->BuyClickCloseWindowCor().Forget();
        },
        [window] {
            PlayUiClick();
            if (window) window->BuyClickCloseWindowCor().Forget();
        });
}

engine::Task<> SelectSlotWindow::BuyClickCloseWindowCor() {
    // The dialog state lasts through the rest of the frame that handled the answering click.
    co_await engine::WaitForEndOfFrame();
    if (GameManager* game = GameManager::Instance()) game->SetGameState(GameState::SelectSlotSave);
}

void SelectSlotWindow::Button_CloseWindow() {
    PlayUiClick();
    CloseWindow();
    if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::MainMenu);
}
