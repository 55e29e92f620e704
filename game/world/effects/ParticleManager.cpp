/*
 * Spawns one-shot effects after checking the player's particle setting. Blood and lightning are
 * instantiated from templates and appear unless the setting is Off; the pooled effects need All.
 * Bursts for pieces go through SpawnShapedBurst, which takes an object from the pool and fits it
 * to the piece's view. Lightning alone is sent over the network here, and each receiver applies
 * its own setting before showing it.
 */
#include "game/world/effects/ParticleManager.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/effects/MeshParticle.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"

namespace {

// Turns an effect's forward axis along the surface normal, so that it points away from the surface
// hit.
engine::Quaternion Facing(const engine::Vector3& normal) {
    return engine::LookRotation(normal);
}

}  // namespace

void ParticleManager::Awake() {
    view_ = GetComponent<engine::NetworkView>();
    // The manager that wakes last stays: it destroys the objects of all others, inactive ones
    // included, and then stores itself as the instance.
    for (ParticleManager* other : engine::FindObjectsOfType<ParticleManager>(true))
        if (other != this) engine::Destroy(other->gameObject());
    singleton_detail::CachedInstanceSlot<ParticleManager>::Get().Store(this);
}

const engine::RpcTableBase& ParticleManager::rpcTable() const {
    // The name must match the string SpawnLightning passes to RPC. The Owner sender rule goes with
    // the IsMine check made there before sending. The table is built once, on the first call.
    static const auto table = engine::RpcTable<ParticleManager>().Add(
        "SpawnLightning", engine::RpcSender::Owner, &ParticleManager::RPC_SpawnLightning);
    return table;
}

ParticlesType ParticleManager::CurrentParticles() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    return settings ? settings->model().particles : ParticlesType::All;
}

engine::SceneObject* ParticleManager::SpawnPooled(const std::string& templateName,
                                                  const engine::Vector3& point,
                                                  const engine::Quaternion& rotation) {
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    // An unset template name simply means no effect, so callers must be ready for null.
    if (!pool || templateName.empty()) return nullptr;
    return pool->SpawnTemplate(templateName, {.position = point, .rotation = rotation});
}

engine::SceneObject* ParticleManager::SpawnShapedBurst(const std::string& templateName,
                                                       const engine::Vector3& point,
                                                       const engine::Quaternion& rotation,
                                                       const ParticleDestructionView* view) {
    // The setting is checked before the pool is touched, so a reduced setting takes no object from
    // it.
    if (CurrentParticles() != ParticlesType::All) return nullptr;
    engine::SceneObject* burst = SpawnPooled(templateName, point, rotation);
    // Without a view, or without a MeshParticle on the burst, the object is returned with the
    // shape it came with.
    if (burst && view)
        if (MeshParticle* shaper = burst->GetComponent<MeshParticle>()) shaper->ShapeTo(*view, rotation);
    return burst;
}

void ParticleManager::SpawnBlood(const engine::Vector3& point, const engine::Vector3& normal) {
    // Tested against Off, not All, so blood still shows at a reduced setting.
    if (CurrentParticles() == ParticlesType::Off || bloodTemplate.empty()) return;
    engine::App::Current().templates().Instantiate(bloodTemplate, point, Facing(normal));
}

void ParticleManager::SpawnSplashWater(const engine::Vector3& point) {
    if (CurrentParticles() != ParticlesType::All) return;
    // A turn of -90 degrees about x carries the z axis onto y, so the splash points straight up
    // whatever was hit.
    SpawnPooled(splashWater, point, engine::AngleAxis(-90.0f, engine::vec3::right));
}

void ParticleManager::SpawnLightning(const engine::Vector3& point) {
    if (CurrentParticles() == ParticlesType::Off) return;
    ShowLightning(point);
    // Others leaves out the sender, which has just shown its own bolt. Only the view's owner
    // sends, so a bolt spawned on several peers is not multiplied.
    if (LobbyController::InRoom() && view_ && view_->IsMine())
        view_->RPC("SpawnLightning", engine::RpcTarget::Others, point);
}

void ParticleManager::RPC_SpawnLightning(const engine::Vector3& point) {
    // Calls ShowLightning and not SpawnLightning, so that a received bolt is not sent on.
    if (CurrentParticles() != ParticlesType::Off) ShowLightning(point);
}

void ParticleManager::ShowLightning(const engine::Vector3& point) const {
    if (!lightningTemplate.empty())
        engine::App::Current().templates().Instantiate(lightningTemplate, point, engine::kIdentityRotation);
}

void ParticleManager::SpawnArrowWoodImpact(const engine::Vector3& point, const engine::Vector3& normal) {
    if (CurrentParticles() == ParticlesType::All) SpawnPooled(arrowImpactWood, point, Facing(normal));
}

void ParticleManager::SpawnArrowMetalImpact(const engine::Vector3& point, const engine::Vector3& normal) {
    if (CurrentParticles() == ParticlesType::All) SpawnPooled(arrowImpactMetal, point, Facing(normal));
}

void ParticleManager::SpawnPickAxeIronImpact(const engine::Vector3& point, const engine::Vector3& normal) {
    if (CurrentParticles() == ParticlesType::All) SpawnPooled(pickAxeIron, point, Facing(normal));
}

void ParticleManager::SpawnDestroyBuilding(const engine::Vector3& point, const engine::Quaternion& rotation,
                                           const ParticleDestructionView* view) {
    // The view is required here because its type selects the template; a Wood piece, for example,
    // uses destroyBuildingTemplateWood.
    if (view) SpawnShapedBurst(GetTemplateParticle(view->particleType), point, rotation, view);
}

void ParticleManager::SpawnBuildingEffect(const engine::Vector3& point, const engine::Quaternion& rotation,
                                          const ParticleDestructionView* view) {
    // The flag holds back build bursts only; repainting and destruction ignore it. Here the view
    // may be null, as the template is fixed.
    if (!doNotSpawnBuildingEffect()) SpawnShapedBurst(buildEffect, point, rotation, view);
}

void ParticleManager::SpawnBuildingEffect(const engine::Transform& transform,
                                          const ParticleDestructionView* view) {
    // Goes through the other overload so that the suppress flag applies here too.
    SpawnBuildingEffect(transform.position(), transform.rotation(), view);
}

void ParticleManager::SpawnRepaintingEffect(const engine::Vector3& point, const engine::Quaternion& rotation,
                                            const ParticleDestructionView* view,
                                            const engine::Color& colour) {
    if (!view) return;
    // The colour is set on each spawn, after shaping, because a pooled burst may still carry the
    // colour of an earlier use. A null burst, from a lower setting or an empty template, ends the
    // call quietly.
    if (engine::SceneObject* burst = SpawnShapedBurst(repaintingEffect, point, rotation, view))
        if (MeshParticle* shaper = burst->GetComponent<MeshParticle>()) shaper->SetColor(colour);
}

const std::string& ParticleManager::GetTemplateParticle(BuildingDestructionType type) const {
    switch (type) {
        case BuildingDestructionType::Stone:
            return destroyBuildingTemplateStone;
        case BuildingDestructionType::Wood:
            return destroyBuildingTemplateWood;
        // Dust and any value outside the enum land here, so the returned reference is always to a
        // member of this manager.
        default:
            return destroyBuildingTemplateDust;
    }
}
