#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/math/Quaternion.hpp"

class ParticleDestructionView;

// Shapes the particle systems of a burst template to the piece it is spawned for.
class MeshParticle : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;

    // Each system with an enabled shape emits from a box at `position`, turned by `rotation`
    // (Euler degrees), sized `scale`.
    void SetParticlePositionRotation(const engine::Vector3& position, const engine::Vector3& rotation,
                                     const engine::Vector3& scale);
    // The box of a piece's destruction view, its offset rotation turned by the spawn rotation.
    void ShapeTo(const ParticleDestructionView& view, const engine::Quaternion& spawnRotation);
    // Each system's start colour ranges between two colours with the given red, green and blue,
    // keeping the alphas of the old range's ends.
    void SetColor(const engine::Color& colour);
    // Each system's shape becomes the mesh.
    void SetParticleMesh(std::shared_ptr<engine::Mesh> mesh);
};
