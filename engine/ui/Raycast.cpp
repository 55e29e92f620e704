#include "engine/ui/Raycast.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {
namespace {

struct Hit {
    RaycastResult result;
    size_t canvasIndex = 0;
};

void CollectHits(const Transform& t, const Vector2& point, size_t canvasIndex, int& depth,
                 std::vector<Hit>& hits) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (Graphic* graphic : t.gameObject().GetComponents<Graphic>()) {
        ++depth;
        if (!graphic->IsHitBy(point)) continue;
        const Canvas* canvas = graphic->canvas();
        hits.push_back(
            Hit{RaycastResult{Ref<SceneObject>(graphic->gameObject()), point, canvas->renderOrder(), depth},
                canvasIndex});
    }
    for (const Transform* child : t.children()) CollectHits(*child, point, canvasIndex, depth, hits);
}

}  // namespace

std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) {
    std::vector<Hit> hits;
    const std::vector<Canvas*> canvases = Canvas::AllCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        if (!canvases[i]->isRootCanvas()) continue;
        int depth = 0;
        CollectHits(canvases[i]->transform(), screenPoint, i, depth, hits);
    }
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
