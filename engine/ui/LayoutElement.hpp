#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

// What a component tells layouts about the size it wants along one axis; a negative value says
// nothing. Sizes are gathered children first, so an element may compute them from its children.
class ILayoutElement {
public:
    virtual void CalculateLayoutInput(Axis /*axis*/) {}
    virtual float minSize(Axis axis) const = 0;
    virtual float preferredSize(Axis axis) const = 0;
    virtual float flexibleSize(Axis axis) const = 0;
    // Among elements of one object, the values of the highest priority that says something win.
    virtual int layoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

// A component that sets rectangles' sizes and positions along one axis: its own (a self
// controller, applied first) or its children's.
class ILayoutController {
public:
    virtual void SetLayout(Axis axis) = 0;
    virtual bool controlsSelf() const { return false; }

protected:
    ~ILayoutController() = default;
};

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// The sizes the enabled layout elements of the object want along `axis`; preferred is at least min.
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis);

// Sizes set by hand, or kept out of the parent's layout.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    float minWidth() const { return values_[0]; }
    void SetMinWidth(float value) { Set(values_[0], value); }
    float minHeight() const { return values_[1]; }
    void SetMinHeight(float value) { Set(values_[1], value); }
    float preferredWidth() const { return values_[2]; }
    void SetPreferredWidth(float value) { Set(values_[2], value); }
    float preferredHeight() const { return values_[3]; }
    void SetPreferredHeight(float value) { Set(values_[3], value); }
    float flexibleWidth() const { return values_[4]; }
    void SetFlexibleWidth(float value) { Set(values_[4], value); }
    float flexibleHeight() const { return values_[5]; }
    void SetFlexibleHeight(float value) { Set(values_[5], value); }
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    float minSize(Axis axis) const override { return values_[0 + Index(axis)]; }
    float preferredSize(Axis axis) const override { return values_[2 + Index(axis)]; }
    float flexibleSize(Axis axis) const override { return values_[4 + Index(axis)]; }
    int layoutPriority() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static size_t Index(Axis axis) { return static_cast<size_t>(axis); }
    void Set(float& field, float value);

    float values_[6] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    bool ignoreLayout_ = false;
};

// Whether a child takes part in its parent's layout: active, with a rectangle, not ignoring it.
bool TakesPartInLayout(const RectTransform& rect);

}  // namespace engine::ui
