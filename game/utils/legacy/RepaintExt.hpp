#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace Torvane::Utils::Extension::RepaintExt {

// Sets the renderer's "_Color" override through the app's one shared property block, keeping its
// other overrides. Without `force` it writes nothing when the colour is already (almost) there.
void Repaint(engine::Renderer& renderer, const engine::Color& color, bool force = false);

}  // namespace Torvane::Utils::Extension::RepaintExt
