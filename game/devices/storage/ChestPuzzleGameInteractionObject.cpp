/*
 * Keeps an island chest locked until its puzzle is solved. Init picks the puzzle, and the gesture
 * started by InteractInner leads to the puzzle window or, once unlocked, to the treasure. Solving
 * goes on through the base class's Unlock, cancelling through LeaveLockWindow.
 */
#include "game/devices/storage/ChestPuzzleGameInteractionObject.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/utils/legacy/UIExtensions.hpp"

namespace {

constexpr int kPuzzleKinds = 3;

// The in-game window's controls, off while a puzzle is open.
void SetInGameSelectable(bool selectable) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->InGameWindow)
        Torvane::Utils::Extension::UIExtensions::ToggleInnerSelectable(ui->InGameWindow->gameObject(),
                                                                       selectable);
}

}  // namespace

void ChestPuzzleGameInteractionObject::Init() {
    IslandChestInteractionObject::Init();
    isLocked = true;
    // Uses the shared random state, so an extra draw before this one on a single peer could give
    // that peer a different puzzle.
    if (randomizeOnStart)
        chestPuzzleType = static_cast<ChestPuzzleType>(1 + engine::SharedRandom().Range(0, kPuzzleKinds));
}

void ChestPuzzleGameInteractionObject::InteractInner(Player& player) {
    engine::Ref<ChestPuzzleGameInteractionObject> self(*this);
    engine::Ref<Player> user(player);
    DeviceUse::MarkActionFrame(player);
    DeviceUse::Gesture(
        player, false,
        [self, user] {
            if (!self || !user) return;
            // Read when the gesture's callback runs, so an unlock received from another peer in
            // the meantime leads straight to the treasure.
            if (self->isLocked) {
                self->OpenPuzzleWindow(*user);
                self->SendOpening(RPCInteractType::OpenLockWindow);
            } else {
                self->OpenTreasureChest();
                DeviceUse::HideButton(*user);
            }
            // Without this UpdateRemoteInteractionObject returns early and pushes neither the lock
            // flag nor the cells.
            self->dataChanged = true;
        },
        [] {});
}

void ChestPuzzleGameInteractionObject::OpenPuzzleWindow(Player& player) {
    EnterLockWindowState(Torvane::GameState::ChestPuzzle);
    BaseUIManager* ui = BaseUIManager::Instance();
    BasePuzzleWindow* window = ui ? ui->GetPuzzleWindow(chestPuzzleType) : nullptr;
    if (!window) return;
    // Turned off once a window is known to exist, because its two callbacks are what turn the
    // controls on again.
    SetInGameSelectable(false);
    engine::Ref<ChestPuzzleGameInteractionObject> self(*this);
    engine::Ref<Player> user(player);
    window->OpenWindow(
        [self, user] {
            // Comes before the test of the Refs, so the controls return even if the chest or the
            // player is gone.
            SetInGameSelectable(true);
            if (self && user) self->Unlock(*user);
        },
        [self, user] {
            SetInGameSelectable(true);
            if (self) self->LeaveLockWindow(user.get());
        });
}

void ChestPuzzleGameInteractionObject::OpenPuzzleWindowTest() {
    if (Player* local = Player::Instance()) OpenPuzzleWindow(*local);
}

void ChestPuzzleGameInteractionObject::ReceiveState(const engine::ObjectArray& data) {
    // Index 0 holds the message kind and index 1 the lock flag; a shorter message changes nothing.
    if (data.size() >= 2) ApplyLockFlag(data[1]);
}
