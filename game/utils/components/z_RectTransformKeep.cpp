/*
 * Writes the stored world position and rotation back to the transform, overriding what moved it in
 * between.
 */
#include "game/utils/components/z_RectTransformKeep.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

void z_RectTransformKeep::Keep() {
    transform().SetPosition(position);
    transform().SetEulerAngles(rotation);
}

void z_RectTransformKeep::OnValidate() {
    engine::ui::RectTransform& rect = engine::ui::RectOf(*this);
    // Changing anchors, pivot or anchored position can move the object, so Keep has to come last
    // for the stored world position to hold.
    rect.SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
    rect.SetPivot(engine::Vector2(0.0f));
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
    Keep();
}
