#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/components/EditorEvent.hpp"
#include "game/utils/events/z_GameEvent.hpp"

// Fires `response` when its game event is raised.
class z_GameEventListener : public engine::Behaviour {
public:
    engine::Ref<z_GameEvent> gameEvent;
    // False: subscribe on the first enabling only and stay subscribed while disabled.
    bool unsubscribeOnDisable = true;
    EditorEvent response;
    bool subscribed = false;

    void OnGameEvent() { response.Invoke(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
