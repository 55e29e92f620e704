#pragma once

#include <vector>

#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its object that take part in layout. Reports the size it needs as
// a layout element of its own, so groups nest.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    float minSize(Axis axis) const override { return totals_[Index(axis)].min; }
    float preferredSize(Axis axis) const override { return totals_[Index(axis)].preferred; }
    float flexibleSize(Axis axis) const override { return totals_[Index(axis)].flexible; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void MarkDirty();

    std::vector<RectTransform*> RectChildren() const;
    // 0 at the start of the axis (left or top), 1 at its end.
    float AlignmentAlong(Axis axis) const;
    float PaddingStart(Axis axis) const { return axis == Axis::Horizontal ? padding_.left : padding_.top; }
    float PaddingTotal(Axis axis) const {
        return axis == Axis::Horizontal ? padding_.horizontal() : padding_.vertical();
    }
    // Where content needing `requiredSpace` (padding aside) starts along the axis by the alignment.
    float StartOffset(Axis axis, float requiredSpace) const;
    void SetTotals(Axis axis, const LayoutSizes& sizes) { totals_[Index(axis)] = sizes; }
    // Places a child along one axis, measured from the left or the top edge of this rectangle.
    void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) const;

    static size_t Index(Axis axis) { return static_cast<size_t>(axis); }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    LayoutSizes totals_[2];
};

// Places children in a row (horizontal) or a column (vertical) with spacing. When it controls the
// children's size along an axis it shares the space by their minimum, preferred and flexible
// sizes; forcing expansion makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool control);
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool control);
    bool childForceExpandWidth() const { return expand_[0]; }
    void SetChildForceExpandWidth(bool expand);
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandHeight(bool expand);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis along) : along_(along) {}

private:
    LayoutSizes ChildSizes(RectTransform& child, Axis axis) const;

    Axis along_;
    float spacing_ = 0.0f;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

}  // namespace engine::ui
