/*
 * Provides the common ground of the interface tests: a fixture with a screen, a canvas and an
 * event system, and a component that logs the events an object receives. Tests place boxes by
 * their bottom left corner, attach recorders to them, and cause events through the driver or
 * scripted input. Recorders given the same list write into it in order of arrival, so a single
 * comparison covers the sequence across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiDriver.hpp"
#include "tests/support/TestApp.hpp"

namespace ui_testing {

// Writes "name:Event" for every interface event its object receives.
class Recorder : public engine::Behaviour,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler,
                 public engine::ui::IDropHandler,
                 public engine::ui::ISelectHandler,
                 public engine::ui::IDeselectHandler {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the component.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}

    void OnPointerEnter(engine::ui::PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(engine::ui::PointerEventData&) override { Add("Exit"); }
    void OnPointerDown(engine::ui::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Add("Up"); }
    void OnPointerClick(engine::ui::PointerEventData& data) override {
        // The count is part of the entry, so a double click ends in "Click2".
        Add("Click" + std::to_string(data.clickCount));
    }
    void OnBeginDrag(engine::ui::PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(engine::ui::PointerEventData& data) override {
        // During a drag the pointer may be over no object at all, so the target is checked before
        // its name is read.
        Add("Drag over " + (data.pointerCurrentRaycast.gameObject
                                ? data.pointerCurrentRaycast.gameObject->name()
                                : std::string("nothing")));
    }
    void OnEndDrag(engine::ui::PointerEventData&) override { Add("EndDrag"); }
    void OnDrop(engine::ui::PointerEventData&) override { Add("Drop"); }
    void OnSelect(engine::ui::BaseEventData& data) override { Add("Select by " + Cause(data)); }
    void OnDeselect(engine::ui::BaseEventData& data) override { Add("Deselect by " + Cause(data)); }

private:
    // Turns the cause into the word used in log entries, such as "A:Select by code".
    static std::string Cause(const engine::ui::BaseEventData& data) {
        switch (engine::ui::CauseOf(data)) {
            case engine::ui::SelectionCause::Code:
                return "code";
            case engine::ui::SelectionCause::Pointer:
                return "pointer";
            case engine::ui::SelectionCause::Navigation:
                return "navigation";
        }
        // Reached only for a value outside the three handled causes; without it the function could
        // end without returning a string.
        return "?";
    }
    void Add(const std::string& what) { log_.push_back(gameObject().name() + ":" + what); }

    std::vector<std::string>& log_;
};

// An 800 by 600 screen with a canvas over it (one unit a pixel) and an event system.
class UiTest : public testing_support::AppTest {
protected:
    // The resolution is set before the canvas is created. Derived fixtures can call Box and events
    // in their own constructors, because this one has finished by then.
    UiTest() {
        engine::Screen::SetResolution(800, 600, engine::FullScreenMode::Windowed);
        auto& canvasObject = engine::ui::CreateUiObject("Canvas");
        canvas_ = &canvasObject.AddComponent<engine::ui::Canvas>();
        engine::SceneObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    }

    engine::ui::Canvas& canvas() { return *canvas_; }
    // Looks the event system up on every call instead of storing it.
    engine::ui::EventSystem& events() { return *engine::ui::EventSystem::current(); }

    // An object with an image covering `area`, measured from its parent's bottom left corner.
    engine::SceneObject& Box(std::string name, const engine::Rect& area,
                             engine::ui::RectTransform* parent = nullptr) {
        // Without a parent the box goes directly under the canvas, where the driver finds it by a
        // path such as "Canvas/A".
        auto& object =
            engine::ui::CreateUiObject(std::move(name), parent ? parent : &canvas_->rectTransform());
        auto& rect = engine::ui::RectOf(object);
        // With both anchors and the pivot at the bottom left, the size delta is the size itself
        // and the anchored position is the offset of that corner. A box placed this way does not
        // stretch when its parent is resized.
        rect.SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
        rect.SetPivot(engine::Vector2(0.0f));
        rect.SetSizeDelta(area.size());
        rect.SetAnchoredPosition(area.position());
        // The image is what raycasts hit; without it the box would take no pointer events.
        object.AddComponent<engine::ui::Image>();
        return object;
    }

    // Initialised before the constructor's body runs, so at that point only the app exists and not
    // yet the canvas.
    engine::ui::UiDriver driver{app()};

private:
    // Not owned: the component belongs to its scene object. It is null only until the
    // constructor's body has set it.
    engine::ui::Canvas* canvas_ = nullptr;
};

}  // namespace ui_testing
