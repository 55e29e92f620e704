/*
 * Writes the distance into the shared quality settings, where it outlasts this component.
 */
#include "game/world/scene/ShadowDistance.hpp"

#include "engine/render/QualitySettings.hpp"

void ShadowDistance::Awake() {
    engine::QualitySettings::current().shadowDistance = shadowDistance;
}
