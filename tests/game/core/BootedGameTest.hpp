#pragma once

#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/scenes/GameScenes.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "tests/support/TestApp.hpp"

namespace core_test {

// The whole app booted from its boot scene into the raft scene.
class BootedGameTest : public testing_support::AppTest {
protected:
    BootedGameTest() {
        content::RegisterAll(app());
        content::RegisterGameScenes(app());
        Torvane::SceneController::OnSceneChanged().Subscribe(
            [this](const std::string& name) { scenesChanged_.push_back(name); });
    }

    void Boot() {
        app().scenes().LoadScene(content::kBootScene);
        app().Step(20);
    }
    // Index of the first captured line containing the text; -1 when none.
    int LineOf(const std::string& text) const {
        const auto& lines = log().captured();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].message.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    const engine::Log& log() const { return app_->log(); }
    std::string ActiveScene() { return app().scenes().GetActiveScene().name(); }

    std::vector<std::string> scenesChanged_;
};

}  // namespace core_test
