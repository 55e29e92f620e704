#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"

// A reference to an asset by its catalog identifier, with the object once found.
struct z_WeakReference {
    std::string guid;
    engine::Ref<engine::Object> cachedValue;
};

// Settings for automatic growth and unloading of asset pools, carried as data; the pools do not
// apply them.
class z_PoolSettings : public engine::Object {
public:
    z_PoolSettings() : engine::Object("z_PoolSettings") {}

    std::vector<z_WeakReference> assetsToApply;
    int32_t initializeSize = 0;
    int32_t maxSize = -1;
    bool automaticInstantiate = true;
    // If count of free instances less than this number - new instance will be created
    int32_t automaticInstantiateLimit = 1;
    // Unload free instances if count more than that
    int32_t unloadExtraInstancesLimit = 5;
    // Unload free instances If this time has passed since the last instance creation
    float unloadExtraInstancesDelay = 5.0f;
    // Source can be unload from memory if no instances on scenes and cache
    bool unloadSourceFromMemory = true;
    // if no instances on scenes and cache. Wait this delay before starting unload source from memory.
    float unloadSourceFromMemoryDelay = 5.0f;
};
