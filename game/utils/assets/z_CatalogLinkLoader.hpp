#pragma once

#include <memory>

#include "game/utils/assets/i_AssetCatalogs.hpp"
#include "game/utils/assets/i_AssetLinkLoader.hpp"

// The common part of the loaders of catalog assets. The first request starts one load and every
// request made while it runs waits for that same load. A load that delivers an object is kept for
// good; a load that delivered nothing or failed is forgotten, so the next request starts anew.
class z_CatalogLinkLoader : public i_AssetLinkLoader {
public:
    explicit z_CatalogLinkLoader(std::string guid) : assetReference{std::move(guid)} {}

    bool IsLoaded() const override { return loaded_; }
    bool loaded() const { return loaded_; }
    bool loading() const { return loading_; }

    engine::Object* GetSyncAs(const z_AssetType& type) override;
    engine::Task<engine::Object*> GetAsyncAs(const z_AssetType& type) override;

    const z_CatalogAssetReference assetReference;

protected:
    virtual std::shared_ptr<z_CatalogLoad> StartLoad() = 0;
    // The result a delivered object gives for a request of `type`.
    virtual engine::Object* Form(engine::Object& delivered, const z_AssetType& type) const = 0;

private:
    std::shared_ptr<z_CatalogLoad> StartOrJoin();
    engine::Object* Complete(const std::shared_ptr<z_CatalogLoad>& load, const z_AssetType& type);
    void Forget();

    bool loaded_ = false;
    bool loading_ = false;
    std::shared_ptr<z_CatalogLoad> handler_;
    engine::Ref<engine::Object> result_;
};

// An object template from the catalogs: the result is the component of the asked type on it.
class z_CatalogAssetLinkLoader : public z_CatalogLinkLoader {
public:
    using z_CatalogLinkLoader::z_CatalogLinkLoader;

protected:
    std::shared_ptr<z_CatalogLoad> StartLoad() override;
    engine::Object* Form(engine::Object& delivered, const z_AssetType& type) const override;
};

// A data asset from the catalogs: the result is the asset when it has the asked type, else none.
class z_CatalogDataAssetLinkLoader : public z_CatalogLinkLoader {
public:
    using z_CatalogLinkLoader::z_CatalogLinkLoader;

protected:
    std::shared_ptr<z_CatalogLoad> StartLoad() override;
    engine::Object* Form(engine::Object& delivered, const z_AssetType& type) const override;
};
