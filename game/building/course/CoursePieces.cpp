/*
 * Gives the obstacle-course pieces their behaviour on top of the common piece steps: scaling
 * platforms, movement limits, saws, presses and arrow lines. The overrides run the PoolingPiece
 * step first and then their own, except the trampoline, which silences its sounds before it is
 * built. Stop triggers carry their state in whether their object is active, which is what limit
 * records are read from. Unset references are skipped.
 */
#include "game/building/course/CoursePieces.hpp"

#include <span>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/building/course/MovePlatform.hpp"
#include "game/building/course/TrapParts.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace Torvane::Building {

// Does nothing when there is no audio manager.
void StopSoundsOn(engine::SceneObject& object) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->StopAll(object, engine::StopMode::Immediate);
}

namespace {

// A stop counts only if its whole parent chain is active and the component itself is enabled.
bool Shows(const PlatformStopTrigger& stop) {
    return stop.gameObject().activeInHierarchy() && stop.enabled();
}

}  // namespace

void PlatformBaseBuilding::OnActivated() {
    PoolingPiece::OnActivated();
    if (!_moveTransform) return;
    // A fresh loop from the start scale is the loop restarted from its beginning.
    if (_sequence) _sequence.Kill();
    // The scale is put back before the tween is made, because the old one may have stopped partway
    // and the new one should begin at the start scale.
    _moveTransform->SetLocalScale(_startScale);
    // Runs from start to end scale and back without end: with a duration of 2, the end scale is
    // reached after 2 seconds and the start scale again after 4.
    _sequence = engine::DOScale(*_moveTransform, _endScale, _duration);
    _sequence.SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId("PlatformBaseBuilding")
        .SetTarget(gameObject());
}

void PlatformBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    // Only paused, so the platform keeps its present scale while inactive; the next activation
    // replaces the tween.
    if (_sequence) _sequence.Pause();
}

// Copies the present state of the triggers into the record. If several triggers share a side, the
// last one decides, and a side without a trigger keeps its old value.
void PlatformMoveBaseBuilding::UpdateLimit(SBIPlatformMove& record) const {
    record.hasSaw = true;
    for (const engine::Ref<PlatformStopTrigger>& stop : _triggers) {
        if (!stop) continue;
        if (stop->IsRightSide())
            record.canLeftMove = Shows(*stop);
        else
            record.canRightMove = Shows(*stop);
    }
}

// Switches the whole object, the same state UpdateLimit reads, so a record has to be updated after
// this call to reflect it.
void PlatformMoveBaseBuilding::ShowSide(bool right, bool shown) {
    for (const engine::Ref<PlatformStopTrigger>& stop : _triggers)
        if (stop && stop->IsRightSide() == right) stop->gameObject().SetActive(shown);
}

void TrampolineBaseBuilding::OnBuildHammer() {
    StopSoundsOn(gameObject());
    PoolingPiece::OnBuildHammer();
}

void SawBaseBuilding::UpdateLimiters() {
    for (const engine::Ref<PlatformStopTrigger>& stop : _triggers) {
        if (!stop) continue;
        // The query takes half sizes, hence the 0.5, and its box stays aligned to the world axes
        // however the saw is turned. Trigger colliders are included, and the hit buffer's length
        // limits how many are seen.
        const int hits = engine::Physics::OverlapBoxNonAlloc(
            stop->transform().position(), _boundsCast * 0.5f, std::span(_resultHits),
            engine::kIdentityRotation, engine::kAllLayers, engine::Physics::Qti::Collide);
        int stops = 0;
        for (int i = 0; i < hits; ++i)
            if (_resultHits[static_cast<size_t>(i)]->GetComponent<PlatformStopTrigger>()) ++stops;
        // One stop in the box is allowed, which leaves room for the trigger finding itself. A
        // count of 2 means another stop overlaps and hides this one; a count of 1 or 0 shows it
        // again.
        stop->gameObject().SetActive(stops <= 1);
    }
}

void SawBaseBuilding::OnBuildHammer() {
    PoolingPiece::OnBuildHammer();
    UpdateLimiters();
}

void SawBaseBuilding::OnRemove() {
    PoolingPiece::OnRemove();
    UpdateLimiters();
}

void PressBaseBuilding::OnActivated() {
    PoolingPiece::OnActivated();
    if (_trap) _trap->Init();
}

void PressBaseBuilding::OnTravelIsland() {
    PoolingPiece::OnTravelIsland();
    if (_trap) _trap->OnTravelIsland();
}

void ArrowMoveLineBaseBuilding::SpawnArrows() {
    for (const engine::Ref<ArrowSpawner>& spawner : _arrowSpawners)
        if (spawner) spawner->Spawn();
}

void ArrowMoveLineBaseBuilding::Update() {
    PoolingPiece::Update();
    // The countdown stands still while the line is inactive and goes on from the same value
    // afterwards.
    if (!_active) return;
    _timer -= engine::App::Current().time().deltaTime();
    if (_timer > 0.0f) return;
    // Without the reset the timer would stay below zero and arrows would spawn every frame. A long
    // frame still gives a single volley, since the timer is tested once per update.
    ResetTimer();
    SpawnArrows();
}

}  // namespace Torvane::Building
