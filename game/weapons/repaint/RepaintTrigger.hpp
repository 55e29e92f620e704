#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"

class ParticleDestructionView;

namespace Torvane::Interaction {

// A recolourable part of a piece: the brush aims at its collider; the building code restores a
// saved colour on it and clears it when the piece returns to the pool.
class RepaintTrigger : public engine::Behaviour {
public:
    static constexpr engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Ref<ParticleDestructionView> _particleDestructionView;
    std::vector<engine::Ref<engine::Renderer>> recoloredRenderers;
    bool canRepaint = true;

    // The colour the part shows.
    const engine::Color& color() const { return color_; }
    // Every renderer takes the colour unless it already shows it.
    void Repaint(const engine::Color& colour);
    // Every renderer takes white again, written even when it seems to show it.
    void ResetColor();
    ParticleDestructionView* GetMeshBuilding() const { return _particleDestructionView.get(); }

private:
    void Apply(const engine::Color& colour, bool force);

    engine::Color color_ = defaultColor;
};

}  // namespace Torvane::Interaction
