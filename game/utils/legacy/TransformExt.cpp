/*
 * Sets single local Euler angles, empties a UI container and finds the player above an object in
 * the hierarchy. The three rotation setters share SetLocalEulerAxis and differ only in the axis
 * index.
 */
#include "game/utils/legacy/TransformExt.hpp"

#include "game/player/Player.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"

namespace Torvane::Utils::Extension::TransformExt {
namespace {

void SetLocalEulerAxis(engine::Transform& transform, int axis, float angle) {
    // The setter takes all three angles, so the other two are read first and written back as
    // reported.
    engine::Vector3 angles = transform.localEulerAngles();
    angles[axis] = angle;
    transform.SetLocalEulerAngles(angles);
}

}  // namespace

void SetXLocalRotation(engine::Transform& transform, float angle) {
    SetLocalEulerAxis(transform, 0, angle);
}
void SetYLocalRotation(engine::Transform& transform, float angle) {
    SetLocalEulerAxis(transform, 1, angle);
}
void SetZLocalRotation(engine::Transform& transform, float angle) {
    SetLocalEulerAxis(transform, 2, angle);
}

engine::ui::RectTransform& Clear(engine::ui::RectTransform& transform, bool immediate) {
    z_TransformExtension::RemoveChildren(transform.transform(), immediate);
    // Handing the same object back lets a caller continue with it in one expression.
    return transform;
}

Player* GetPlayerOwner(const engine::Transform& transform) {
    // The search starts at the parent, so a Player on the object itself does not count as its
    // owner. An object without a parent has none.
    const engine::Transform* parent = transform.parent();
    return parent ? GetClosestParentComponent<Player>(*parent) : nullptr;
}

}  // namespace Torvane::Utils::Extension::TransformExt
