#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Torvane::UI {

// A floating movement stick drawn where the finger lands. It writes the sideways, forward and run
// axes of the virtual-input registry, and releases a tap or swipe button for short touches.
class KestrixStick : public engine::Behaviour,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler {
public:
    bool dragged = false;
    float runOffset = 0.9f;
    std::string runAxisName = "Run";
    std::shared_ptr<engine::VirtualAxis> runVirtualAxis;
    std::string horizontalAxisName = "Horizontal";
    std::shared_ptr<engine::VirtualAxis> horizontalVirtualAxis;
    float maxMagnitude = 0.0f;
    float minSens = 0.1f;
    bool pressed = false;
    float pressTime = 0.0f;
    std::string pressTimeAxisName = "PressTime";
    std::shared_ptr<engine::VirtualAxis> pressTimeVirtualAxis;
    bool sendPressTime = false;
    float stickBaseRealSize = 35.0f;
    engine::Ref<engine::ui::RectTransform> stickBaseTransform;
    engine::Ref<engine::ui::RectTransform> stickTransform;
    std::string swipeButtonName = "SwipeStick";
    std::string tapButtonName = "PressStick";
    std::string verticalAxisName = "Vertical";
    std::shared_ptr<engine::VirtualAxis> verticalVirtualAxis;
    engine::Ref<engine::ui::Image> baseImage;
    engine::Ref<engine::ui::Image> stickImage;

    // Sizes the stick from `stickBaseRealSize` and shows or hides it by the settings.
    void StickSizeInit();
    // The two images only; the touch area keeps working while they are hidden.
    void UpdateVisible(bool showSticks);
    // Released, knob and base hidden; the axes keep their values.
    void ClearAxis();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Send(engine::Vector2 value, float deflection);
    void CreateAxes();
    void ShowKnob(bool shown);

    engine::Vector2 pressPosition_{0.0f};
};

}  // namespace Torvane::UI
