/*
 * Recolours a renderer by reading its property block into one shared block, changing the colour
 * entry and writing the block back.
 */
#include "game/utils/legacy/RepaintExt.hpp"

#include "engine/core/App.hpp"
#include "engine/render/ShaderProperties.hpp"

namespace Torvane::Utils::Extension::RepaintExt {
namespace {

struct SharedBlock {
    engine::MaterialPropertyBlock bufferBlock;
    int32_t MainColor = engine::PropertyKey("_Color").id;
};

// Squared because Repaint compares it with a squared distance, which saves the square root.
constexpr float kSameColourLimit = 1e-5f * 1e-5f;

}  // namespace

void Repaint(engine::Renderer& renderer, const engine::Color& color, bool force) {
    SharedBlock& shared = engine::AppStatic<SharedBlock>::Get();
    // Loads this renderer's overrides over whatever the previous call left in the shared block.
    // Without it, entries of the last repainted renderer would be written to this one.
    renderer.GetPropertyBlock(shared.bufferBlock);
    if (!force) {
        const engine::Color current = shared.bufferBlock.GetColor(shared.MainColor);
        const float dr = current.r - color.r, dg = current.g - color.g, db = current.b - color.b,
                    da = current.a - color.a;
        if (dr * dr + dg * dg + db * db + da * da < kSameColourLimit) return;
    }
    shared.bufferBlock.SetColor(shared.MainColor, color);
    renderer.SetPropertyBlock(shared.bufferBlock);
}

}  // namespace Torvane::Utils::Extension::RepaintExt
