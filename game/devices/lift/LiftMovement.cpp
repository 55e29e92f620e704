/*
 * Moves the platform with a tween along the world's vertical axis, while floors are reckoned in
 * the lift's own frame. MoveToFloor starts the tween, OnMoveStep follows it on fixed updates and
 * OnMoveComplete settles the final height. StopMove only sets a flag, which the next step turns
 * into a new target. A shared aim value carries the latest target from the steps to the
 * completion.
 */
#include <algorithm>
#include <cmath>
#include <memory>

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
    // Under a tilted parent the local x and z also affect the world height, so the whole point is
    // converted and not the height alone.
    local.y = height;
    const engine::Transform* frame = platform.parent();
    return frame ? frame->TransformPoint(local).y : local.y;
}

void LiftBaseBuilding::MoveToFloor(float newY, bool immediately) {
    if (!movablePart) return;
    // A lift with one section has a maxY of 5.0, so a request for 7.5 becomes 5.0.
    newY = std::clamp(newY, 0.0f, maxY);
    // From 2.4 a target of 2.5 is only 0.1 away, so there is no move, no sound and no event.
    if (std::abs(PlatformHeight() - newY) <= EPS_HEIGHT) return;
    if (immediately) {
        PlacePlatform(newY);
        lastFloorIndex = GetCurrentFloorIndex();
        LiftFloorChanged().Raise(lastFloorIndex);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance())
        loopSound_ =
            audio->Play(movablePart->gameObject(), z_SoundConst::Event::Environment_env_elevator_loop);
    // Gives the first step a position to compare with when it works out the direction.
    lastPos = movablePart->position();
    moveTween = engine::DOMoveY(*movablePart, WorldHeightAt(newY), speedMove);
    // The tween stores the step callback, so the callback holds only a weak pointer; a shared one
    // would let the tween keep itself alive.
    const std::weak_ptr<engine::TweenCore> move = moveTween.core();
    // The height the move is aimed at in the lift's frame, which sways with the raft.
    const auto aim = std::make_shared<float>(newY);
    moveTween.SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Fixed)
        .OnUpdate([this, move, aim] {
            if (auto* tween = dynamic_cast<engine::Tweener<float>*>(move.lock().get()))
                OnMoveStep(*tween, *aim);
        })
        .OnComplete([this, aim] { OnMoveComplete(*aim); });
}

void LiftBaseBuilding::PlacePlatform(float height) {
    engine::Transform& platform = movablePart->transform();
    engine::Vector3 at = platform.localPosition();
    at.y = height;
    // The transform is set first because the body is then sent to the world position that results
    // from it.
    platform.SetLocalPosition(at);
    // A move's last step may still be on its way to the body.
    movablePart->MovePosition(platform.position());
}

void LiftBaseBuilding::OnMoveStep(engine::Tweener<float>& move, float& aim) {
    if (!movablePart) return;
    AudioManager::Update3DAttributes(loopSound_, movablePart->gameObject());
    const int32_t index = GetCurrentFloorIndex();
    const engine::Vector3 at = movablePart->position();
    if (IsStoped) {
        // A platform rising through 3.0 has index 1, so its new target is floor 2 at 5.0.
        const int32_t next = at.y < lastPos.y ? index - 1 : index + 1;
        const float height = std::clamp(static_cast<float>(next) * FLOOR_HEIGHT, 0.0f, maxY);
        move.ChangeEndValue(WorldHeightAt(height), true);
        // OnMoveComplete places the platform at this value, so it has to change together with the
        // tween's end; otherwise the platform would jump to the old target on arrival.
        aim = height;
        IsStoped = false;
    }
    // Updated after the direction test above, which needs the position of the previous step.
    lastPos = at;
    // During a move lastFloorIndex keeps the floor of the last arrival, so the event repeats on
    // each step spent at another floor and listeners must cope with repeats.
    if (index != lastFloorIndex) LiftFloorChanged().Raise(index);
}

void LiftBaseBuilding::OnMoveComplete(float height) {
    // The last step is still on its way to the body, and the raft swayed on the way: the platform
    // takes the height it was aimed at now.
    if (!movablePart) return;
    PlacePlatform(height);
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
    // A running move keeps its target here. Call buttons use MoveToFloor directly and so can
    // redirect it.
    if (!IsMoving()) MoveToFloor(floorHeight, false);
}

void LiftBaseBuilding::MoveUpFloor() {
    // With a maxY of 5.0, floor 1 leads to 5.0, and floor 2 asks for 7.5 but also gets 5.0.
    TryMove(std::min(static_cast<float>(lastFloorIndex + 1) * FLOOR_HEIGHT, maxY));
}

void LiftBaseBuilding::MoveDownFloor() {
    // From floor 0 the index stays at 0 instead of going negative.
    TryMove(static_cast<float>(std::max(lastFloorIndex - 1, 0)) * FLOOR_HEIGHT);
}

void LiftBaseBuilding::StopMove() {
    // Without this test a stop asked for at rest would wait and cut the next move short.
    if (IsMoving()) IsStoped = true;
}

}  // namespace Torvane::Building
