#include "content/scenes/BootScene.hpp"

#include <string>

#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/GameInfo.hpp"

namespace content {
namespace {

// Announces the start; the boot sequence of the game replaces it.
class BootAnnouncer final : public engine::Behaviour {
protected:
    void Start() override {
        const auto& app = engine::App::Current().application();
        engine::LogInfo(std::string(game::GameInfo::kProductName) + " " + app.version +
                        " started (data folder: " + app.persistentDataPath + ")");
    }
    void OnApplicationQuit() override { engine::LogInfo("Quitting"); }
};

}  // namespace

void RegisterBootScene(engine::App& app) {
    app.scenes().RegisterBuilder(kBootScene, [](engine::Scene&) {
        engine::SceneObject::Create("Boot").AddComponent<BootAnnouncer>();
    });
}

}  // namespace content
