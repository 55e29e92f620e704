/*
 * Turns a use of the kayak into a journey. Interact shows the prompt on each aimed frame and, on a
 * press or a forced use, plays the place gesture, which calls Travel. Travel then branches on
 * where the game is: an island leads to the return trip, the raft to the route choice.
 */
#include "game/devices/KayakInteractionObject.hpp"

#include "game/building/pieces/FlagPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/DeviceUse.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/windows/RouteChoiceWindow.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/PropsController.hpp"

bool KayakInteractionObject::CanTravel() const {
    const PropsController* props = PropsController::Instance();
    return kayak && props && props->HasDownedAnchors();
}

void KayakInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal()) return;
    device_use::ShowInteractButton(true);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!forceAction && !(input && input->InteractionPressed())) return;
    device_use::MarkActionFrame(instigator);
    // The gesture may outlast the kayak or the player, so both are held as references and checked
    // when it runs.
    engine::Ref<KayakInteractionObject> self(*this);
    engine::Ref<Player> user(instigator);
    device_use::PlaceGesture(instigator, [self, user] {
        if (self && user) self->Travel(*user);
    });
}

void KayakInteractionObject::Travel(Player& player) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::UI_ui_object_interact);
    device_use::ShowInteractButton(false);
    if (player.armsAnimator) player.armsAnimator->canTake = false;
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    // This branch comes before the anchor check, so the way back from an island never depends on
    // an anchor.
    if (game && game->IsIsland) {
        if (IslandManager* islands = IslandManager::Instance()) islands->TryTravelDovo(true);
        return;
    }
    // Also stops when no kayak is linked, which the dereference below relies on.
    if (!CanTravel()) {
        Torvane::UI::Slots::ShowToast("Kayk/Interaction/NeedAnchorDown");
        return;
    }
    // The window learns its kayak before the state changes to the route choice.
    if (RouteChoiceWindow* window = RouteChoiceWindow::Of(BaseUIManager::Instance()))
        window->SetSelectedKayak(*kayak);
    if (game) game->ChangeState(Torvane::GameState::ChooseRouteIsland);
}
