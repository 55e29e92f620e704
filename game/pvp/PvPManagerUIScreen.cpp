// The PvP screen's own controls: chat and customization in front of it, the leaderboards, the
// members' menus and profiles, the readiness markers, the back key, the search timer and the promo
// of the first visit.
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/chat/ChatManagerUI.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPEngineAccess.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/pvp/views/PvPPlayerProfile.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

using Torvane::GameState;

using pvp_engine::Rooms;

void SetGameState(GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->SetGameState(state);
}

// Writes only on a real change, because UpdateScreen comes through here again and again with the
// same value.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// Fractions are cut off and minutes do not roll over into hours: 75.9 seconds give "01:15", 3725
// give "62:05".
std::string MinutesAndSeconds(float seconds) {
    const int total = static_cast<int>(std::floor(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
    return text;
}

}  // namespace

// The sign-in state is read once here, so a later sign-in does not bring the rating button out by
// itself.
void PvPManagerUI::Start() {
    if (RatingButton) {
        GameServicesManager* services = GameServicesManager::Instance();
        RatingButton->gameObject().SetActive(services && services->IsAuthenticated());
    }
    ShowPromoOnFirstVisit();
}

// The flag is saved before the popup opens, so leaving the game with the popup up does not bring
// it back. Without a popup the flag stays unset and the promo is still to come.
void PvPManagerUI::ShowPromoOnFirstVisit() {
    if (!PromoPopup || promoShown.Value()) return;
    promoShown.SetValue(true);
    promoShown.Save();
    PromoPopup->OpenWindow();
}

// Meant to run once per frame, as the search timer adds that frame's delta time.
void PvPManagerUI::UpdateScreen() {
    SetActive(BlockingPanel, !Rooms().InRoom());
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // The back key is ignored while a game is starting or loading, and while the main canvas is
    // hidden behind chat or customization. During a search it cancels the search; otherwise it
    // closes the screen.
    if (!isloadGameInProgress && !isStartingGame && MainCanvas && MainCanvas->activeInHierarchy() && input &&
        input->IsUiCancelDown()) {
        if (CancelSearchButton && CancelSearchButton->gameObject().activeInHierarchy())
            Button_CancelSearchGame();
        else
            Button_Close();
        // Closing has destroyed the screen's object and cancelling has changed its state, so the
        // rest of this update is skipped.
        return;
    }
    const engine::Room* room = Rooms().currentRoom();
    if (ReadinessContainer)
        SetActive(engine::Ref<engine::SceneObject>(ReadinessContainer->gameObject()),
                  LobbyController::IsPartyRoom() && room && room->playerCount() > 1);
    UpdateSearchTimer();
}

void PvPManagerUI::UpdateSearchTimer() {
    // The clock stands at zero in the party room and during loading. Elsewhere it runs, also
    // between rooms, so the search time keeps counting from leaving the party into the match room.
    if (LobbyController::IsPartyRoom() || isloadGameInProgress) {
        searchGameTimer = 0.0f;
        return;
    }
    searchGameTimer += engine::App::Current().time().deltaTime();
    if (StatusText)
        StatusText->SetText(engine::FormatText(
            engine::Localization::Current().GetText("PvP/Matchmaking/SearchAppropriateRivals"),
            MinutesAndSeconds(searchGameTimer)));
}

void PvPManagerUI::SetStatus(const std::string& titleKey, const std::string& statusKey,
                             const std::string& value) {
    const engine::Localization& texts = engine::Localization::Current();
    if (StatusTitleText) StatusTitleText->SetText(texts.GetText(titleKey));
    if (StatusText) StatusText->SetText(engine::FormatText(texts.GetText(statusKey), value));
}

// UpdateReadyState must have filled readyPlayers before this runs.
void PvPManagerUI::RebuildReadinessMarkers() {
    if (!ReadinessContainer) return;
    // The children are gathered first because detaching them changes the count and the indexes the
    // loop walks by. Detaching also takes old markers out of the container regardless of when
    // Destroy takes effect.
    std::vector<engine::SceneObject*> old;
    for (size_t i = 0; i < ReadinessContainer->childCount(); ++i)
        old.push_back(&ReadinessContainer->GetChild(i).gameObject());
    for (engine::SceneObject* marker : old) {
        marker->transform().SetParent(nullptr, false);
        engine::Destroy(*marker);
    }
    const engine::Room* room = Rooms().currentRoom();
    if (!room) return;
    size_t members = 0;
    const std::string& self = Rooms().localPlayer().userId;
    for (const auto& [actor, player] : room->players())
        if (IsPartyPlayers(player.userId, self)) ++members;
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    // Markers show a tally, not persons: with three members and two ready, indexes 0 and 1 get the
    // accepted template and index 2 the empty one.
    for (size_t i = 0; i < members; ++i)
        templates.Instantiate(i < readyPlayers.size() ? ReadinessAcceptedTemplate : ReadinessEmptyTemplate,
                              ReadinessContainer.get());
}

void PvPManagerUI::SetMainCanvasShown(bool shown) {
    SetActive(MainCanvas, shown);
}

// The window is checked before the canvas is hidden, otherwise the player would be left with
// neither. The closing callback may outlive the screen and therefore checks its Ref.
void PvPManagerUI::Button_TextChat() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->ChatManagerUI) {
        engine::LogWarning("The PvP screen finds no chat window", this);
        return;
    }
    SetMainCanvasShown(false);
    const engine::Ref<PvPManagerUI> self(*this);
    ui->ChatManagerUI->Init([self] {
        if (!self) return;
        self->SetMainCanvasShown(true);
        self->SelectDefault();
    });
}

// The way back is left with the customization manager as BackAction, which starts
// CustomizationBack on this screen if it still exists.
void PvPManagerUI::Button_Customization() {
    SetGameState(GameState::Customization);
    if (PlayerSpawner* spawner = PlayerSpawner::Instance())
        if (engine::SceneObject* screen = spawner->CustomizationObject()) screen->SetActive(true);
    if (CustomizationManager* customization = CustomizationManager::Instance()) {
        const engine::Ref<PvPManagerUI> self(*this);
        customization->BackAction = [self] {
            if (self) self->StartRoutine(self->CustomizationBack());
        };
    }
    SetMainCanvasShown(false);
}

engine::Routine PvPManagerUI::CustomizationBack() {
    SetGameState(GameState::MainMenu);
    // The local player's model may not be there yet on return, and SendPreview would then silently
    // send nothing.
    co_await engine::WaitUntil([] {
        const Player* local = Player::Instance();
        return local && local->CurrentCustomizationPlayer();
    });
    // The changed look goes to the party under the slot already held; a player without one sends
    // nothing.
    SendPreview(myPartySlot);
    SetMainCanvasShown(true);
    SelectDefault();
}

void PvPManagerUI::Button_Rating() {
    if (GameServicesManager* services = GameServicesManager::Instance()) services->ShowLeaderboardsUI();
}

void PvPManagerUI::ToggleContextMenu(const engine::Ref<engine::SceneObject>& menu) {
    if (menu) menu->SetActive(!menu->activeSelf());
}

void PvPManagerUI::Button_LeftContextMenu() {
    ToggleContextMenu(LeftContextMenu);
}

void PvPManagerUI::Button_RightContextMenu() {
    ToggleContextMenu(RightContextMenu);
}

void PvPManagerUI::Button_LeftContextMenu_Profile() {
    OpenProfile(PartyInviteButtonLeft);
}

void PvPManagerUI::Button_RightContextMenu_Profile() {
    OpenProfile(PartyInviteButtonRight);
}

// The side's member is found by user id among those in the room. If he has already left, no
// profile opens.
void PvPManagerUI::OpenProfile(const engine::Ref<PvPPartyInviteButton>& side) {
    const engine::Room* room = Rooms().currentRoom();
    if (!side || !room || !PlayerProfile) return;
    for (const auto& [actor, player] : room->players()) {
        if (player.userId != side->PartyMemberUserId) continue;
        PlayerProfile->Init(player);
        const PreviewCustomizationPlayer* preview =
            PreviewOf(side == PartyInviteButtonLeft ? PartySlot::Left : PartySlot::Right);
        // The figure beside the profile reuses the data the party preview already shows, so
        // nothing has to be requested from the member.
        if (preview && PlayerProfilePreviewSlot) PlayerProfilePreviewSlot->Init(preview->GetData());
        return;
    }
}

// Waiting a frame lets a panel activated in the same call, as in Button_SearchGame, come up before
// its button takes the focus. The Ref is a copy and is checked after the wait, since the button
// may be gone by then.
engine::Routine PvPManagerUI::FocusLater(engine::Ref<engine::ui::Button> control) {
    co_await engine::WaitForNextFrame();
    if (!control) co_return;
    control->Select();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&control->gameObject());
}
