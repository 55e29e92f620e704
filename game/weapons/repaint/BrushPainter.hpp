#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/saveload/ColorSkinModel.hpp"

class Brush;
class Player;
namespace Torvane::Interaction {
class RepaintTrigger;
}

enum class BrushState { None = 0, Idle = 1, PaintMode = 2 };

// What the held paint brush does, on the brush's own object, so it runs while the brush is taken
// out: the action opens the colour window; with a colour chosen, each press on a paintable part
// within reach spends one paint tin and recolours the part on every peer.
class BrushPainter final : public engine::Behaviour {
public:
    static constexpr float kReach = 3.0f;

    engine::Ref<::Brush> brush;
    engine::Ref<engine::Renderer> brushColoredPart;
    engine::Color currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The palette the colour window shows and changes in place.
    std::shared_ptr<std::vector<ColorSkinModel>> brushColors =
        std::make_shared<std::vector<ColorSkinModel>>();

    BrushState state() const { return _state; }
    void OnBrushColorSelected(engine::Color color);
    void ChangeState(BrushState newState);

    // The paintable part in the camera's reach; none when the dispatcher acted this frame.
    Torvane::Interaction::RepaintTrigger* GetPaintingBuild();
    bool HasBankPaint();
    // The stroke: with a player it spends paint, sounds, wears the brush and tells the other peers;
    // without one (a received repaint) only the part, its record and the effect change.
    static void DoRepaint(Torvane::Interaction::RepaintTrigger& target, const engine::Color& color,
                          ::Player* player);

protected:
    // The brush taken out: idle, with its hint; put away: its controls hidden, the mode kept.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ::Player* PlayerOwner();
    bool IsLocalOwner();
    void PaintStep();
    engine::Routine IdleNextFrame();

    BrushState _state = BrushState::None;
};
