#pragma once

#include <nlohmann/ordered_map.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/tasks/Task.hpp"
#include "game/utils/assets/z_AssetLink.hpp"
#include "game/utils/assets/z_ScriptableSingleton.hpp"

// The project's assets under readable ids, so code asks for an asset by its type and a short key.
// The full id is the type's name without namespace, then "_" and the asset id unless that is
// empty. Every lookup but IsAssetExists throws std::out_of_range for an id the registry lacks.
class z_AssetRegistry : public z_ScriptableSingleton<z_AssetRegistry> {
public:
    using Links = nlohmann::ordered_map<std::string, std::shared_ptr<z_AssetLink>>;

    // The built-in data asset that holds the registry.
    static constexpr const char* kResourceName = "z_AssetRegistry";

    // The registry resource, loaded on first use and kept; null when there is none.
    static z_AssetRegistry* Instance();

    static std::string GetFullId(std::string_view typeName, std::string_view assetId);
    template <class T>
    static std::string GetFullId(std::string_view assetId) {
        return GetFullId(type_name::Short<T>(), assetId);
    }
    // The item's run-time type and its asset id.
    static std::string GetFullId(const i_AssetRegistryItem& item);

    template <class T>
    T* GetSync(std::string_view assetId) {
        return GetByFullId<T>(GetFullId<T>(assetId));
    }
    template <class T, engine::NamedEnum E>
    T* GetSync(E value) {
        return GetSync<T>(engine::EnumName(value));
    }
    template <class T>
    T* GetSync(const i_AssetRegistryItem& item) {
        return GetSync<T>(item.GetAssetId());
    }
    template <class T>
    engine::Task<T*> GetAsync(std::string_view assetId) {
        return LinkById(GetFullId<T>(assetId)).loader().template GetAsync<T>();
    }
    template <class T>
    T* GetByFullId(const std::string& fullAssetId) {
        return AssetAs<T>(GetByFullIdAs(fullAssetId, z_AssetType::Of<T>()));
    }
    template <class T>
    T* GetByGuid(const std::string& guid) {
        return AssetAs<T>(GetByGuidAs(guid, z_AssetType::Of<T>()));
    }
    engine::Object* GetByFullIdAs(const std::string& fullAssetId, const z_AssetType& type) {
        return LinkById(fullAssetId).loader().GetSyncAs(type);
    }
    engine::Object* GetByGuidAs(const std::string& guid, const z_AssetType& type) {
        return Link(guidToAssetLinks, guid).loader().GetSyncAs(type);
    }
    // Every asset whose full id begins with T's full id of the prefix, in the table's order; links
    // that load as none are left out.
    template <class T>
    std::vector<T*> GetAll(std::string_view assetIdPrefix) {
        std::vector<T*> all;
        for (const std::string& fullId : FullIdsStartingWith(GetFullId<T>(assetIdPrefix)))
            if (T* asset = GetByFullId<T>(fullId)) all.push_back(asset);
        return all;
    }
    template <class T>
    bool IsAssetExists(std::string_view assetId) const {
        return idToAssetLinks.count(GetFullId<T>(assetId)) > 0;
    }
    template <class T>
    bool IsAssetLoaded(std::string_view assetId) {
        return LinkById(GetFullId<T>(assetId)).loader().IsLoaded();
    }

    // Adds a link under its full id, and under its identifier when it is a catalog asset.
    void Add(std::shared_ptr<z_AssetLink> link);

    Links idToAssetLinks;
    Links guidToAssetLinks;

private:
    static z_AssetLink& Link(const Links& links, const std::string& key);
    z_AssetLink& LinkById(const std::string& fullId) const { return Link(idToAssetLinks, fullId); }
    std::vector<std::string> FullIdsStartingWith(const std::string& prefix) const;
};
