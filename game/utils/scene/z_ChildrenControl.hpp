#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

// Shows one or several of its object's direct children (inactive ones included, in sibling
// order) and hides the rest.
class z_ChildrenControl : public engine::Behaviour {
public:
    void HideAll();
    void ShowAll();
    void ShowNext();
    void ShowPrevious();
    // Delegates to the other active controls below this object when there are any. Throws
    // std::out_of_range when it has to pick and there is no child.
    void ShowRandom();
    void ShowRandomMultiple();

private:
    std::vector<engine::SceneObject*> Children() const;
    // Sibling index of the first child active in the hierarchy; -1 when none.
    int FirstActiveIndex() const;
    void ShowOnly(size_t index);
};

enum class z_SiblingPosition : int32_t { FIRST = 0, LAST = 1 };

// Moves its object to the first or last place among its siblings when created and on request.
class z_ChangeSibling : public engine::Behaviour {
public:
    void UpdateSibling();

    z_SiblingPosition position = z_SiblingPosition::LAST;

protected:
    void Awake() override { UpdateSibling(); }
};

// Lists the direct children that carry no collider of their own.
class z_CheckNoColliderOnChildren : public engine::Behaviour {
public:
    void Check();

    std::vector<engine::Ref<engine::SceneObject>> result;
};

// Gives every renderer below its object that has no collider a mesh collider of its mesh, then
// removes itself; an editor step (add or reset), so nothing happens when it is created.
class z_AddMeshColliderToAllMeshes : public engine::Behaviour {
public:
    void Reset();
};
