/*
 * Shared ground for the asset tests: small component and data types, an app fixture with two
 * templates, and helpers that build links and install a registry. The fixture's constructor sets
 * up templates and scripted catalogs before a derived fixture's constructor or test body runs, so
 * those may use them at once. Tests then steer what is delivered through the catalogs pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/assets/i_AssetCatalogs.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/assets/z_AssetRegistryItem.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"
#include "game/utils/assets/z_ScriptedAssetCatalogs.hpp"
#include "game/utils/assets/z_TemplatePrototypes.hpp"
#include "tests/support/TestApp.hpp"

namespace asset_test {

class Crate : public engine::Behaviour {};
class BigCrate : public Crate {};
class CrateLid : public engine::Behaviour {};
class Hinge : public engine::Behaviour {};

class Tuning : public engine::Object {
public:
    Tuning() : engine::Object("Tuning") {}
    int value = 0;
};
class OtherTuning : public engine::Object {};

// An app with the templates "Crate" (a Crate and a registry item keyed "red") and "Lid", and
// scripted catalogs.
class AssetTest : public testing_support::AppTest {
protected:
    AssetTest() {
        app().templates().Register("Crate", [](engine::SceneObject& root) {
            root.AddComponent<Crate>();
            root.AddComponent<z_AssetRegistryItem>().SetKey("red");
        });
        app().templates().Register("Lid", [](engine::SceneObject& root) { root.AddComponent<CrateLid>(); });
        auto scripted = std::make_unique<z_ScriptedAssetCatalogs>();
        // Taken before ownership moves to the global holder. The pointer is borrowed and stays
        // valid only while this instance remains installed there.
        catalogs = scripted.get();
        z_AssetCatalogs::Set(std::move(scripted));
    }

    static engine::SceneObject& Prototype(const std::string& templateName) {
        // The name must be that of a registered template, because the result is dereferenced
        // directly.
        return *z_TemplatePrototypes::Current().Get(templateName);
    }

    // Registers a registry resource whose links `fill` adds.
    template <class Fill>
    void UseRegistry(Fill fill) {
        // The registry is built when the factory runs, not here. The factory keeps its own copy of
        // fill, but anything fill captures by reference must still be alive then.
        z_BuiltInAssets::Current().Register(z_AssetRegistry::kResourceName, [fill] {
            auto registry = std::make_unique<z_AssetRegistry>();
            fill(*registry);
            return registry;
        });
    }

    static std::shared_ptr<z_AssetLink> InMemoryLink(std::string fullId, engine::Object* asset) {
        auto link = std::make_shared<z_AssetLink>();
        link->fullId = std::move(fullId);
        // The catalog flag stays false, so the link answers with this object directly. The caller
        // keeps it alive.
        link->asset = asset;
        return link;
    }
    static std::shared_ptr<z_AssetLink> CatalogLink(std::string fullId, std::string guid, bool isDataAsset) {
        auto link = std::make_shared<z_AssetLink>();
        link->fullId = std::move(fullId);
        // The identifier must match one given to the catalogs with Set, since that is where the
        // asset comes from.
        link->guid = std::move(guid);
        link->isCatalogAsset = true;
        link->isDataAsset = isDataAsset;
        return link;
    }

    z_ScriptedAssetCatalogs* catalogs = nullptr;
};

}  // namespace asset_test
