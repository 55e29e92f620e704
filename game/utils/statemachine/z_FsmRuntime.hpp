#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "game/utils/statemachine/i_Fsm.hpp"

// Drives one state machine from its owner's object: the frame, physics-step and late-frame
// moments go to the machine. While the shared debug switch is on, it posts the machine's state to
// the debug-variables panel.
class z_FsmRuntime : public engine::Behaviour {
public:
    void Init(i_Fsm* machine) { fsm_ = machine; }
    i_Fsm* fsm() const { return fsm_; }
    std::optional<std::string> GetStateName() const;

    // One switch for every machine of the app.
    static bool debug();
    static void SetDebug(bool enabled);

    // The inspector toggle; OnDebugValueChanged copies it into the shared switch.
    bool _debug = false;
    void OnDebugValueChanged() { SetDebug(_debug); }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    i_Fsm* fsm_ = nullptr;
};
