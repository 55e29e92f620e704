#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "game/utils/components/EditorEvent.hpp"

// Raises its event when the player types the secret word; the typed characters are never logged.
class z_CheatCodeActivator : public engine::Behaviour {
public:
    void Activate() { onActivated.Invoke(); }

    bool activateOnStartInEditor = false;
    bool activateOnStart = false;
    std::string cheatCode = "quidro";
    std::string lastEnteredCode;
    EditorEvent onActivated;

protected:
    void Start() override;
    void Update() override;
};
