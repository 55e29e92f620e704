/*
 * Applies layers over whole object trees and guards destruction against absent objects. Both layer
 * functions share one recursive walk and differ only in the action they hand to it.
 */
#include "game/utils/extensions/z_EntityExtension.hpp"

#include <algorithm>

namespace z_EntityExtension {

namespace {

template <class Visit>
void VisitTree(engine::SceneObject& object, Visit&& visit) {
    // The parent is visited before its children, and the same callable serves the whole tree.
    visit(object);
    for (engine::Transform* child : object.transform().children()) VisitTree(child->gameObject(), visit);
}

}  // namespace

void SetLayerRecursively(engine::SceneObject& object, int layer) {
    VisitTree(object, [layer](engine::SceneObject& o) { o.SetLayer(layer); });
}

void SetLayerRecursively(engine::SceneObject& object, int layer, std::span<const int> ignore) {
    VisitTree(object, [layer, ignore](engine::SceneObject& o) {
        // An ignored object keeps its layer, but the walk still goes on into its children.
        if (std::find(ignore.begin(), ignore.end(), o.layer()) == ignore.end()) o.SetLayer(layer);
    });
}

void Destroy(engine::SceneObject* object) {
    if (engine::IsAlive(object)) engine::Destroy(*object);
}

void Destroy(engine::Component* component) {
    if (engine::IsAlive(component)) engine::Destroy(*component);
}

}  // namespace z_EntityExtension
