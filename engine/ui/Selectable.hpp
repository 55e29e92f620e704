#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

class Graphic;
class Selectable;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

// How a control passes the selection on: not at all, along one axis, to the nearest control in
// the direction of the move, or to the four explicit targets. With wrap-around, a horizontal or
// vertical move past the last control goes to the farthest one on the other side.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A control the event system can select and navigate between. A left press selects it (unless its
// navigation is None); a navigation move passes the selection on.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    bool interactable() const { return interactable_; }
    // A control that stops being interactable while selected loses the selection.
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;

    const Navigation& navigation() const { return navigation_; }
    void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    RectTransform& rectTransform() const { return RectOf(*this); }

    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The control that the automatic rule picks in a world direction; wraps when asked to.
    Selectable* FindSelectable(const Vector2& direction, bool wrap = false) const;

    // Makes this control the event system's selection.
    virtual void Select();
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }
    SelectionState currentSelectionState() const;

    // Enabled controls on active objects, in creation order.
    static std::vector<Selectable*> allSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Selectable* Neighbour(MoveDirection direction) const;

    bool interactable_ = true;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine::ui
