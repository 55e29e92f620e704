/*
 * Points an arrow at each player who damaged the local one and shows a health bar for the player
 * last aimed at. OnTakeDamage creates or renews an arrow, and Update turns and fades the arrows
 * before it casts the aiming ray. A new target starts ChangeTarget, which fades the bar out, swaps
 * name and health, and fades it in again. While changesTarget is set, Update leaves the bar to
 * that routine. Closing the window clears the arrows, timer and routines but keeps the target.
 */
#include "game/pvp/overlays/PvPDamageIndicator.hpp"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/player/Player.hpp"

namespace {

float DeltaTime() {
    return engine::App::Current().time().deltaTime();
}

const engine::Transform* LocalLook() {
    const Player* player = Player::Instance();
    return player && player->cameraControll ? player->cameraControll->rotateX.get() : nullptr;
}

// Health is taken as a share from 0 to 1, which is what the bar's fill expects.
float HealthOf(const Player& player) {
    return player.Stats ? engine::Clamp01(player.Stats->currentHealth) : 0.0f;
}

// The roll that points an arrow at the attacker: the angle between the view and the flat way to
// him, positive when he stands left of the view.
float ArrowRoll(const engine::Transform& look, const engine::Vector3& attacker) {
    engine::Vector3 toAttacker = attacker - look.position();
    // Dropping the height keeps an attacker on a roof or in a pit from changing the direction by
    // his elevation.
    toAttacker.y = 0.0f;
    const engine::Vector3 forward = look.forward();
    const float lengths = glm::length(forward) * glm::length(toAttacker);
    // An attacker at the same spot or straight above leaves no flat direction, and the division
    // below would be by zero.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp.
    const float angle =
        std::acos(engine::Clamp(glm::dot(forward, toAttacker) / lengths, -1.0f, 1.0f)) * engine::kRad2Deg;
    // With a level view, an attacker directly to the right gives -90 and one directly to the left
    // gives 90.
    return glm::dot(toAttacker, look.right()) < 0.0f ? angle : -angle;
}

}  // namespace

void PvPDamageIndicator::OnOpen() {
    WindowPopup::OnOpen();
    SetBarAlpha(0.0f);
}

void PvPDamageIndicator::OnClose() {
    arrows.clear();
    if (ArrowsContainer) {
        // The children are collected first, so the index loop does not walk a list that destroying
        // them may change.
        std::vector<engine::SceneObject*> children;
        for (size_t i = 0; i < ArrowsContainer->childCount(); ++i)
            children.push_back(&ArrowsContainer->GetChild(i).gameObject());
        for (engine::SceneObject* child : children) engine::Destroy(*child);
    }
    // ChangeTarget clears this only at its end, and it may be stopped below. Left true, it would
    // freeze the bar after reopening until another player is aimed at.
    changesTarget = false;
    SetBarAlpha(1.0f);
    healthBarDisappearanceTimer = 0.0f;
    StopAllRoutines();
    WindowPopup::OnClose();
}

void PvPDamageIndicator::OnTakeDamage(Player* initiator, bool IsBlockDamage) {
    if (!initiator || !initiator->fpsController) return;
    engine::Transform& attacker = initiator->fpsController->transform();
    auto it = arrows.find(&attacker);
    if (it == arrows.end()) {
        engine::SceneObject* made =
            engine::App::Current().templates().Instantiate(ArrowTemplate, ArrowsContainer.get());
        if (!made) {
            engine::LogError("The damage indicator cannot make its arrow '" + ArrowTemplate + "'", this);
            return;
        }
        ArrowIndicator arrow;
        arrow.Attacker = attacker;
        arrow.Arrow = made->transform();
        arrow.CanvasGroup = made->GetComponent<engine::ui::CanvasGroup>();
        it = arrows.emplace(&attacker, arrow).first;
    }
    // A further hit reuses the arrow with a full life and recolours it, so it shows the kind of
    // the latest hit.
    it->second.LifeTime = ArrowLifeTime;
    if (it->second.Arrow)
        if (auto* image = it->second.Arrow->GetComponentInChildren<engine::ui::Image>(true))
            image->SetColor(IsBlockDamage ? BlockColor : DamageColor);
}

void PvPDamageIndicator::Update() {
    if (!isOpen()) return;
    const engine::Transform* look = LocalLook();
    if (!look) return;
    UpdateArrows(*look);
    UpdateTarget(*look);
}

void PvPDamageIndicator::UpdateArrows(const engine::Transform& look) {
    for (auto& [key, arrow] : arrows) {
        if (!arrow.Arrow) continue;
        // Without an attacker the arrow keeps its last angle and still fades.
        if (arrow.Attacker)
            arrow.Arrow->SetLocalRotation(
                engine::Euler(0.0f, 0.0f, ArrowRoll(look, arrow.Attacker->position())));
        arrow.LifeTime -= DeltaTime();
        // With a life of 2 s, 0.5 s left gives an alpha of 0.25.
        if (arrow.CanvasGroup) arrow.CanvasGroup->SetAlpha(arrow.LifeTime / ArrowLifeTime);
    }
}

void PvPDamageIndicator::UpdateTarget(const engine::Transform& look) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(look.position(), look.forward(), hit, kTargetRayLength, TargetLayerMask) &&
        hit.collider) {
        Player* aimed = hit.collider->GetComponentInParent<Player>();
        if (aimed && aimed != target.get() && !aimed->IsLocal()) {
            target = *aimed;
            // Ends a swap still running for the previous target, so two routines never drive the
            // bar together.
            StopAllRoutines();
            StartRoutine(ChangeTarget());
        } else if (aimed && aimed == target.get() && !changesTarget) {
            // Aiming at the current target holds the bar at full and restarts its display time.
            healthBarDisappearanceTimer = 0.0f;
            SetBarAlpha(1.0f);
        }
    }
    if (!target || changesTarget) return;
    healthBarDisappearanceTimer += DeltaTime();
    // The bar stays full for 3 s after the last aim and then fades over one second: at 3.4 s the
    // alpha is 0.6.
    if (healthBarDisappearanceTimer > kHealthBarShowTime)
        SetBarAlpha(1.0f - (healthBarDisappearanceTimer - kHealthBarShowTime));
    if (TargetHP) TargetHP->SetFillAmount(HealthOf(*target));
}

engine::Routine PvPDamageIndicator::ChangeTarget() {
    changesTarget = true;
    // Starts from the current alpha: a bar at 0.5 takes 0.1 s to fade, and a hidden one skips the
    // loop.
    for (float left = BarAlpha() * kTargetFadeOutTime; left > 0.0f;) {
        co_await engine::WaitForNextFrame();
        left -= DeltaTime();
        SetBarAlpha(left / kTargetFadeOutTime);
    }
    // Tested again because frames have passed since the target was set. Name and health change
    // here while the bar is invisible.
    if (target) {
        const auto* view = target->GetComponent<engine::NetworkView>();
        const engine::RoomPlayer* owner = view ? view->owner() : nullptr;
        if (TargetNameText)
            TargetNameText->SetText(owner ? NetPlayersManager::GetNickName(owner->userId) : "");
        if (TargetHP) TargetHP->SetFillAmount(HealthOf(*target));
    }
    for (float shown = BarAlpha() * kTargetFadeInTime; shown < kTargetFadeInTime;) {
        co_await engine::WaitForNextFrame();
        shown += DeltaTime();
        SetBarAlpha(shown / kTargetFadeInTime);
    }
    SetBarAlpha(1.0f);
    // The display time starts only once the bar is fully shown.
    healthBarDisappearanceTimer = 0.0f;
    changesTarget = false;
}

void PvPDamageIndicator::SetBarAlpha(float alpha) {
    // The fades run past their ends, for example below 0 on their last step, so the range is
    // enforced here.
    if (TargetHealthBar) TargetHealthBar->SetAlpha(engine::Clamp01(alpha));
}

float PvPDamageIndicator::BarAlpha() const {
    return TargetHealthBar ? TargetHealthBar->alpha() : 0.0f;
}
