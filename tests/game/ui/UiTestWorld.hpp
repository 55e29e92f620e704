#pragma once

#include <string>

#include "content/scenes/GameScenes.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/WindowPopup.hpp"
#include "tests/support/TestApp.hpp"

namespace ui_test {

// A window that counts its open and close steps.
class CountingWindow : public WindowPopup {
public:
    int opens = 0;
    int closes = 0;

protected:
    void OnOpen() override {
        WindowPopup::OnOpen();
        ++opens;
    }
    void OnClose() override {
        WindowPopup::OnClose();
        ++closes;
    }
};

// A 1280 by 720 interface with its event system; windows get the layouts' animator and look.
class UiTestWorld : public testing_support::AppTest {
protected:
    UiTestWorld() {
        engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
        engine::SceneObject& root = engine::ui::CreateUiObject("Interface");
        root.AddComponent<engine::ui::Canvas>();
        canvas_ = &engine::ui::RectOf(root);
        engine::SceneObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    }

    template <class W>
    W& Window(const std::string& name, const char* animator = content::kWindowAnimator) {
        return content::AddWindowObject<W>(*canvas_, name, animator);
    }
    static engine::Animator& AnimatorOf(WindowPopup& window) { return *window.animator; }
    // Steps frames until `seconds` of game time have passed.
    void StepSeconds(float seconds) {
        const float end = app().time().time() + seconds;
        while (app().time().time() < end) app().Step();
    }

    // The local player from the game's template, holding the first hotbar cell.
    Player& SpawnLocalPlayer() {
        content::RegisterGameScenes(app());
        Player& player =
            *app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
        Player::SetInstance(&player);
        return player;
    }

    engine::ui::RectTransform& canvas() { return *canvas_; }
    engine::ui::UiDriver driver{app()};

private:
    engine::ui::RectTransform* canvas_ = nullptr;
};

}  // namespace ui_test
