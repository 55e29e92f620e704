#pragma once

#include "content/player/PlayerBodies.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {

// The local player with both body models loaded through the preloader from the content catalog.
class BodyModelsWorld : public PlayerTestWorld {
protected:
    BodyModelsWorld() {
        AssetsPreloader& preloader = engine::SceneObject::Create("Preloader").AddComponent<AssetsPreloader>();
        preloader.registry->customizationObjects = content::PlayerBodyAssets();
        preloader.AddDownloaderService();
        player_.InstantiateCustomization();
        app().Step(3);
    }

    CustomizationPlayer& male() { return *player_.MaleCustomizationPlayer; }
    CustomizationPlayer& female() { return *player_.FemaleCustomizationPlayer; }
};

}  // namespace player_test
