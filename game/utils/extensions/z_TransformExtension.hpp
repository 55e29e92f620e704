#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

// Children, resets and lookups of transforms; the transform comes first.
namespace z_TransformExtension {

// Direct children in sibling order; only those active in the hierarchy unless includeInactive.
std::vector<engine::Transform*> GetChildren(const engine::Transform& transform, bool includeInactive = true,
                                            bool reverseOrder = false);
std::vector<engine::SceneObject*> GetChildrenEntities(const engine::Transform& transform,
                                                      bool includeInactive = true);
bool HasChildren(const engine::Transform& transform, bool includeInactive = true);
// Destroys every direct child's object, at once or at the end of the frame.
void RemoveChildren(engine::Transform& transform, bool immediate = false);
engine::Transform& SetActiveChildren(engine::Transform& transform, bool active);
// Zero position and identity rotation (local or world), then a local scale of one.
void Reset(engine::Transform& transform, bool local = false);
// The transform itself or a descendant active in the hierarchy, depth first, named exactly `name`.
engine::Transform* FindByName(engine::Transform& transform, std::string_view name);
// Sets the local scale so that the world scale becomes `globalScale`.
void SetGlobalScale(engine::Transform& transform, const engine::Vector3& globalScale);

}  // namespace z_TransformExtension
