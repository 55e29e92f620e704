/*
 * Lets the local player wave at a moving transport. Interact checks that the transport accepts the
 * player's position, shows the button and waits for a click, then Wave passes that position to the
 * transport. When the player has an arms animator, Wave is handed to it as a callback, so the two
 * steps may lie apart in time.
 */
#include "game/trade/panels/TradeDovoInteractionObject.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/transport/BaseTransport.hpp"

namespace Torvane::Interaction {
namespace {

void ShowWelcomeButton(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->buttonWelcomeTrade) ui->buttonWelcomeTrade->SetActive(shown);
}

engine::Vector3 ControllerPosition(const Player& player) {
    return player.fpsController ? player.fpsController->transform().position()
                                : player.transform().position();
}

}  // namespace

void TradeDovoInteractionObject::Awake() {
    InteractionObject::Awake();
    TradeDovo = engine::Ref<BaseTransport>(gameObject().GetComponentInParent<BaseTransport>(true));
}

void TradeDovoInteractionObject::Update() {
    // Without a transport the area is switched off as well.
    if (auto* area = GetComponent<engine::Collider>()) area->SetEnabled(TradeDovo && TradeDovo->IsMoving());
}

bool TradeDovoInteractionObject::IsClickWelcome() {
    const auto* input = InputSystem::InputController::Instance();
    return input && input->Input().actionUp && !InputSystem::InputController::IsClickUpUI();
}

void TradeDovoInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal()) return;
    const engine::Vector3 position = ControllerPosition(instigator);
    if (!TradeDovo || !TradeDovo->CanInteract(position)) {
        // The button may still be showing from an earlier call that was in reach, so a refusal has
        // to hide it.
        ShowWelcomeButton(false);
        return;
    }
    ShowWelcomeButton(true);
    if (!forceAction && !IsClickWelcome()) return;
    DeviceUse::MarkActionFrame(instigator);
    // The callback may outlive this call, so it holds references that are tested before use, and a
    // copy of the position where the player stood at the click.
    const engine::Ref<TradeDovoInteractionObject> self(*this);
    const engine::Ref<Player> user(instigator);
    auto start = [self, user, position] {
        if (self && user) self->Wave(*user, position);
    };
    if (instigator.armsAnimator)
        instigator.armsAnimator->CaptainWelcomeAnimation(std::move(start), {});
    else
        start();
}

void TradeDovoInteractionObject::Wave(Player& instigator, const engine::Vector3& position) {
    DeviceUse::MarkActionFrame(instigator);
    // Movement is tested again because the transport may have stopped since the click; the button
    // is hidden in either case.
    if (TradeDovo && TradeDovo->IsMoving()) TradeDovo->CheckInteract(position);
    ShowWelcomeButton(false);
}

}  // namespace Torvane::Interaction
