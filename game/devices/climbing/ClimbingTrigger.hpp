#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "game/player/FirstPersonController.hpp"

// A ladder's climbing zone: a player who enters climbs until leaving it or the ladder goes.
class ClimbingTrigger : public engine::Behaviour {
public:
    std::vector<engine::Ref<FirstPersonController>> controllers;

    // Everyone inside stops climbing.
    void OnRemoveLadder() {
        for (const engine::Ref<FirstPersonController>& controller : controllers)
            if (controller) controller->SetClimbing(false);
        controllers.clear();
    }

protected:
    void Awake() override { controllers.reserve(5); }
    void OnTriggerEnter(engine::Collider& other) override {
        FirstPersonController* controller = ControllerOf(other);
        if (!controller) return;
        const engine::Ref<FirstPersonController> entry(controller);
        if (std::find(controllers.begin(), controllers.end(), entry) == controllers.end())
            controllers.push_back(entry);
        controller->SetClimbing(true);
    }
    void OnTriggerExit(engine::Collider& other) override {
        FirstPersonController* controller = ControllerOf(other);
        if (!controller) return;
        controller->SetClimbing(false);
        std::erase(controllers, engine::Ref<FirstPersonController>(controller));
    }

private:
    static FirstPersonController* ControllerOf(engine::Collider& other) {
        if (!other.gameObject().CompareTag("Player")) return nullptr;
        return other.GetComponentInParent<FirstPersonController>();
    }
};
