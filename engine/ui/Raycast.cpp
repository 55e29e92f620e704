/*
 * Finds the graphics under a screen point by walking the object tree of each root canvas. On the
 * way down the point is converted into each object's own space, and what ancestors decide is
 * passed along by value in Inherited, so siblings do not affect each other. Raycast filters are
 * kept on a stack shared by the whole walk, which each object must leave as it found it. The hits
 * of all canvases land in one list, which RaycastAll sorts top-most first.
 */
#include "engine/ui/Raycast.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ComponentQuery.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Mask.hpp"

namespace engine::ui {
namespace {

// canvasIndex is the position of the root canvas in the list of all canvases. It breaks ties
// between canvases of equal render order, since depths count separately for each root canvas.
struct Hit {
    RaycastResult result;
    size_t canvasIndex = 0;
};

// What the objects above a node decide for it, and the point in the parent's space.
struct Inherited {
    const Canvas* canvas = nullptr;
    bool blocksRaycasts = true;
    Vector3 point{0.0f};
    Vector2 parentSize{0.0f};
};

// All four edges count as inside, so a point on an edge shared by two rectangles is inside both.
bool Inside(const Rect& r, const Vector3& p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// The point moved from the parent's space into the transform's own.
Vector3 IntoLocal(const Transform& t, const Vector3& point) {
    const Vector3 scale = t.localScale();
    // Undoes the transform in reverse: position first, then rotation, then scale. For a position
    // of (100, 50), no rotation and a scale of 2, the point (110, 50) becomes (5, 0).
    const Vector3 unrotated = glm::inverse(t.localRotation()) * (point - t.localPosition());
    // An axis scaled to zero has no inverse; the point is put at 0 there instead of dividing by
    // zero.
    return {scale.x != 0.0f ? unrotated.x / scale.x : 0.0f, scale.y != 0.0f ? unrotated.y / scale.y : 0.0f,
            scale.z != 0.0f ? unrotated.z / scale.z : 0.0f};
}

class HitCollector {
public:
    HitCollector(const Vector2& point, std::vector<Hit>& hits) : point_(point), hits_(hits) {}

    void Walk(const Transform& t, Inherited inherited, size_t canvasIndex) {
        const SceneObject& object = t.gameObject();
        if (!object.activeInHierarchy()) return;
        const Vector3 local = IntoLocal(t, inherited.point);
        const auto* rectTransform = object.GetComponent<RectTransform>();
        const Rect area = rectTransform ? rectTransform->RectInside(inherited.parentSize) : Rect{};
        // One buffer serves the whole walk. That works because the graphics are used up before the
        // walk goes on to the children.
        graphics_.clear();
        const size_t filtersAbove = filters_.size();
        bool clipped = false;
        // The components are gathered first and the graphics tested afterwards, so a group, mask,
        // filter or canvas counts for a graphic on the same object whatever their order.
        ForEachEnabled<Behaviour>(object, [&](Component&, Behaviour& behaviour) {
            // Checked apart from the chain below, because a component can be a filter and a
            // graphic, group or mask as well.
            if (const auto* filter = ComponentCast<const ICanvasRaycastFilter>(behaviour))
                filters_.push_back(filter);
            if (auto* graphic = ComponentCast<Graphic>(behaviour)) {
                graphics_.push_back(graphic);
            } else if (const auto* canvas = ComponentCast<const Canvas>(behaviour)) {
                inherited.canvas = canvas;
            } else if (const auto* group = ComponentCast<const CanvasGroup>(behaviour)) {
                // A group that ignores its parents starts afresh, so its own setting alone
                // decides. Otherwise one group that does not block switches off everything under
                // it, even below a group that does.
                inherited.blocksRaycasts =
                    (group->ignoreParentGroups() || inherited.blocksRaycasts) && group->blocksRaycasts();
            } else if (ComponentCast<const Mask>(behaviour)) {
                clipped = clipped || (rectTransform && !Inside(area, local));
            }
        });
        if (clipped) {  // nothing below a mask is hit outside it
            filters_.resize(filtersAbove);
            return;
        }
        const bool filtered = !FiltersLetThrough();
        for (Graphic* graphic : graphics_) {
            // Counts graphics that are not hit too, so the depth follows the drawing order: a
            // parent before its children, earlier siblings before later ones.
            ++depth_;
            if (inherited.blocksRaycasts && !filtered && graphic->raycastTarget() && Inside(area, local))
                hits_.push_back(Hit{RaycastResult{Ref<SceneObject>(graphic->gameObject()), point_,
                                                  inherited.canvas->renderOrder(), depth_},
                                    canvasIndex});
        }
        // Only now does the point move into this object's space, as the children are placed
        // relative to it.
        inherited.point = local;
        inherited.parentSize = area.size();
        for (const Transform* child : t.children()) Walk(*child, inherited, canvasIndex);
        // Takes this object's filters off again so that they do not apply to its siblings.
        filters_.resize(filtersAbove);
    }

private:
    bool FiltersLetThrough() const {
        return std::all_of(filters_.begin(), filters_.end(), [this](const ICanvasRaycastFilter* filter) {
            return filter->IsRaycastLocationValid(point_, nullptr);
        });
    }

    Vector2 point_;
    std::vector<Hit>& hits_;
    std::vector<Graphic*> graphics_;
    std::vector<const ICanvasRaycastFilter*> filters_;  // on the walked object and above it
    int depth_ = 0;
};

}  // namespace

std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) {
    std::vector<Hit> hits;
    const std::vector<Canvas*> canvases = Canvas::AllCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        // Nested canvases are reached by the walk from their root; starting at them as well would
        // report their graphics twice.
        if (!canvases[i]->isRootCanvas()) continue;
        const Transform& root = canvases[i]->transform();
        // Walk expects the point in the space of the parent, and converts it into the canvas's own
        // space itself.
        const Vector3 point = root.parent()
                                  ? root.parent()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f})
                                  : Vector3(screenPoint.x, screenPoint.y, 0.0f);
        HitCollector(screenPoint, hits).Walk(root, Inherited{canvases[i], true, point, Vector2(0.0f)}, i);
    }
    // Each comparison is reversed, so greater values come first. Depth decides only within one
    // root canvas at the same render order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder)
            return a.result.sortingOrder > b.result.sortingOrder;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (Hit& hit : hits) results.push_back(std::move(hit.result));
    return results;
}

}  // namespace engine::ui
