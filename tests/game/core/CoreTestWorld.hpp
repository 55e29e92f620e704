#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace core_test {

// A world scene as the game manager sees it: the input hub, the interface with every window the
// state table names, the save manager and, when asked, a local player.
class CoreTestWorld : public testing_support::AppTest {
protected:
    CoreTestWorld();

    template <class W>
    engine::Ref<W> MakeWindow(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetActive(false);
        return engine::Ref<W>(object.AddComponent<W>());
    }
    engine::Ref<engine::SceneObject> MakeHudObject(const std::string& name, bool shown);
    Player& MakeLocalPlayer();

    // Presses and releases a virtual button; its up edge shows in the frame after.
    void Tap(const std::string& button);
    // Presses a virtual button; its down edge shows in the frame after.
    void PressDown(const std::string& button);

    Torvane::InputSystem::InputController& input_;
    BaseUIManager& ui_;
    SaveLoadManager& save_;
    Torvane::GameManager& manager_;
};

}  // namespace core_test
