/*
 * Tracks which player objects are in a raft's boarding box and publishes their number through one
 * event shared by the boxes. Enter and exit callbacks edit the list one object at a time, while
 * the end of a pause and a disable rebuild it from a physics query. The first player to enter
 * after an enable also sets off the captain's welcome.
 */
#include "game/trade/WelcomeDovoTrigger.hpp"

#include <algorithm>
#include <array>

#include "engine/core/AppStatics.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/core/GameManager.hpp"
#include "game/trade/CaptainTradeDovoAI.hpp"

namespace {

struct BoardingEvents {
    engine::Event<int32_t> changed;
};

// The rigid body's object when the collider has one, else the collider's own.
engine::SceneObject& EnteringObject(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

}  // namespace

// The event carries a bare count and no sender, so a listener can't tell from it which box raised
// it.
engine::Event<int32_t>& WelcomeDovoTrigger::OnChangePlayersTradeDovo() {
    return engine::AppStatic<BoardingEvents>::Get().changed;
}

void WelcomeDovoTrigger::Awake() {
    playerLayerMask = engine::LayerMask::GetMask({"Player"});
    // A collider assigned beforehand is kept; the one on this object is only the fallback.
    if (!trigger) trigger = GetComponent<engine::BoxCollider>();
}

void WelcomeDovoTrigger::OnEnable() {
    canTrigger = true;
    Torvane::GameManager::GamePauseChanged().Subscribe(this, &WelcomeDovoTrigger::OnGamePauseChanged);
}

void WelcomeDovoTrigger::OnDisable() {
    canTrigger = true;
    Torvane::GameManager::GamePauseChanged().Unsubscribe(this, &WelcomeDovoTrigger::OnGamePauseChanged);
    RecalculatePlayersInArea();
    OnChangePlayersTradeDovo().Raise(GetCountPlayerOnDovo());
}

void WelcomeDovoTrigger::OnGamePauseChanged(bool paused) {
    // Only the end of a pause recounts; its start leaves the list as it was.
    if (!paused) RecalculatePlayersInArea();
}

void WelcomeDovoTrigger::SetCanEnterOnDovo(bool canEnter) {
    if (trigger) trigger->SetIsTrigger(canEnter);
}

void WelcomeDovoTrigger::SetSize(const engine::Bounds& bounds) {
    if (!trigger) return;
    trigger->SetCenter(bounds.center);
    trigger->SetSize(bounds.size());
}

void WelcomeDovoTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = EnteringObject(other);
    if (!object.CompareTag("Player")) return;
    if (canTrigger && captain) captain->WelcomeAnimation();
    // Cleared after the greeting test and even without a captain, so later entries stay silent
    // until the box is enabled again.
    canTrigger = false;
    const engine::Ref<engine::SceneObject> entering(object);
    // A player with several colliders on one rigid body can enter more than once, and the list
    // must hold that object a single time.
    if (std::find(playersOnDovo.begin(), playersOnDovo.end(), entering) == playersOnDovo.end())
        playersOnDovo.push_back(entering);
    Announce();
}

void WelcomeDovoTrigger::OnTriggerExit(engine::Collider& other) {
    engine::SceneObject& object = EnteringObject(other);
    if (!object.CompareTag("Player")) return;
    // Erasing an object that isn't listed changes nothing, but the count is still announced, so
    // listeners must accept the same number twice.
    std::erase(playersOnDovo, engine::Ref<engine::SceneObject>(object));
    Announce();
}

void WelcomeDovoTrigger::RecalculatePlayersInArea() {
    // Cleared before the trigger test, so a box without a collider ends with a count of 0.
    playersOnDovo.clear();
    if (!trigger) return;
    std::array<engine::Collider*, kMaxCountedPlayers> hits{};
    // The query is given half lengths, hence the 0.5: a size of 4 by 2 by 6 is passed as 2 by 1 by
    // 3.
    const int count = engine::Physics::OverlapBoxNonAlloc(transform().position(), trigger->size() * 0.5f,
                                                          hits, engine::kIdentityRotation, playerLayerMask);
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::SceneObject> object(hits[static_cast<size_t>(i)]->gameObject());
        if (std::find(playersOnDovo.begin(), playersOnDovo.end(), object) == playersOnDovo.end())
            playersOnDovo.push_back(object);
    }
}

void WelcomeDovoTrigger::Announce() const {
    if (announcesPlayers) OnChangePlayersTradeDovo().Raise(GetCountPlayerOnDovo());
}
