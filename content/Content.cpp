#include "content/Content.hpp"

#include "content/scenes/BootScene.hpp"

namespace content {

void RegisterAll(engine::App& app) {
    RegisterBootScene(app);
}

}  // namespace content
