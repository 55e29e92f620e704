/*
 * Copies a transform's parent and local values into a record, writes such a record back, and
 * prints it for reading. A transform at the root is recorded with a null Parent.
 */
#include "game/player/body/TransformLocalView.hpp"

#include <sstream>

#include "engine/core/SceneObject.hpp"

TransformLocalView TransformLocalView::From(const engine::Transform& transform) {
    return {transform.parent(), transform.localPosition(), transform.localRotation(), transform.localScale()};
}

void TransformLocalView::ApplyTo(engine::Transform& transform) const {
    // The parent goes first because the three values below are relative to it.
    transform.SetParent(Parent.get(), false);
    transform.SetLocalPosition(Position);
    transform.SetLocalRotation(Rotation);
    transform.SetLocalScale(Scale);
}

std::string TransformLocalView::ToString() const {
    std::ostringstream text;
    // Rotation prints x, y, z, w although its initialiser puts w first, so the default rotation
    // reads (0, 0, 0, 1).
    text << "Parent: " << (Parent ? Parent->gameObject().name() : std::string()) << " [(" << Position.x
         << ", " << Position.y << ", " << Position.z << "), (" << Rotation.x << ", " << Rotation.y << ", "
         << Rotation.z << ", " << Rotation.w << "), (" << Scale.x << ", " << Scale.y << ", " << Scale.z
         << ")]";
    return text.str();
}
