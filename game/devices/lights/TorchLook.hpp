#pragma once

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "game/utils/assets/GameplayConst.hpp"

// The torches' head colours from the gameplay constants (the built-in ones without an asset).
namespace TorchLook {

engine::Color Colour(engine::Color GameplayConst::*which);
// The renderer takes the constants' colour; nothing without a renderer.
void Paint(const engine::Ref<engine::Renderer>& renderer, engine::Color GameplayConst::*which, bool force);

}  // namespace TorchLook
