#pragma once

#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "game/utils/assets/z_AssetType.hpp"

// Turns an asset link into its asset and remembers the result. T is an engine object type: a
// component type for object templates, a data asset type for data assets. A result of another
// type than T is an InvalidCastError.
class i_AssetLinkLoader {
public:
    virtual ~i_AssetLinkLoader() = default;

    // Loads first, blocking until the load completes, when needed; null for no asset.
    template <class T>
    T* GetSync() {
        return AssetAs<T>(GetSyncAs(z_AssetType::Of<T>()));
    }
    template <class T>
    engine::Task<T*> GetAsync() {
        engine::Object* asset = co_await GetAsyncAs(z_AssetType::Of<T>());
        co_return AssetAs<T>(asset);
    }
    virtual bool IsLoaded() const = 0;

    virtual engine::Object* GetSyncAs(const z_AssetType& type) = 0;
    virtual engine::Task<engine::Object*> GetAsyncAs(const z_AssetType& type) = 0;
};
