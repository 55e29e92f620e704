/*
 * Hands out copies of templates and takes them back for reuse. Spawn and SpawnTemplate find or
 * make a pool, then SpawnFrom takes an idle copy, places it, records it and activates it; Despawn
 * and DespawnAll remove the record and pass the instance to ReturnToPool. poolOfInstance_ decides
 * whether an instance is out: its entry is added before the spawn callbacks and erased before the
 * despawn callbacks, so callbacks may call back into the pool.
 */
#include "engine/pool/ObjectPool.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/pool/Poolable.hpp"

namespace engine {
namespace {

// Pool objects in the order they awoke; Instance takes the last one still alive.
struct PoolRegistry {
    std::vector<Ref<ObjectPool>> pools;
};

// Every Poolable component of the instance and of its descendants, inactive ones included.
template <class Notify>
void NotifyPoolables(SceneObject& instance, Notify notify) {
    for (Poolable* poolable : instance.GetComponentsInChildren<Poolable>(true)) {
        // Poolable is not itself a Component, so this casts across to the object's other base; it
        // gives null for a Poolable that is no component.
        auto* component = dynamic_cast<Component*>(poolable);
        // Caught per component, so a throwing callback neither keeps the others from being told
        // nor cuts the spawn or despawn short.
        try {
            notify(*poolable);
        } catch (const std::exception& error) {
            LogException(error, component);
        }
    }
}

template <class T>
void DropDead(std::vector<Ref<T>>& objects) {
    std::erase_if(objects, [](const Ref<T>& o) { return !o; });
}

}  // namespace

ObjectPool* ObjectPool::Instance() {
    auto& pools = AppStatic<PoolRegistry>::Get().pools;
    DropDead(pools);
    return pools.empty() ? nullptr : pools.back().get();
}

void ObjectPool::Awake() {
    AppStatic<PoolRegistry>::Get().pools.push_back(Ref<ObjectPool>(this));
}

void ObjectPool::Initialize() {
    if (ready_) return;
    for (const PoolItem& item : items_) {
        if (FindPool(item.name)) {
            LogError("Object pool: the pool '" + item.name + "' is declared twice; the first one is kept",
                     this);
            continue;
        }
        MakePool(item);
    }
    // Set even when some pools could not be made; those have logged their errors, and later calls
    // do not try again.
    ready_ = true;
}

ObjectPool::Pool* ObjectPool::FindPool(std::string_view poolName) {
    for (Pool& pool : pools_)
        if (pool.item.name == poolName) return &pool;
    return nullptr;
}

ObjectPool::Pool* ObjectPool::MakePool(const PoolItem& item) {
    // Checked before anything is added, so a failed call leaves no empty pool behind for FindPool
    // to return.
    if (!App::Current().templates().Has(item.templateName)) {
        LogError("Object pool: the pool '" + item.name + "' names the template '" + item.templateName +
                     "', which does not exist",
                 this);
        return nullptr;
    }
    Pool& pool = pools_.emplace_back();
    pool.item = item;
    pool.container = Ref<Transform>(SceneObject::Create(item.name, &transform()).transform());
    for (int32_t i = 0; i < item.initialSize; ++i)
        if (SceneObject* copy = MakeIdleCopy(pool)) pool.idle.push_back(Ref<SceneObject>(copy));
    return &pool;
}

// Looks first at pools already made, then at declared items not made yet, and last makes an
// undeclared pool named after the template, with no initial copies.
ObjectPool::Pool* ObjectPool::PoolForTemplate(std::string_view templateName) {
    for (Pool& pool : pools_)
        if (pool.item.templateName == templateName) return &pool;
    for (const PoolItem& item : items_)
        if (item.templateName == templateName && !FindPool(item.name)) return MakePool(item);
    const std::string name(templateName);
    // The first loop found no pool for this template, so one with this name must copy a different
    // one.
    if (FindPool(name)) {
        LogError("Object pool: a pool named '" + name + "' already holds another template", this);
        return nullptr;
    }
    return MakePool(PoolItem{name, name, 0});
}

// A copy made inside a construction scope and deactivated before the scope closes runs no
// moments until it is first spawned.
SceneObject* ObjectPool::MakeIdleCopy(Pool& pool) {
    // The container may have been destroyed since the pool was made; spawning then gives null once
    // the idle copies run out.
    if (!pool.container) return nullptr;
    Lifecycle::ConstructionScope scope;
    SceneObject* copy = App::Current().templates().Instantiate(pool.item.templateName, pool.container.get());
    if (copy) copy->SetActive(false);
    return copy;
}

// Dead references go first, so the back of the list is a live object. The copy returned last is
// reused first, and an empty stock grows by one.
SceneObject* ObjectPool::TakeIdle(Pool& pool) {
    DropDead(pool.idle);
    if (pool.idle.empty()) return MakeIdleCopy(pool);
    SceneObject* instance = pool.idle.back().get();
    pool.idle.pop_back();
    return instance;
}

SceneObject* ObjectPool::Spawn(std::string_view poolName, const SpawnPlacement& placement) {
    Pool* pool = FindPool(poolName);
    if (!pool) {
        const auto declared = std::find_if(items_.begin(), items_.end(),
                                           [&](const PoolItem& item) { return item.name == poolName; });
        if (declared == items_.end()) {
            LogError("Object pool: no pool named '" + std::string(poolName) + "'", this);
            return nullptr;
        }
        // A declared pool is made on demand, so spawning works before Initialize. A null from a
        // missing template passes through SpawnFrom to the caller.
        pool = MakePool(*declared);
    }
    return SpawnFrom(pool, placement);
}

SceneObject* ObjectPool::SpawnTemplate(std::string_view templateName, const SpawnPlacement& placement) {
    return SpawnFrom(PoolForTemplate(templateName), placement);
}

SceneObject* ObjectPool::SpawnFrom(Pool* pool, const SpawnPlacement& placement) {
    if (!pool) return nullptr;
    SceneObject* instance = TakeIdle(*pool);
    if (!instance) return nullptr;
    Transform& t = instance->transform();
    // An explicit parent wins over underPool.
    if (placement.parent) {
        t.SetParent(placement.parent, false);
    } else if (!placement.underPool) {
        t.SetParent(nullptr, false);
        App::Current().scenes().MoveGameObjectToScene(*instance, App::Current().scenes().GetActiveScene());
    }
    // The pose is set after reparenting and before activation, so code that runs on activation
    // already finds the instance in place.
    if (placement.position) t.SetPosition(*placement.position);
    if (placement.rotation) t.SetRotation(*placement.rotation);

    DRIFTWOOD_ASSERT(!poolOfInstance_.contains(instance->GetInstanceID()), "an idle copy is not handed out");
    DropDead(pool->spawned);
    // Recorded before activation and OnSpawned, so that a component may despawn its own instance
    // from there.
    pool->spawned.push_back(Ref<SceneObject>(instance));
    poolOfInstance_[instance->GetInstanceID()] = pool;
    instance->SetActive(true);
    NotifyPoolables(*instance, [](Poolable& p) { p.OnSpawned(); });
    return instance;
}

void ObjectPool::Despawn(SceneObject& instance) {
    const auto it = poolOfInstance_.find(instance.GetInstanceID());
    if (it == poolOfInstance_.end() || instance.IsDestroyed()) {
        LogWarning("Object pool: '" + instance.name() + "' was not spawned by a pool", &instance);
        return;
    }
    Pool& pool = *it->second;
    // Erased before the callbacks run: a second Despawn of the same instance from OnDespawned then
    // ends in the warning instead of putting it into the idle list twice.
    poolOfInstance_.erase(it);
    std::erase_if(pool.spawned, [&](const Ref<SceneObject>& o) { return !o || o == &instance; });
    ReturnToPool(pool, instance);
}

void ObjectPool::DespawnAll() {
    // Takes back what was handed out when the call began; instances spawned meanwhile stay out, and
    // an instance despawned meanwhile is not taken back twice.
    std::vector<std::pair<Pool*, std::vector<Ref<SceneObject>>>> handedOut;
    // The lists are moved out first because callbacks may spawn: that can append to the lists, or
    // to pools_, whose iterators would become invalid while its elements' addresses hold.
    for (Pool& pool : pools_) handedOut.emplace_back(&pool, std::exchange(pool.spawned, {}));
    for (auto& [pool, spawned] : handedOut)
        for (const Ref<SceneObject>& instance : spawned)
            if (instance && poolOfInstance_.erase(instance->GetInstanceID()) > 0)
                ReturnToPool(*pool, *instance);
}

void ObjectPool::ReturnToPool(Pool& pool, SceneObject& instance) {
    DRIFTWOOD_ASSERT(!poolOfInstance_.contains(instance.GetInstanceID()),
                     "an instance is taken back once it is no longer listed as handed out");
    NotifyPoolables(instance, [](Poolable& p) { p.OnDespawned(); });
    // A callback may have destroyed the instance, which must then not be stocked.
    if (instance.IsDestroyed()) return;
    instance.SetActive(false);
    // With no container left to hold it, the instance is destroyed instead of stocked.
    if (!pool.container) {
        Destroy(instance);
        return;
    }
    instance.transform().SetParent(pool.container.get(), false);
    // Listed as idle only at the very end, so a callback that spawns from this pool cannot be
    // given the instance still being put away.
    pool.idle.push_back(Ref<SceneObject>(instance));
}

void ObjectPool::KeepAcrossSceneLoads() {
    DontDestroyOnLoad(gameObject());
}

void ObjectPool::HandOver() {
    // The whole tree is moved from its root, as the pool object may sit below another object.
    SceneObject& root = transform().root().gameObject();
    SceneManager& scenes = App::Current().scenes();
    scenes.MoveGameObjectToScene(root, scenes.GetActiveScene());
}

}  // namespace engine
