#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/guided/cutscene/BaseQTE.hpp"

namespace engine {
class Transform;
}

namespace Torvane::UI::Cutscene {

// Looking at the target shows its button over it; pressing the button ends the event. The
// per-frame step runs while the event's object is active.
class AimQTE : public BaseQTE {
public:
    static constexpr float kRayLength = 10.0f;

protected:
    // The target shown as the event begins; hidden with its button as it ends.
    void BeginAiming(engine::Transform* target);
    void EndAiming(engine::Transform* target, engine::ui::Button* button);
    // Shows the button over the target while the camera's ray hits the layers, else hides it.
    void Aim(engine::Transform* target, engine::ui::Button* button, int32_t layers) const;
};

class WakeSonQTE : public AimQTE {
public:
    engine::Ref<engine::Transform> son;
    engine::Ref<engine::ui::Button> wakeSonButton;
    int32_t interactionLayerSon = 0;

    void Begin() override;
    void End() override;
    void Button_WakeSon() { End(); }

protected:
    void Update() override { Aim(son.get(), wakeSonButton.get(), interactionLayerSon); }
};

class BeltQTE : public AimQTE {
public:
    engine::Ref<engine::Transform> beltPoint;
    engine::Ref<engine::ui::Button> takeBeltButton;
    int32_t interactionLayer = 0;

    void Begin() override;
    void End() override;
    void Button_TakeBelt() { End(); }

protected:
    void Update() override { Aim(beltPoint.get(), takeBeltButton.get(), interactionLayer); }
};

// Its end turns the camera back before the faint follows.
class OpenWindowQTE : public AimQTE {
public:
    static constexpr float kTurnSeconds = 0.5f;

    engine::Ref<engine::ui::Button> openWindowButton;
    engine::Ref<engine::Transform> windowPoint;
    int32_t interactionLayer = 0;

    void Begin() override;
    void End() override;
    void Button_OpenWindow() { End(); }

protected:
    void Update() override { Aim(windowPoint.get(), openWindowButton.get(), interactionLayer); }
};

}  // namespace Torvane::UI::Cutscene
