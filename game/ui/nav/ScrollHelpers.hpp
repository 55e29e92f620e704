#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Torvane::UI::Windows::Selection {

// Keeps a control in view while a gamepad moves the selection: when its object is selected by a
// pointer or navigation event and the last input came from a gamepad, the scroll view is scrolled
// so that the rectangle's centre sits at the viewport's centre.
class CenteredScroll : public engine::Behaviour, public engine::ui::ISelectHandler {
public:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;

    void SetContent(engine::ui::ScrollRect* scroll) { _scrollRect = scroll; }
    void SetRect(engine::ui::RectTransform* rect) { _rectTransform = rect; }
    // Lays the canvases out, then centres the rectangle, within the scroll range.
    void SnapTo();
    // Takes its own rectangle and the nearest scroll view among its parents.
    void Fill();

    void OnSelect(engine::ui::BaseEventData& eventData) override;
};

}  // namespace Torvane::UI::Windows::Selection

// Moves a scroll view's content back to the top when the view is hidden.
class ResetScrollContent : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RectTransform> content;

protected:
    void OnDisable() override;
};
