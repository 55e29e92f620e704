/*
 * Measures children, then positions them in a row or column, one axis at a time.
 * CalculateLayoutInput stores the group's totals, which a parent group reads through the size
 * getters and SetLayout reads back along the main axis, so it has to run before SetLayout for the
 * same axis. Both passes collect the children and their sizes afresh, so these must agree between
 * the passes for the shares to add up. Setters only store a value and mark the layout for
 * rebuilding.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine::ui {

void LayoutGroup::SetPadding(const RectOffset& padding) {
    padding_ = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    MarkDirty();
}

void LayoutGroup::MarkDirty() {
    MarkLayoutForRebuild(RectOf(*this));
}

void LayoutGroup::OnEnable() {
    MarkDirty();
}
void LayoutGroup::OnDisable() {
    MarkDirty();
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (const Transform* child : transform().children()) {
        // Children without a RectTransform are skipped, as are those that opt out; the rest keep
        // the order of the hierarchy, which is the order of placement.
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (rect && TakesPartInLayout(*rect)) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // Relies on TextAnchor numbering its values row by row, three to a row: value 5 gives 5 % 3 =
    // 2, so 1.0 horizontally, and 5 / 3 = 1, so 0.5 vertically.
    return 0.5f * static_cast<float>(axis == Axis::Horizontal ? anchor % 3 : anchor / 3);
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpace) const {
    const float available = RectOf(*this).rect().size()[static_cast<int>(axis)];
    // With 200 available, padding of 10 on both sides and 100 required, the surplus is 80, and
    // centred content starts at 10 + 40 = 50. A negative surplus moves the start ahead of the
    // padding unless the alignment is 0.
    const float surplus = available - requiredSpace - PaddingTotal(axis);
    return PaddingStart(axis) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) const {
    const int i = static_cast<int>(axis);
    Vector2 min = child.anchorMin();
    Vector2 max = child.anchorMax();
    // Both anchors meet at the left or top edge, so sizeDelta along this axis is the size itself
    // and does not follow the parent's. The other axis keeps its values, because it is laid out in
    // its own pass.
    min[i] = max[i] = axis == Axis::Horizontal ? 0.0f : 1.0f;
    child.SetAnchors(min, max);
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[i] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.anchoredPosition();
    // The anchored position refers to the pivot, and y grows upwards while `position` counts down
    // from the top. Position 10, size 40 and a pivot of 0.5 give 30 horizontally and -30
    // vertically.
    anchored[i] = axis == Axis::Horizontal ? position + size * child.pivot().x
                                           : -position - size * (1.0f - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control) {
    control_[0] = control;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control) {
    control_[1] = control;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand) {
    expand_[0] = expand;
    MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand) {
    expand_[1] = expand;
    MarkDirty();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, Axis axis) const {
    LayoutSizes sizes;
    // A controlled child is asked what it wants; an uncontrolled one counts with its present size
    // as both min and preferred, so it is never squeezed.
    if (control_[Index(axis)]) {
        sizes = GetLayoutSizes(child, axis);
    } else {
        sizes.min = sizes.preferred = child.rect().size()[static_cast<int>(axis)];
    }
    // Raises flexible to at least 1, so a child that already asks for 3 keeps its larger share.
    if (expand_[Index(axis)]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
    const auto children = RectChildren();
    LayoutSizes total;
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        // Along the group's direction children add up; across it they lie side by side, so the
        // largest one decides.
        if (axis == along_) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The empty check also keeps the unsigned size() - 1 from wrapping. Three children preferring
    // 50 with spacing 10 and padding 5 + 5 make 150 + 20 + 10 = 180.
    if (axis == along_ && !children.empty()) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += PaddingTotal(axis);
    total.preferred += PaddingTotal(axis);
    SetTotals(axis, total);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    const int i = static_cast<int>(axis);
    const bool control = control_[Index(axis)];
    const float size = RectOf(*this).rect().size()[i];
    const float alignment = AlignmentAlong(axis);
    // Across the direction each child is placed on its own, without the stored totals.
    if (axis != along_) {
        const float inner = size - PaddingTotal(axis);
        for (RectTransform* child : RectChildren()) {
            const LayoutSizes s = ChildSizes(*child, axis);
            const float required = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = child->rect().size()[i];
                // An uncontrolled child keeps its size and is aligned inside the slot it would
                // have filled: 60 in a slot of 100, centred, moves by 20.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment, own);
            }
        }
        return;
    }
    const float totalMin = minSize(axis);
    const float totalPreferred = preferredSize(axis);
    const float totalFlexible = flexibleSize(axis);
    float position = PaddingStart(axis);
    float flexibleShare = 0.0f;
    float minToPreferred = 1.0f;
    // The totals already include padding and gaps, so they compare directly with the full size.
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // Alignment of the whole row matters only when no child is flexible, since flexible
        // children use up the surplus. A size of 300 against a preferred 200 with a flexible total
        // of 2 gives 50 per flexible unit.
        if (totalFlexible == 0.0f)
            position = StartOffset(axis, totalPreferred - PaddingTotal(axis));
        else
            flexibleShare = surplus / totalFlexible;
    } else if (totalPreferred > totalMin) {
        // Padding and gaps cancel out in both differences. Size 150 between min 100 and preferred
        // 200 gives 0.5, so a child with min 20 and preferred 60 gets 40. Below the total min the
        // factor stays 0 and children run past the edge.
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (RectTransform* child : RectChildren()) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = child->rect().size()[i];
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment, own);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children still keep
        // to the computed shares.
        position += childSize + spacing_;
    }
}

}  // namespace engine::ui
