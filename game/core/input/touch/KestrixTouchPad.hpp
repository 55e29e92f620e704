#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Torvane::UI {

// A look pad: each drag event's movement reaches the look axes for exactly one frame; short
// touches release a tap or swipe button. While pressed, drags start with the first movement.
class KestrixTouchPad : public engine::Behaviour,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    bool axesUpToDate = false;
    bool clamp01 = false;
    engine::Vector2 delta{0.0f};
    std::string horizontalAxisName = "Horizontal";
    std::shared_ptr<engine::VirtualAxis> horizontalVirtualAxis;
    bool isDragged = false;
    bool isPressed = false;
    float minSens = 0.1f;
    float pressTime = 0.0f;
    std::string pressTimeAxisName = "PressTime";
    std::shared_ptr<engine::VirtualAxis> pressTimeVirtualAxis;
    bool sendPressTime = false;
    std::string swipeButtonName = "Swipe";
    std::string tapButtonName = "Press";
    std::string verticalAxisName = "Vertical";
    std::shared_ptr<engine::VirtualAxis> verticalVirtualAxis;
    int prevDragTrashold = 0;

    // The drag handler, for pointer data passed as generic event data.
    void OnUseDrag(engine::ui::BaseEventData& eventData);
    // x divided by the screen height and y by the width.
    static engine::Vector2 ClampValue(engine::Vector2 value);

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void Send(engine::Vector2 value);
    void CreateAxes();

    engine::Vector2 pressPosition_{0.0f};
};

}  // namespace Torvane::UI
