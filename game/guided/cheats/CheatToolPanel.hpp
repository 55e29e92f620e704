#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/SceneObject.hpp"

// A cheat tool on its own panel object: opening activates the object, closing deactivates it, and
// the scene hangs what it likes on the two events.
class CheatToolPanel : public engine::Behaviour {
public:
    engine::Event<> onShown;
    engine::Event<> onHidden;

    void Button_Close() { gameObject().SetActive(false); }

protected:
    void OnEnable() override { onShown.Raise(); }
    void OnDisable() override { onHidden.Raise(); }
};
