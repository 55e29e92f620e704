/*
 * Holds helpers that work on the objects below their own: switching children on and off,
 * reordering siblings, finding children without a collider and adding mesh colliders. The stepping
 * methods keep no index; they work out the current child from what is active, so changes made
 * elsewhere are respected. HideAll comes before each new selection, and the random methods draw
 * from the shared generator.
 */
#include "game/utils/scene/z_ChildrenControl.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"

std::vector<engine::SceneObject*> z_ChildrenControl::Children() const {
    return z_TransformExtension::GetChildrenEntities(transform());
}

int z_ChildrenControl::FirstActiveIndex() const {
    const std::vector<engine::SceneObject*> children = Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->activeInHierarchy()) return static_cast<int>(i);
    return -1;
}

void z_ChildrenControl::HideAll() {
    z_BehaviourExtension::Hide(Children());
}

void z_ChildrenControl::ShowAll() {
    z_BehaviourExtension::Show(Children());
}

void z_ChildrenControl::ShowOnly(size_t index) {
    HideAll();
    // The bounds-checked access throws for a bad index, but by then everything is already hidden;
    // callers pass an index below the child count.
    z_BehaviourExtension::Show(Children().at(index));
}

void z_ChildrenControl::ShowNext() {
    const int count = static_cast<int>(Children().size());
    if (count == 0) return;
    const int active = FirstActiveIndex();
    // With nothing active the step goes to child 1, as if child 0 were current; an only child
    // wraps back to 0.
    int next = active < 0 ? 1 : active + 1;
    if (next >= count) next = 0;
    ShowOnly(static_cast<size_t>(next));
}

void z_ChildrenControl::ShowPrevious() {
    const int count = static_cast<int>(Children().size());
    if (count == 0) return;
    const int active = FirstActiveIndex();
    int previous = active < 0 ? count - 1 : active - 1;
    // Stepping back from child 0 gives -1, which wraps to the last child.
    if (previous < 0) previous = count - 1;
    ShowOnly(static_cast<size_t>(previous));
}

void z_ChildrenControl::ShowRandom() {
    std::vector<z_ChildrenControl*> nested;
    // The search also returns this control, which must be left out or the call below would recurse
    // without end.
    for (z_ChildrenControl* control : GetComponentsInChildren<z_ChildrenControl>())
        if (control != this) nested.push_back(control);
    if (!nested.empty()) {
        // Here this object's own children are neither hidden nor picked. The search covers deeper
        // levels too, so a control nested under another can be asked more than once.
        for (z_ChildrenControl* control : nested) control->ShowRandom();
        return;
    }
    const int count = static_cast<int>(Children().size());
    if (count == 0) throw std::out_of_range("z_ChildrenControl.ShowRandom: the object has no child to show");
    ShowOnly(static_cast<size_t>(engine::SharedRandom().Range(0, count)));
}

void z_ChildrenControl::ShowRandomMultiple() {
    HideAll();
    const std::vector<engine::SceneObject*> children = Children();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int wanted = count == 1 ? 1 : engine::SharedRandom().Range(1, count);
    int shown = 0;
    // Starts at child 1 (child 0 when it is the only one) and keeps circling, showing each hidden
    // child with about even odds, until enough are shown. It ends because `wanted` never exceeds
    // the number of children HideAll has just hidden.
    for (size_t i = 1 % children.size(); shown < wanted; i = (i + 1) % children.size()) {
        engine::SceneObject* child = children[i];
        // A child shown on an earlier round must not count twice. Its own flag is tested, so this
        // works even under an inactive parent.
        if (child->activeSelf()) continue;
        if (engine::SharedRandom().Value() > 0.5f) {
            z_BehaviourExtension::Show(child);
            ++shown;
        }
    }
}

void z_ChangeSibling::UpdateSibling() {
    if (position == z_SiblingPosition::LAST)
        transform().SetAsLastSibling();
    else
        transform().SetAsFirstSibling();
}

void z_CheckNoColliderOnChildren::Check() {
    result.clear();
    for (engine::SceneObject* child : z_TransformExtension::GetChildrenEntities(transform()))
        if (!child->GetComponent<engine::Collider>()) result.emplace_back(child);
}

void z_AddMeshColliderToAllMeshes::Reset() {
    const auto* body = GetComponent<engine::Rigidbody>();
    // Convex shapes are needed only where physics moves the body; without a rigidbody on this
    // object, or with a kinematic one, the flag stays false.
    const bool convex = body && !body->isKinematic();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        engine::SceneObject& object = renderer->gameObject();
        // This also covers an object with two renderers: the second finds the collider added for
        // the first.
        if (object.GetComponent<engine::Collider>()) continue;
        std::shared_ptr<engine::Mesh> mesh;
        // A skinned renderer holds its mesh itself; other renderers take it from the mesh filter
        // beside them.
        if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer))
            mesh = skinned->sharedMesh();
        else if (const auto* filter = object.GetComponent<engine::MeshFilter>())
            mesh = filter->sharedMesh();
        if (!mesh) {
            engine::LogError("Mesh not found for " + object.name(), renderer);
            continue;
        }
        auto& collider = object.AddComponent<engine::MeshCollider>();
        collider.SetConvex(convex);
        collider.SetMeshBounds(mesh->bounds());
    }
    // Must stay last, since the component is gone after this call.
    engine::DestroyImmediate(*this);
}
