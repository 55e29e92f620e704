#include "content/Content.hpp"

#include "content/scenes/BootScene.hpp"
#include "content/text/LocalizationContent.hpp"

namespace content {

void RegisterAll(engine::App& app) {
    RegisterLocalization(app);
    RegisterBootScene(app);
}

}  // namespace content
