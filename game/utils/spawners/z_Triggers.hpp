#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "game/utils/components/EditorEvent.hpp"

// Tracks one object at a time in its trigger volume: an object (of one of `tags`, when set) is
// taken while overlapping once the time-out has passed, and let go when it leaves, goes
// inactive or is destroyed; after that no object is taken for `timeout` seconds.
class z_BaseTrigger : public engine::Behaviour {
public:
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerStay() {}
    virtual void OnPlayerExit() {}

    float startTimeout = 0.0f;
    float timeout = 0.0f;
    float timeoutTimer = 0.0f;
    bool isObjectInTrigger = false;
    engine::Ref<engine::SceneObject> objectInTrigger;
    std::vector<std::string> tags;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override { TryTake(other); }
    void OnTriggerStay(engine::Collider& other) override { TryTake(other); }
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    void TryTake(engine::Collider& other);
    void Exit();
};

// Raises its events when an object is taken, stays and leaves.
class z_PhysicsTrigger : public z_BaseTrigger {
public:
    void OnPlayerEnter() override { onEnter.Invoke(); }
    void OnPlayerStay() override { onStay.Invoke(); }
    void OnPlayerExit() override { onExit.Invoke(); }

    EditorEvent onEnter;
    EditorEvent onStay;
    EditorEvent onExit;
};

// Raises its event on a collision whose impulse is above `minImpact`.
class z_PhysicsImpactTrigger : public engine::Behaviour {
public:
    static constexpr size_t kDebugLines = 20;

    // What a starting collision does; the engine's collision moment calls it.
    void Impact(const engine::Collision& collision);

    std::vector<std::string> tags;
    float minImpact = 100.0f;
    bool disableAfterImpact = false;
    EditorEvent onImpact;
    // The impulses counted, newest first, one a line; the newest lines only.
    std::string lastImpulsesDebug;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override { Impact(collision); }
};
