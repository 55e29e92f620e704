#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"

class Player;

// On the player: the precipitation mesh that follows the local player, and its renderer, whose
// material the weather swaps between rain and snow.
class PlayerPrecipitation : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> rainChar_1;
    engine::Ref<engine::MeshRenderer> rainChar_1MeshRenderer;

    // The local player's, or null.
    static PlayerPrecipitation* OfLocalPlayer();
};
