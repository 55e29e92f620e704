#include "game/guided/devtools/TestCutsceneFont.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/core/scenes/SceneController.hpp"

namespace _Test {

// Objects are freed as they go and no asset bundles are loaded here, so only the load is left; it
// runs after this frame, not under the object it unloads.
void TestCutsceneFont::Start() {
    engine::App::Current().scenes().LoadSceneAsync(Torvane::SceneController::CutsceneName);
}

}  // namespace _Test
