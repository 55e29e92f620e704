/*
 * Copies a building piece's destruction box onto a freshly instantiated particle object, which is
 * first placed at the piece's own position and rotation.
 */
#include "game/guided/devtools/TestDestruction.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/world/effects/MeshParticle.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"

MeshParticle* TestDestruction::Button_Destruct() {
    if (!building || !building->particleDestructionView) return nullptr;
    const ParticleDestructionView& view = *building->particleDestructionView;
    const engine::Transform& at = building->transform();
    engine::SceneObject* burst =
        engine::App::Current().templates().Instantiate(destructionTemplate, at.position(), at.rotation());
    // Null covers both a template that gave no object and an object without the particle
    // component.
    MeshParticle* particles = burst ? burst->GetComponent<MeshParticle>() : nullptr;
    if (!particles) return nullptr;
    const engine::Transform& box = view.transform();
    const engine::Vector3 scale = box.localScale();
    // The offset is in the box's own units, so it is scaled before the box's local position is
    // added: offset 1, scale 2 and local position 3 give 5 on that axis.
    particles->SetParticlePositionRotation(view.position * scale + box.localPosition(), view.offsetRotation,
                                           view.scale * scale);
    return particles;
}
