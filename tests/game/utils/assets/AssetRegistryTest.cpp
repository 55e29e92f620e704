/*
 * Tests three ways of finding shared objects: the asset registry, keyed by full ids built from a
 * type name and an asset id; data asset singletons, found in that registry under their type name;
 * and registries of live objects, kept in sets by type. Asset lookups need a registry resource,
 * which a test installs with UseRegistry before it first asks for the instance. The sets of live
 * objects need no resource and are filled by registering objects or enabling components.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Enum.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/assets/z_BaseRegistryItem.hpp"
#include "game/utils/assets/z_Registry.hpp"
#include "game/utils/assets/z_ScriptableSingleton.hpp"
#include "tests/game/utils/assets/AssetTestTypes.hpp"

namespace asset_test {

#define ASSET_TEST_COLOURS(X) X(Red, 0) X(Blue, 1)
DRIFTWOOD_ENUM(CrateColour, int32_t, ASSET_TEST_COLOURS)
#undef ASSET_TEST_COLOURS

class Settings : public z_ScriptableSingleton<Settings> {};

namespace {

class AssetRegistryTest : public AssetTest {};

TEST_F(AssetRegistryTest, FullIdsAreTheTypeNameAndTheAssetId) {
    // With an empty id the separator is dropped as well, leaving the bare type name that data
    // asset singletons are looked up by.
    EXPECT_EQ(z_AssetRegistry::GetFullId<Crate>(""), "Crate");
    EXPECT_EQ(z_AssetRegistry::GetFullId<Crate>("red"), "Crate_red");
    EXPECT_EQ(z_AssetRegistry::GetFullId(*Prototype("Crate").GetComponent<z_AssetRegistryItem>()),
              "z_AssetRegistryItem_red");
    EXPECT_EQ(z_AssetRegistry::GetFullId(Settings()), "Settings");
}

TEST_F(AssetRegistryTest, LooksUpByIdEnumerationValueItemAndGuid) {
    UseRegistry([](z_AssetRegistry& registry) {
        // The id is spelled with a capital so that the enumeration value Red, looked up by its
        // name, leads to "Crate_Red".
        registry.Add(InMemoryLink("Crate_Red", Prototype("Crate").GetComponent<Crate>()));
        registry.Add(CatalogLink("Crate_blue", "blue-guid", false));
    });
    // Blue delivers the same template as red, so every successful lookup below can be compared
    // with one pointer.
    catalogs->Set("blue-guid", [] { return &Prototype("Crate"); });
    z_AssetRegistry& registry = *z_AssetRegistry::Instance();
    Crate* red = Prototype("Crate").GetComponent<Crate>();

    EXPECT_EQ(registry.GetSync<Crate>("Red"), red);
    EXPECT_EQ(registry.GetSync<Crate>(CrateColour::Red), red);
    EXPECT_EQ(registry.GetByFullId<Crate>("Crate_Red"), red);
    EXPECT_EQ(registry.GetByGuid<Crate>("blue-guid"), red);
    EXPECT_TRUE(registry.IsAssetExists<Crate>("blue"));
    EXPECT_FALSE(registry.IsAssetExists<Crate>("green"));
    // True only because the lookup by identifier above has already loaded blue; moving this line
    // before it would change the answer.
    EXPECT_TRUE(registry.IsAssetLoaded<Crate>("blue"));
    // Asking whether an unlisted asset exists gives false, but getting it or asking for its load
    // state throws.
    EXPECT_THROW(registry.GetSync<Crate>("green"), std::out_of_range);
    EXPECT_THROW(registry.IsAssetLoaded<Crate>("green"), std::out_of_range);
    EXPECT_THROW(registry.GetByGuid<Crate>("green-guid"), std::out_of_range);
}

TEST_F(AssetRegistryTest, GetAllTakesEveryFullIdWithThePrefixAndSkipsNone) {
    UseRegistry([](z_AssetRegistry& registry) {
        registry.Add(InMemoryLink("Crate_red", Prototype("Crate").GetComponent<Crate>()));
        registry.Add(CatalogLink("CrateLid", "lid-guid", false));
        // This id matches the prefix, but its template has no Crate, so it resolves to none and is
        // left out of the result.
        registry.Add(CatalogLink("Crate_empty", "empty-guid", false));
        registry.Add(InMemoryLink("Barrel", Prototype("Crate").GetComponent<Crate>()));
    });
    catalogs->Set("lid-guid", [] { return &Prototype("Crate"); });
    catalogs->Set("empty-guid", [] { return &Prototype("Lid"); });

    // An empty id gives the prefix "Crate", which also matches "CrateLid". Of the four links
    // Barrel does not match and the empty one is skipped, leaving two.
    const std::vector<Crate*> all = z_AssetRegistry::Instance()->GetAll<Crate>("");
    EXPECT_EQ(all, (std::vector<Crate*>{Prototype("Crate").GetComponent<Crate>(),
                                        Prototype("Crate").GetComponent<Crate>()}));
    // The prefix is now "Crate_r", which only "Crate_red" starts with.
    EXPECT_EQ(z_AssetRegistry::Instance()->GetAll<Crate>("r").size(), 1u);
}

TEST_F(AssetRegistryTest, WithoutARegistryResourceTheDataAssetSingletonsAnswerNone) {
    EXPECT_EQ(z_AssetRegistry::Instance(), nullptr);
    EXPECT_EQ(Settings::Instance(), nullptr);
}

TEST_F(AssetRegistryTest, ADataAssetSingletonIsTheAssetUnderItsBareTypeName) {
    // The registry link only points at this local object, which therefore has to outlive the
    // lookups below.
    Settings settings;
    UseRegistry(
        [&settings](z_AssetRegistry& registry) { registry.Add(InMemoryLink("Settings", &settings)); });
    EXPECT_EQ(Settings::Instance(), &settings);
    EXPECT_EQ(z_AssetRegistry::Instance(), z_AssetRegistry::Instance());
}

class Piece : public engine::Object {};
// Derives from Piece to show that a registered Roof does not appear among the items of its base
// type.
class Roof : public Piece {};

TEST_F(AssetRegistryTest, TheObjectRegistryKeepsOneSetPerExactType) {
    z_Registry& registry = *z_Registry::Instance();
    Roof a, b;
    Piece base;
    // A type never registered answers nullopt, whereas one whose items have all been removed
    // answers an empty list, as the last check shows.
    EXPECT_EQ(registry.GetItems<Piece>(), std::nullopt);
    registry.Register(a);
    registry.Register(b);
    // The second registration of the same object adds nothing, so the set stays at a and b.
    registry.Register(a);
    registry.Register(base);

    EXPECT_EQ(registry.GetItems<Roof>(), (std::vector<Roof*>{&a, &b}));
    EXPECT_EQ(registry.GetItems<Piece>(), (std::vector<Piece*>{&base}));

    registry.UnRegister(base);
    // Removing an object that is no longer registered has no effect.
    registry.UnRegister(base);
    EXPECT_EQ(registry.GetItems<Piece>(), std::vector<Piece*>{});
}

class Speedable : public z_BaseRegistryItem<Speedable> {};

TEST_F(AssetRegistryTest, AComponentRegistryItemIsInItsSetOnceWhileEnabled) {
    auto& item = engine::SceneObject::Create("Item").AddComponent<Speedable>();
    // Disabling takes the item out and enabling puts it back, so a size of 1 shows that switching
    // leaves no duplicate.
    item.SetEnabled(false);
    EXPECT_TRUE(Speedable::registry().empty());
    item.SetEnabled(true);
    EXPECT_EQ(Speedable::registry().size(), 1u);
    EXPECT_TRUE(Speedable::registry().contains(&item));
}

}  // namespace
}  // namespace asset_test
