#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/components/EditorEvent.hpp"
#include "game/utils/statemachine/i_Fsm.hpp"
#include "game/utils/statemachine/z_FsmRuntime.hpp"

// Fires set-up events when a state machine enters or leaves a named state. The machine is the
// one driven by the first z_FsmRuntime on `objectWithFsm` (or this object); it is looked for every
// frame until one is found.
class z_FsmEngineEvents : public engine::Behaviour {
public:
    struct Item {
        std::string stateName;
        EditorEvent onStateEnter;
        EditorEvent onStateExit;
    };

    // Logs an error for every item whose name is no state of the machine.
    void ValidateStateNames() const;
    void OnFsmStateChanged(const std::string& prevStateName, const std::string& currentStateName);

    std::vector<Item> events;
    engine::Ref<engine::SceneObject> objectWithFsm;
    engine::Ref<z_FsmRuntime> fsmRuntime;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::optional<i_Fsm::StateChanged::Id> subscription_;
};
