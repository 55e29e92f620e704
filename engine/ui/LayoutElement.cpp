/*
 * Merges the sizes reported by an object's enabled layout elements into one min, preferred and
 * flexible value per axis, and decides which children a layout counts. The merge only reads what
 * elements report at that moment, so elements that compute their sizes must have done so first.
 * Changes to a LayoutElement mark the layout around it for a later rebuild instead of moving
 * anything at once.
 */
#include "engine/ui/LayoutElement.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/ComponentQuery.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine::ui {
namespace {

// The value of the highest-priority enabled elements that say something; the largest among equals.
template <class Read>
float Combined(const std::vector<ILayoutElement*>& elements, Read read) {
    int bestPriority = INT_MIN;
    float best = -1.0f;
    for (const ILayoutElement* element : elements) {
        const float value = read(*element);
        // Skipped before priorities are compared, so a silent element never hides a lower one:
        // priority 1 saying -1 and priority 0 saying 80 give 80, while 50 at priority 1 would win
        // over that 80.
        if (value < 0.0f) continue;
        if (element->layoutPriority() > bestPriority) {
            bestPriority = element->layoutPriority();
            best = value;
        } else if (element->layoutPriority() == bestPriority) {
            best = std::max(best, value);
        }
    }
    // With no value from any element, best is still -1 and the result becomes 0.
    return std::max(best, 0.0f);
}

}  // namespace

LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis) {
    const auto elements = EnabledComponents<ILayoutElement>(rect.gameObject());
    LayoutSizes sizes;
    sizes.min = Combined(elements, [axis](const ILayoutElement& e) { return e.minSize(axis); });
    // A min of 100 with a preferred of 60 yields 100, so callers can interpolate from min to
    // preferred without going backwards.
    sizes.preferred = std::max(
        sizes.min, Combined(elements, [axis](const ILayoutElement& e) { return e.preferredSize(axis); }));
    sizes.flexible = Combined(elements, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
    return sizes;
}

bool TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) return false;
    const auto* element = rect.GetComponent<LayoutElement>();
    // A disabled LayoutElement loses its ignore flag, and an object without one takes part.
    return !(element && element->isActiveAndEnabled() && element->ignoreLayout());
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    MarkLayoutForRebuild(RectOf(*this));
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout_ == ignore) return;
    ignoreLayout_ = ignore;
    MarkLayoutForRebuild(RectOf(*this));
}

void LayoutElement::OnEnable() {
    MarkLayoutForRebuild(RectOf(*this));
}
void LayoutElement::OnDisable() {
    MarkLayoutForRebuild(RectOf(*this));
}

}  // namespace engine::ui
