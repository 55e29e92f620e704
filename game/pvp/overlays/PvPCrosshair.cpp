/*
 * Picks the crosshair sprite by comparing the weapon's reach with the distance to what the view
 * ray hits, and draws the block's state as a shield with an outline that fills up. Update does
 * both while the window is open, and the hit, block and cooldown animations run as routines beside
 * it. Flags shared between them decide who may write: CrosshairOnHitAnim pauses the range sprite,
 * and CooldownCompleteAnimPlayed stops the outline from being recoloured. The in-game window's own
 * crosshair is hidden from opening to closing.
 */
#include "game/pvp/overlays/PvPCrosshair.hpp"

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/input/InputController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/overlays/PvPAttackDistance.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/InGameWindow.hpp"

namespace {

float DeltaTime() {
    return engine::App::Current().time().deltaTime();
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::ui::Image>& image, bool active) {
    if (image) image->gameObject().SetActive(active);
}

void SetScale(const engine::Ref<engine::SceneObject>& object, float scale) {
    if (object) object->transform().SetLocalScale(engine::Vector3(scale));
}

void SetAlpha(engine::ui::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void PvPCrosshair::OnOpen() {
    WindowPopup::OnOpen();
    // Starts as played, so opening with a full outline does not set off the ready animation;
    // UpdateShield clears it once a cooldown shows.
    CooldownCompleteAnimPlayed = true;
    SetInGameCrosshairActive(false);
}

void PvPCrosshair::OnClose() {
    SetInGameCrosshairActive(true);
    WindowPopup::OnClose();
}

void PvPCrosshair::SetInGameCrosshairActive(bool active) {
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->InGameWindow) SetActive(ui->InGameWindow->Crosshair, active);
}

void PvPCrosshair::Update() {
    if (!isOpen()) return;
    const Player* player = Player::Instance();
    // Looked up only while the reference is empty, so a player who appears after the window opened
    // is still picked up.
    if (!localPlayer && player && player->cameraControll) localPlayer = player->cameraControll->rotateX;
    if (!player || !localPlayer) return;
    // Without this check the range test would replace the hit sprite before HitAnimation has shown
    // it for its time.
    if (!CrosshairOnHitAnim) UpdateCrosshairSprite();
    UpdateShield();
}

void PvPCrosshair::UpdateCrosshairSprite() {
    const float reach = GetAttackDistance();
    // Covers both the -1 of items with no range and a crossbow or throwing axe whose force is
    // still 0.
    if (reach <= 0.0f) {
        SetCrosshairSprite(CrosshairDefault);
        return;
    }
    const engine::Vector3 from = localPlayer->position();
    engine::RaycastHit hit;
    // A ray that hits nothing counts as in range, and hit.point is read only after a hit. With a
    // reach of 1.75, a target at 1.5 keeps the default sprite, one at 3 gets the out-of-range
    // sprite, and empty space the default.
    const bool inRange =
        !engine::Physics::Raycast(from, localPlayer->forward(), hit, kTargetRayLength, TargetLayerMask) ||
        reach >= glm::distance(from, hit.point);
    SetCrosshairSprite(inRange ? CrosshairDefault : CrosshairOutRange);
}

void PvPCrosshair::UpdateShield() {
    // Relies on Update having returned already when there is no player.
    const Player& player = *Player::Instance();
    const bool blocking = player.IsBlockDamage();
    SetActive(CrosshairContainer, !blocking);
    SetActive(ShieldImage, blocking);
    if (!ShieldOutline) return;
    // Reads the fill left by the previous update, so an outline that becomes full below is hidden
    // one update later.
    SetActive(ShieldOutline, ShieldOutline->fillAmount() < 1.0f);
    // A cooldown value of 0.25 fills the outline to 0.75, and 0 fills it completely.
    ShieldOutline->SetFillAmount(1.0f - player.BlockCooldownPercent());
    // The ready animation runs with the flag set, so its fading alpha is not overwritten here.
    if (!CooldownCompleteAnimPlayed) {
        engine::Color color = player.CanUseBlock() ? BlockOutlineDefaultColor : BlockOutlineCooldownColor;
        color.a = blocking || ScaleCantBlockActive ? 1.0f : 0.5f;
        ShieldOutline->SetColor(color);
    }
    const float fill = ShieldOutline->fillAmount();
    // The animation starts once when the outline fills and is armed again only at 0.95 or less. A
    // fill that wavers between the two values does not replay it.
    if (fill >= 1.0f && !CooldownCompleteAnimPlayed) {
        CooldownCompleteAnimPlayed = true;
        StartRoutine(CooldownCompleteAnimation());
    } else if (fill <= 0.95f) {
        CooldownCompleteAnimPlayed = false;
    }
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // Pressing block while it cannot be used pulses the shield. The flag and the handle together
    // keep presses during a pulse from starting another. Each way takes half of OnHitScaleTime, so
    // the default 0.15 s covers the whole pulse.
    if (input && input->Input().blockDown && !player.CanUseBlock() && !ScaleCantBlockActive &&
        !refusalPulse_.IsRunning()) {
        ScaleCantBlockActive = true;
        refusalPulse_ =
            StartRoutine(ShieldPulse(OnHitScaleTime * 0.5f, [this] { ScaleCantBlockActive = false; }));
    }
}

void PvPCrosshair::SetCrosshairSprite(const std::string& sprite) {
    if (Crosshair) Crosshair->SetSpriteName(sprite);
}

float PvPCrosshair::GetAttackDistance() const {
    const Player* player = Player::Instance();
    return player ? PvPAttackDistance(*player) : -1.0f;
}

void PvPCrosshair::OnHit() {
    StartRoutine(HitAnimation());
}

engine::Routine PvPCrosshair::HitAnimation() {
    CrosshairOnHitAnim = true;
    SetCrosshairSprite(CrosshairOnHit);
    co_await engine::WaitForSeconds(OnHitScaleTime);
    SetCrosshairSprite(CrosshairDefault);
    CrosshairOnHitAnim = false;
}

void PvPCrosshair::OnBlockDamage() {
    StartRoutine(ShieldPulse(OnHitScaleTime, {}));
}

// The shield scales up to 1.3 and back, each way in `halfTime`.
engine::Routine PvPCrosshair::ShieldPulse(float halfTime, std::function<void()> onComplete) {
    for (const auto& [from, to] : {std::pair{1.0f, kPulseScale}, std::pair{kPulseScale, 1.0f}}) {
        float elapsed = 0.0f;
        while (elapsed < halfTime) {
            co_await engine::WaitForNextFrame();
            elapsed += DeltaTime();
            SetScale(ShieldContainer, engine::Lerp(from, to, elapsed / halfTime));
        }
        // The last frame rarely lands exactly on halfTime, so each way ends by setting its exact
        // scale.
        SetScale(ShieldContainer, to);
    }
    // OnBlockDamage passes an empty callback, and calling an empty std::function throws.
    if (onComplete) onComplete();
}

// Both shield images flash in the default colour, grow to 1.3 and fade out in half a second.
engine::Routine PvPCrosshair::CooldownCompleteAnimation() {
    for (const engine::Ref<engine::ui::Image>& image : {ShieldOutline, ShieldImage})
        if (image) image->SetColor(BlockOutlineDefaultColor);
    float elapsed = 0.0f;
    while (elapsed < kCooldownCompleteTime) {
        co_await engine::WaitForNextFrame();
        elapsed += DeltaTime();
        const float t = engine::Clamp01(elapsed / kCooldownCompleteTime);
        SetScale(ShieldContainer, engine::Lerp(1.0f, kPulseScale, t));
        for (const engine::Ref<engine::ui::Image>& image : {ShieldOutline, ShieldImage})
            if (image) {
                // Repeated every frame because UpdateShield goes on hiding the outline while it is
                // full and the shield image while the player is not blocking.
                image->gameObject().SetActive(true);
                SetAlpha(*image, 1.0f - t);
            }
    }
    SetScale(ShieldContainer, 1.0f);
    for (const engine::Ref<engine::ui::Image>& image : {ShieldOutline, ShieldImage})
        if (image) {
            image->gameObject().SetActive(false);
            // Brings back the alpha that the fade took to 0. UpdateShield never colours
            // ShieldImage, so without this it would stay invisible at the next block.
            image->SetColor(engine::color::white);
        }
}
