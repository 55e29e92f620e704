/*
 * Spawns asset instances through one pool per name and sends them back to the pool they came from.
 * SpawnAs gets or builds the pool, takes an instance and records its object id in itemsToPool;
 * Release looks that id up, so it needs no name or type from the caller.
 */
#include "game/utils/assets/z_AssetRegistryPoolManager.hpp"

#include <stdexcept>

#include "engine/core/Log.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"

void z_AssetRegistryPoolManager::Awake() {
    z_Singleton::Awake();
    z_TransformExtension::Reset(transform());
    itemsToPool.reserve(5000);
    pools.reserve(200);
}

z_AssetRegistryPool* z_AssetRegistryPoolManager::FindPool(const std::string& name) const {
    const auto it = pools.find(name);
    return it == pools.end() ? nullptr : it->second.get();
}

z_AssetRegistryPool& z_AssetRegistryPoolManager::PoolFor(const std::string& name, bool byGuid,
                                                         const z_AssetType& type) {
    // The registry is needed only to build a name's pool; later spawns of that name are served
    // without it.
    if (z_AssetRegistryPool* pool = FindPool(name)) return *pool;
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    if (!registry) throw std::runtime_error("There is no asset registry to spawn '" + name + "' from");
    engine::Object* found = byGuid ? registry->GetByGuidAs(name, type) : registry->GetByFullIdAs(name, type);
    auto* templateComponent = dynamic_cast<engine::Component*>(found);
    if (!templateComponent)
        throw std::invalid_argument("The asset '" + name + "' has no component " +
                                    type_name::Demangle(type.type.name()));
    auto pool = std::make_unique<z_AssetRegistryPool>(name, *templateComponent, 1, 1000);
    pool->Init(transform());
    // Stored only after Init, so a throw on the way leaves no half-made pool in the map. The
    // unique_ptr keeps the pool's address fixed when the map rehashes, which the raw pointers in
    // itemsToPool depend on.
    return *pools.emplace(name, std::move(pool)).first->second;
}

engine::Component* z_AssetRegistryPoolManager::SpawnAs(const std::string& name, bool byGuid,
                                                       const z_AssetType& type, bool show) {
    z_AssetRegistryPool& pool = PoolFor(name, byGuid, type);
    engine::Component* instance = pool.GetNextAs(type, show);
    if (instance) itemsToPool[instance->gameObject().GetInstanceID()] = &pool;
    return instance;
}

void z_AssetRegistryPoolManager::Place(engine::Component& instance, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, bool show) {
    instance.transform().SetPositionAndRotation(position, rotation);
    // Activation comes last, so code that runs on enabling finds the instance in its final place.
    if (show) instance.gameObject().SetActive(true);
}

void z_AssetRegistryPoolManager::Release(engine::Component* component) {
    if (!engine::IsAlive(component)) return;
    engine::SceneObject& object = component->gameObject();
    if (const auto it = itemsToPool.find(object.GetInstanceID()); it != itemsToPool.end()) {
        it->second->Release(object);
        return;
    }
    engine::LogWarning("Your trying to return object to pool " + object.name() + ", but it's not from pool");
    engine::Destroy(object);
}
