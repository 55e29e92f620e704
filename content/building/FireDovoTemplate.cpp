/*
 * Describes how a raft fire is built and makes it known to the template registry, the object pool
 * and the effects service. All three use the same name, kFireDovoTemplate, so a change to it
 * reaches them together.
 */
#include "content/building/FireDovoTemplate.hpp"

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace content {

namespace {

const engine::Vector3 kTriggerSize{2.0f, 1.5f, 2.0f};  // a floor's top, up to a player's chest
// Half the box's height, so the trigger stands on the root's origin and spans y = 0 to 1.5.
const engine::Vector3 kTriggerCenter{0.0f, 0.75f, 0.0f};

// Flames are created switched off, so a new fire shows none until one is turned on.
engine::Ref<engine::SceneObject> Flame(engine::SceneObject& root, const std::string& name) {
    engine::SceneObject& flame = engine::SceneObject::Create(name, &root.transform());
    flame.SetActive(false);
    return engine::Ref<engine::SceneObject>(flame);
}

void BuildFireDovo(engine::SceneObject& root) {
    root.SetLayer(engine::kIgnoreRaycastLayer);
    root.AddComponent<engine::NetworkView>();  // before the fire, which finds it when created
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetSize(kTriggerSize);
    trigger.SetCenter(kTriggerCenter);
    // Players have to walk into the fire's volume, which a solid box would prevent.
    trigger.SetIsTrigger(true);
    auto& fire = root.AddComponent<Torvane::Building::FireDovo>();
    fire._smallFire = Flame(root, "SmallFire");
    fire._mediumFire = Flame(root, "MediumFire");
    fire._bigFire = Flame(root, "BigFire");
}

}  // namespace

void RegisterFireDovo(engine::App& app) {
    app.templates().Register(kFireDovoTemplate, BuildFireDovo);
}

std::vector<engine::PoolItem> FireDovoPoolItems() {
    return {{kFireDovoTemplate, kFireDovoTemplate, 0}};
}

void SetUpFireDovo(ParticleManager& particles) {
    particles.fireDovoTemplate = kFireDovoTemplate;
}

}  // namespace content
