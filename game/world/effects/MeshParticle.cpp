/*
 * Fits the particle systems of a burst to a piece by rewriting their shape and start colour in
 * place. ParticleManager calls ShapeTo after spawning a burst, and SetColor after that for
 * repainting. Box and mesh are alternative shape types, so the later call wins.
 */
#include "game/world/effects/MeshParticle.hpp"

#include "game/world/effects/ParticleDestructionView.hpp"

void MeshParticle::SetParticlePositionRotation(const engine::Vector3& position,
                                               const engine::Vector3& rotation,
                                               const engine::Vector3& scale) {
    for (const auto& system : _particleSystems) {
        // A system whose shape is disabled keeps its settings; this call does not enable it.
        if (!system || !system->shape().enabled) continue;
        auto& shape = system->shape();
        shape.shapeType = engine::ParticleSystemShapeType::Box;
        shape.position = position;
        shape.rotation = rotation;
        shape.scale = scale;
    }
}

void MeshParticle::ShapeTo(const ParticleDestructionView& view, const engine::Quaternion& spawnRotation) {
    SetParticlePositionRotation(view.position, spawnRotation * view.offsetRotation, view.scale);
}

void MeshParticle::SetColor(const engine::Color& colour) {
    for (const auto& system : _particleSystems) {
        if (!system) continue;
        engine::MinMaxGradient& start = system->main().startColor;
        // Both alphas are read before the assignment because `start` refers to the gradient being
        // replaced. With alphas 0.2 and 0.8, pure red gives a range from (1, 0, 0, 0.2) to (1, 0,
        // 0, 0.8); the alpha of `colour` is ignored.
        const float lowAlpha = start.colorMin.a;
        const float highAlpha = start.colorMax.a;
        start = engine::MinMaxGradient(engine::Color{colour.r, colour.g, colour.b, lowAlpha},
                                       engine::Color{colour.r, colour.g, colour.b, highAlpha});
    }
}

void MeshParticle::SetParticleMesh(std::shared_ptr<engine::Mesh> mesh) {
    for (const auto& system : _particleSystems) {
        if (!system) continue;
        system->shape().shapeType = engine::ParticleSystemShapeType::Mesh;
        // All the systems share the one mesh.
        system->shape().mesh = mesh;
    }
}
