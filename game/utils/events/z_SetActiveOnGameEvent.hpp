#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/events/z_GameEvent.hpp"

// Shows or hides listed objects and components when its game event is raised.
class z_SetActiveOnGameEvent : public engine::Behaviour {
public:
    engine::Ref<z_GameEvent> gameEvent;
    std::vector<engine::SceneObject*> entities;
    std::vector<engine::Behaviour*> components;
    bool value = true;

    // The listed objects, then the objects of the listed components, then the components.
    void Play();

protected:
    void OnEnable() override { gameEvent->Subscribe(this, &z_SetActiveOnGameEvent::Play); }
    void OnDisable() override {
        if (gameEvent) gameEvent->Unsubscribe(this, &z_SetActiveOnGameEvent::Play);
    }
};
