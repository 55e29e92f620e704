#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {

float LiftBaseBuilding::WorldHeightAt(float height) const {
    const engine::Transform& platform = movablePart->transform();
    engine::Vector3 local = platform.localPosition();
    local.y = height;
    const engine::Transform* frame = platform.parent();
    return frame ? frame->TransformPoint(local).y : local.y;
}

void LiftBaseBuilding::MoveToFloor(float newY, bool immediately) {
    if (!movablePart) return;
    newY = std::clamp(newY, 0.0f, maxY);
    if (std::abs(PlatformHeight() - newY) <= EPS_HEIGHT) return;
    if (immediately) {
        engine::Transform& platform = movablePart->transform();
        engine::Vector3 at = platform.localPosition();
        at.y = newY;
        platform.SetLocalPosition(at);
        // A move's last step may still be on its way to the body.
        movablePart->MovePosition(platform.position());
        lastFloorIndex = GetCurrentFloorIndex();
        LiftFloorChanged().Raise(lastFloorIndex);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance())
        loopSound_ =
            audio->Play(movablePart->gameObject(), z_SoundConst::Event::Environment_env_elevator_loop);
    lastPos = movablePart->position();
    moveTween = engine::DOMoveY(*movablePart, WorldHeightAt(newY), speedMove);
    const std::weak_ptr<engine::TweenCore> move = moveTween.core();
    moveTween.SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Fixed)
        .OnUpdate([this, move] {
            if (auto* tween = dynamic_cast<engine::Tweener<float>*>(move.lock().get())) OnMoveStep(*tween);
        })
        .OnComplete([this, move] {
            if (const auto* tween = dynamic_cast<const engine::Tweener<float>*>(move.lock().get()))
                OnMoveComplete(tween->endValue());
        });
}

void LiftBaseBuilding::OnMoveStep(engine::Tweener<float>& move) {
    if (!movablePart) return;
    AudioManager::Update3DAttributes(loopSound_, movablePart->gameObject());
    const int32_t index = GetCurrentFloorIndex();
    const engine::Vector3 at = movablePart->position();
    if (IsStoped) {
        const int32_t next = at.y < lastPos.y ? index - 1 : index + 1;
        const float height = std::clamp(static_cast<float>(next) * FLOOR_HEIGHT, 0.0f, maxY);
        move.ChangeEndValue(WorldHeightAt(height), true);
        IsStoped = false;
    }
    lastPos = at;
    if (index != lastFloorIndex) LiftFloorChanged().Raise(index);
}

void LiftBaseBuilding::OnMoveComplete(float endWorldY) {
    // The last step's height is still on its way to the body: the platform takes it now.
    engine::Vector3 at = movablePart->position();
    at.y = endWorldY;
    movablePart->SetPosition(at);
    // So the floor reached at the very end is told as well.
    const int32_t index = GetCurrentFloorIndex();
    if (index != lastFloorIndex) LiftFloorChanged().Raise(index);
    lastFloorIndex = index;
    if (!AudioManager::Instance()) return;
    StopLoopSound();
    AudioManager::Instance()->Play(movablePart->gameObject(),
                                   z_SoundConst::Event::Environment_env_elevator_dock);
}

void LiftBaseBuilding::StopLoopSound() {
    if (loopSound_.isValid()) AudioManager::Stop(loopSound_, engine::StopMode::AllowFadeout);
    loopSound_ = {};
}

void LiftBaseBuilding::TryMove(float floorHeight) {
    if (!IsMoving()) MoveToFloor(floorHeight, false);
}

void LiftBaseBuilding::MoveUpFloor() {
    TryMove(std::min(static_cast<float>(lastFloorIndex + 1) * FLOOR_HEIGHT, maxY));
}

void LiftBaseBuilding::MoveDownFloor() {
    TryMove(static_cast<float>(std::max(lastFloorIndex - 1, 0)) * FLOOR_HEIGHT);
}

void LiftBaseBuilding::StopMove() {
    if (IsMoving()) IsStoped = true;
}

}  // namespace Torvane::Building
