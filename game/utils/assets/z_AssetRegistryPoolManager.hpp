#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/assets/z_AssetRegistryPool.hpp"
#include "game/utils/assets/z_PoolSettings.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// Pools of the asset registry's object templates, one per template, made on first use; it
// remembers which pool each spawned instance came from. T is the template's component type; a
// key the registry lacks throws std::out_of_range, a template without a T std::invalid_argument,
// and neither stores a pool.
class z_AssetRegistryPoolManager : public z_Singleton<z_AssetRegistryPoolManager> {
public:
    template <class T>
    T* Spawn(std::string_view assetKey, bool show = true) {
        return static_cast<T*>(
            SpawnAs(z_AssetRegistry::GetFullId<T>(assetKey), false, z_AssetType::Of<T>(), show));
    }
    template <class T, engine::NamedEnum E>
    T* Spawn(E value, bool show = true) {
        return Spawn<T>(engine::EnumName(value), show);
    }
    // Placed before it is shown.
    template <class T>
    T* Spawn(const engine::Vector3& position, const engine::Quaternion& rotation, std::string_view assetName,
             bool show = true) {
        T* instance = Spawn<T>(assetName, false);
        Place(*instance, position, rotation, show);
        return instance;
    }
    template <class T>
    T* SpawnByGuid(const std::string& guid, bool show = true) {
        return static_cast<T*>(SpawnAs(guid, true, z_AssetType::Of<T>(), show));
    }

    // Back to its pool; nothing for a missing component; an object no spawn handed out is
    // destroyed, with a warning.
    void Release(engine::Component* component);

    // The pool of that name (a full id or a catalog identifier); null before its first spawn.
    z_AssetRegistryPool* FindPool(const std::string& name) const;

    engine::Ref<z_PoolSettings> defaultPoolSettings;
    std::vector<engine::Ref<z_PoolSettings>> poolSettings;

protected:
    void Awake() override;

private:
    engine::Component* SpawnAs(const std::string& name, bool byGuid, const z_AssetType& type, bool show);
    z_AssetRegistryPool& PoolFor(const std::string& name, bool byGuid, const z_AssetType& type);
    static void Place(engine::Component& instance, const engine::Vector3& position,
                      const engine::Quaternion& rotation, bool show);

    std::unordered_map<int32_t, z_AssetRegistryPool*> itemsToPool;  // instance object id to pool
    std::unordered_map<std::string, std::unique_ptr<z_AssetRegistryPool>> pools;
};
