/*
 * Collects the roots of layouts that need work and later lays each out in two recursive walks per
 * axis, one gathering sizes and one applying them. The queue and the rebuilding flag are shared
 * through AppStatic; the flag stops the walks from queueing the layouts they are changing.
 * Inactive objects are skipped together with everything below them.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/ComponentQuery.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace engine::ui {
namespace {

struct LayoutQueue {
    std::vector<Ref<RectTransform>> marked;
    bool rebuilding = false;
};

LayoutQueue& Queue() {
    return AppStatic<LayoutQueue>::Get();
}

// False for null, which ends the climb in MarkLayoutForRebuild at the top of the hierarchy.
// Disabled controllers do not count and break the chain.
bool HasController(const Transform* t) {
    return t && !EnabledComponents<ILayoutController>(t->gameObject()).empty();
}

// Children before parents.
void CalculateInputs(const Transform& t, Axis axis) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (const Transform* child : t.children()) CalculateInputs(*child, axis);
    for (ILayoutElement* element : EnabledComponents<ILayoutElement>(t.gameObject()))
        element->CalculateLayoutInput(axis);
}

// Parents before children; on one object the self controllers first.
void ApplyLayouts(const Transform& t, Axis axis) {
    if (!t.gameObject().activeInHierarchy()) return;
    auto controllers = EnabledComponents<ILayoutController>(t.gameObject());
    // Self controllers set the object's own rectangle, which the others then read to place
    // children. The stable partition keeps the remaining order.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](const ILayoutController* c) { return c->controlsSelf(); });
    for (ILayoutController* controller : controllers) controller->SetLayout(axis);
    for (const Transform* child : t.children()) ApplyLayouts(*child, axis);
}

}  // namespace

void MarkLayoutForRebuild(RectTransform& rect) {
    LayoutQueue& queue = Queue();
    if (queue.rebuilding) return;
    const Transform* root = HasController(&rect.transform()) ? &rect.transform() : nullptr;
    // Starts at the parent even if `rect` has no controller, so a plain child marks its group. A
    // group below a plain object below another group is its own root.
    for (const Transform* above = rect.transform().parent(); HasController(above); above = above->parent())
        root = above;
    if (!root) return;
    RectTransform* rootRect = root->gameObject().GetComponent<RectTransform>();
    if (!rootRect) return;
    for (const Ref<RectTransform>& existing : queue.marked)
        if (existing == rootRect) return;
    queue.marked.emplace_back(rootRect);
}

void RebuildMarkedLayouts() {
    const std::vector<Ref<RectTransform>> marked = std::move(Queue().marked);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    Queue().marked.clear();
    for (const Ref<RectTransform>& rect : marked)
        if (rect) ForceRebuildLayoutImmediate(*rect);
}

void ForceRebuildLayoutImmediate(RectTransform& root) {
    struct RebuildScope {
        bool& flag;
        // Members initialise in declaration order, so this saves the old value before the
        // constructor body sets the flag. Restoring it keeps the flag set after a nested rebuild.
        bool before = flag;
        RebuildScope(bool& f) : flag(f) { flag = true; }
        ~RebuildScope() { flag = before; }
    } scope{Queue().rebuilding};
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalculateInputs(root.transform(), axis);
        // Widths are applied before heights are gathered, so an element can derive its height from
        // its new width.
        ApplyLayouts(root.transform(), axis);
    }
}

}  // namespace engine::ui
