#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class SceneObject;
class Transform;

// One pool as content declares it: a name, the object template it copies and how many idle
// copies initialisation makes.
struct PoolItem {
    std::string name{};
    std::string templateName{};
    int32_t initialSize = 0;
};

// Where a spawned instance goes. Without a parent it stays under its pool's container, or, with
// underPool false, becomes a root object of the active scene.
struct SpawnPlacement {
    std::optional<Vector3> position{};
    std::optional<Quaternion> rotation{};
    Transform* parent = nullptr;
    bool underPool = true;
};

// The app's object pool: pools by name, each an idle stock of copies of one template under a
// container object of its own. Spawning activates an idle copy (or a new one) and tells its
// Poolable components; despawning tells them and puts the copy back, inactive, under its pool.
class ObjectPool : public Behaviour {
public:
    // The pool object of the current app (the most recently created one that still exists).
    static ObjectPool* Instance();

    const std::vector<PoolItem>& items() const { return items_; }
    void SetItems(std::vector<PoolItem> items) { items_ = std::move(items); }

    // Makes every listed pool with its initial copies; later calls do nothing.
    void Initialize();
    bool isReady() const { return ready_; }

    // Null, with a logged error, for a pool nobody declared or a template that does not exist.
    SceneObject* Spawn(std::string_view poolName, const SpawnPlacement& placement = {});
    // From the first pool of the template; a pool named after the template is made on first use.
    SceneObject* SpawnTemplate(std::string_view templateName, const SpawnPlacement& placement = {});

    // Puts a spawned instance back; an object no pool handed out is left alone, with a warning.
    void Despawn(SceneObject& instance);
    // Takes back every spawned instance of every pool.
    void DespawnAll();

    // The pool object survives single scene loads until it is handed over to the active scene.
    void KeepAcrossSceneLoads();
    void HandOver();

protected:
    void Awake() override;

private:
    struct Pool {
        PoolItem item;
        Ref<Transform> container;
        std::vector<Ref<SceneObject>> idle;
        std::vector<Ref<SceneObject>> spawned;
    };

    Pool* FindPool(std::string_view poolName);
    Pool* MakePool(const PoolItem& item);
    Pool* PoolForTemplate(std::string_view templateName);
    SceneObject* MakeIdleCopy(Pool& pool);
    SceneObject* TakeIdle(Pool& pool);
    SceneObject* SpawnFrom(Pool* pool, const SpawnPlacement& placement);
    void ReturnToPool(Pool& pool, SceneObject& instance);

    std::vector<PoolItem> items_;
    std::deque<Pool> pools_;  // stable addresses as pools are added
    // Instance id of every handed-out instance to its pool.
    std::unordered_map<int32_t, Pool*> poolOfInstance_;
    bool ready_ = false;
};

}  // namespace engine
