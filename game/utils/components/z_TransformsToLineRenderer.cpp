/*
 * Gathers the current positions of the listed transforms and hands them to the line in one call.
 */
#include "game/utils/components/z_TransformsToLineRenderer.hpp"

void z_TransformsToLineRenderer::Update() {
    // With no line set, or after it was destroyed, the update does nothing.
    if (!lineRenderer) return;
    std::vector<engine::Vector3> positions;
    positions.reserve(transforms.size());
    for (const engine::Ref<engine::Transform>& transform : transforms)
        positions.push_back(transform->position());
    lineRenderer->SetPositions(positions);
}
