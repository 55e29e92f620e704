/*
 * Checks the island content against the types and sizes that the game's enums declare, so an enum
 * value added without its content fails here. The first test reads the manager's tables, and the
 * second builds each island from its template and probes it with rays. Both loop over the enum
 * entries rather than over the tables, which is how a type with no entry is noticed.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/world/IslandCatalogue.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/support/TestApp.hpp"

namespace island_catalogue_test {
namespace {

using Size = IslandRouteListData::IslandSize;
using Type = IslandRouteListData::IslandType;

class IslandCatalogueTest : public testing_support::AppTest {
protected:
    IslandCatalogueTest() {
        content::RegisterIslands(app());
        islands_ = engine::SceneObject::Create("Islands").AddComponent<IslandManager>();
        content::SetUpIslandManager(*islands_);
    }
    engine::Ref<IslandManager> islands_;
};

TEST_F(IslandCatalogueTest, EveryTypeHasOneEntryAndOneReferenceAndEverySizeTwoTypes) {
    // The map starts a size at 0 when it is first touched, so a size that no type uses reads 0
    // below and fails the minimum of 2.
    std::map<Size, int> typesOfSize;
    for (const auto& entry : engine::EnumEntries<Type>()) {
        SCOPED_TRACE(std::string(entry.name));
        const z_IslandInfo* info = islands_->GetIslandInfo(entry.value);
        ASSERT_NE(info, nullptr);
        ++typesOfSize[info->size];
        const IslandReference* reference = islands_->GetAssetReferenceIsland(entry.value);
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(ContentCatalog::Current().Has(reference->sceneReference));
        EXPECT_FALSE(reference->bundleName.empty());
        EXPECT_EQ(reference->assetName, content::IslandTemplateName(entry.value));
    }
    // Each type was found in the loop above, so equal counts leave no room for a duplicate or a
    // surplus entry.
    EXPECT_EQ(islands_->islandInfos.size(), engine::EnumEntries<Type>().size());
    for (const auto& entry : engine::EnumEntries<Size>())
        EXPECT_GE(typesOfSize[entry.value], 2) << entry.name;
    EXPECT_FALSE(islands_->treasureChestContent.tierOneReward.empty());
    EXPECT_FALSE(islands_->treasureChestContentChristmas.tierThirdReward.empty());
}

TEST_F(IslandCatalogueTest, EachTemplateHasItsRootSpawnersAboveWalkableLandAndTheKayakInTheWater) {
    for (const auto& entry : engine::EnumEntries<Type>()) {
        SCOPED_TRACE(std::string(entry.name));
        engine::SceneObject* root = app().templates().Instantiate(content::IslandTemplateName(entry.value));
        ASSERT_NE(root, nullptr);
        IslandData* island = root->GetComponent<IslandData>();
        ASSERT_NE(island, nullptr);
        EXPECT_EQ(island->islandType, entry.value);
        EXPECT_EQ(island->islandSize, islands_->GetIslandInfo(entry.value)->size);
        ASSERT_TRUE(island->kayakSpawner && island->playerSpawner);
        EXPECT_EQ(island->playerSpawner.get(), root->transform().Find(IslandData::kPlayerSpawnerPath));
        EXPECT_NE(root->transform().Find("Beach"), nullptr);
        // Comparing the two conditions checks both directions: the Christmas island must have snow
        // and the other types must not.
        EXPECT_EQ(root->transform().Find("Snow") != nullptr, entry.value == Type::ChristmasIsland1);
        app().Step();

        engine::RaycastHit ground;
        // The ray reaches 5 units down, so a spawner placed higher than that above the ground
        // fails as well as one with nothing below it.
        ASSERT_TRUE(
            engine::Physics::Raycast(island->playerSpawner->position(), {0.0f, -1.0f, 0.0f}, ground, 5.0f));
        // The first thing hit has to be terrain, so a prop standing under the spawner would fail
        // the test.
        EXPECT_NE(dynamic_cast<engine::TerrainCollider*>(ground.collider.get()), nullptr);
        EXPECT_GT(ground.point.y, 0.0f) << "the player lands on dry land";
        const engine::Vector3 kayak = island->kayakSpawner->position();
        EXPECT_NEAR(kayak.y, 0.0f, 1e-4f) << "on the sea's surface";
        engine::RaycastHit seaFloor;
        // The ray starts one unit above the kayak, at about y = 1, and ends near y = -19. Its
        // first hit must lie below -1, so an object at the surface fails just as shallow ground
        // does.
        ASSERT_TRUE(engine::Physics::Raycast(kayak + engine::Vector3{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f},
                                             seaFloor, 20.0f));
        EXPECT_LT(seaFloor.point.y, -1.0f) << "the kayak floats in deep enough water";
        // Removed at once, so that the rays cast for the next type cannot hit this island.
        engine::DestroyImmediate(*root);
    }
}

}  // namespace
}  // namespace island_catalogue_test
