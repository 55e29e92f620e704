/*
 * Runs island generation in one offline game and checks what each generator leaves behind. A test
 * builds a bare island or takes one from the catalogue, attaches generators with their places, and
 * calls Generate, which steps the app until the resource tally has been published. The fixture
 * counts publications through a static event, so a test that generates more than once must set the
 * count back to 0 first. Generated amounts are then checked twice, in the scene objects and in the
 * collector's totals.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/world/IslandCatalogue.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/items/ChristmasSockPickable.hpp"
#include "game/items/ChristmasTreePickable.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/IslandResourcePickable.hpp"
#include "game/items/KeyDoorPickable.hpp"
#include "game/items/MineralPickable.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/generation/AnimalGenerator.hpp"
#include "game/world/generation/ChristmasGenerator.hpp"
#include "game/world/generation/PlaceGenerators.hpp"
#include "game/world/generation/TreeGenerator.hpp"
#include "tests/support/TestApp.hpp"

namespace island_generation_test {
namespace {

using Size = IslandRouteListData::IslandSize;
using Type = IslandRouteListData::IslandType;
using Torvane::ItemType;
using Torvane::Island::IslandResourceCollector;

// These names serve as template name, catalogue key and asset reference alike, which is why one
// string is enough for a place to find its template.
constexpr const char* kDeer = "Stub/Deer";
constexpr const char* kStone = "Stub/Stone";
constexpr const char* kBrokenDownload = "Stub/Broken";  // listed, but the catalog lacks it
constexpr const char* kUnknown = "Stub/Unknown";        // not even listed

// One offline game with the asset chain, the island manager and a few stub templates.
class IslandGenerationTest : public testing_support::AppTest {
protected:
    IslandGenerationTest() {
        engine::SceneObject::Create("Items").AddComponent<Torvane::Database::DatabaseItem>();
        islands_ = engine::SceneObject::Create("Islands").AddComponent<IslandManager>();
        content::SetUpIslandManager(*islands_);
        preloader_ = engine::SceneObject::Create("Preloader").AddComponent<AssetsPreloader>();
        content::RegisterIslands(app());
        content::AddIslandAssets(*preloader_);
        preloader_->AddDownloaderService();
        Stub(kDeer, [](engine::SceneObject&) {});
        // The object is off while the pickable is added and filled in, so it is first switched on
        // with its item type and initOnCreate already set.
        Stub(kStone, [](engine::SceneObject& root) {
            root.SetActive(false);
            auto& rock = root.AddComponent<MineralPickable>();
            rock.resourceItemType = ItemType::Stone;
            rock.initOnCreate = true;
            root.SetActive(true);
        });
        // Added to the registry alone, without the template and catalogue entries that Stub makes,
        // so looking it up succeeds and loading it fails.
        DownloableEntity broken;
        broken.assetReference = broken.assetName = kBrokenDownload;
        preloader_->registry->entities.push_back(broken);
        IslandResourceCollector::GenerationCompleted().Subscribe(
            [this](IslandResourceCollector&) { ++publications_; });
    }

    // Makes a template loadable by name: the builder goes to the templates, an entry to the
    // catalogue and a record to the preloader's registry. A template lacking one of these would
    // not get through the whole asset chain.
    void Stub(const std::string& name, engine::TemplateRegistry::Builder builder) {
        app().templates().Register(name, std::move(builder));
        ContentCatalog::Current().Register(name, std::make_shared<GameTemplate>(name));
        DownloableEntity asset;
        asset.assetReference = asset.assetName = name;
        preloader_->registry->entities.push_back(asset);
    }

    // An island with a size but no generators, so a test decides exactly what is generated on it.
    IslandData& Root(Size size) {
        auto& island = engine::SceneObject::Create("Island").AddComponent<IslandData>();
        island.islandSize = size;
        return island;
    }

    // Runs the generation with the seed and steps until the tally is published.
    bool Generate(IslandData& island, int32_t seed = 7) {
        islands_->GenerateSeed = seed;
        island.StartRoutine(island.Init());
        // Stops at the first publication or after 200 frames. If publications_ were still 1 from
        // an earlier run, the loop would end before its first frame and the new island would be
        // read too early.
        for (int frame = 0; frame < 200 && publications_ == 0; ++frame) app().Step();
        // Exactly one publication is accepted, so a tally published twice by this point counts as
        // a failure.
        return publications_ == 1 && island._islandResourceCollector->IsPublished();
    }

    engine::Ref<IslandManager> islands_;
    engine::Ref<AssetsPreloader> preloader_;
    int publications_ = 0;
};

// One row of the deer table: the island's size, the places offered and the deer expected.
struct DeerCase {
    Size size;
    int spawners;
    int deer;
};

class DeerCountTest : public IslandGenerationTest, public testing::WithParamInterface<DeerCase> {};

// The expected number is the smaller of the size's own count and the places on offer: a Small
// island with 20 places gets 2 deer, and with a single place it gets 1.
TEST_P(DeerCountTest, TheIslandSizeLimitsTheDeerToItsCountOrToTheSpawners) {
    const DeerCase& tested = GetParam();
    IslandData& island = Root(tested.size);
    auto& deer = island.gameObject().AddComponent<Torvane::Island::DeerGenerator>();
    deer._assetReference = kDeer;
    for (int index = 0; index < tested.spawners; ++index) {
        engine::SceneObject& place = engine::SceneObject::Create("Deer_" + std::to_string(index));
        // Places stand 3 units apart, so comparing positions below tells whether each deer stands
        // at its own spawner and not at a neighbour's.
        place.transform().SetPosition({static_cast<float>(index) * 3.0f, 0.0f, 0.0f});
        deer.animalSpawners.emplace_back(place.AddComponent<Torvane::Island::IslandAnimalSpawner>());
    }
    island.FillGenerators();
    ASSERT_TRUE(Generate(island));
    // Publication speaks for the resource tally, so ten more frames pass before the spawners are
    // read.
    app().Step(10);
    int spawned = 0;
    for (const auto& spawner : deer.animalSpawners) {
        if (!spawner->spawned) continue;
        ++spawned;
        ASSERT_TRUE(spawner->animal);
        EXPECT_EQ(spawner->animal->transform().position(), spawner->transform().position());
    }
    EXPECT_EQ(spawned, tested.deer);
}

// With 20 places the size is the limit, giving 6, 4 and 2; the last row makes the places the limit
// instead.
INSTANTIATE_TEST_SUITE_P(Sizes, DeerCountTest,
                         testing::Values(DeerCase{Size::Large, 20, 6}, DeerCase{Size::Medium, 20, 4},
                                         DeerCase{Size::Small, 20, 2}, DeerCase{Size::Small, 1, 1}));

// A Small island takes two deer, so one of the three places stays unspawned and shows that
// respawning does not fill it.
TEST_F(IslandGenerationTest, RespawnMakesEachSpawnedAnimalAgainWhereItWasLastOnceItIsMade) {
    IslandData& island = Root(Size::Small);
    auto& deer = island.gameObject().AddComponent<Torvane::Island::DeerGenerator>();
    deer._assetReference = kDeer;
    for (int index = 0; index < 3; ++index)
        deer.animalSpawners.emplace_back(engine::SceneObject::Create("Deer_" + std::to_string(index))
                                             .AddComponent<Torvane::Island::IslandAnimalSpawner>());
    island.FillGenerators();
    ASSERT_TRUE(Generate(island));
    app().Step(10);
    // These references do not keep the animals alive: once an animal is destroyed its entry reads
    // as empty, which the check after the respawn relies on.
    std::vector<engine::Ref<engine::SceneObject>> before;
    // A point away from the spawners, so an animal made again at its spawner would be told apart
    // from one made where the old one last stood.
    const engine::Vector3 wandered{5.0f, 0.0f, -4.0f};
    for (const auto& spawner : deer.animalSpawners) {
        before.push_back(spawner->animal);
        if (spawner->animal) spawner->animal->transform().SetPosition(wandered);
    }
    app().Step();
    island.RespawnAnimals();
    app().Step(10);
    int respawned = 0;
    for (size_t index = 0; index < deer.animalSpawners.size(); ++index) {
        const auto& spawner = deer.animalSpawners[index];
        if (!spawner->spawned) {
            EXPECT_FALSE(spawner->animal) << "an unspawned place stays empty";
            continue;
        }
        ++respawned;
        EXPECT_FALSE(before[index]) << "the old animal is gone";
        ASSERT_TRUE(spawner->animal);
        EXPECT_EQ(spawner->animal->transform().position(), wandered);
    }
    EXPECT_EQ(respawned, 2);
}

// The houses have one and four socks. The first must show its only sock, the second two or three
// of the four, and one key in three is shown. The sock and key choices are random, so the checks
// run for several seeds.
TEST_F(IslandGenerationTest, ChristmasHousesShowTwoOrThreeSocksAndOneKeyIsShownWithItsParticles) {
    using Torvane::Island::ItemRandomReward;
    auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
    item->itemType = ItemType::Rope;
    ItemRandomReward twoRopes;
    twoRopes.item = item;
    // Equal bounds fix the amount at two ropes, which lets the total be worked out from the number
    // of socks shown.
    twoRopes.minCount = twoRopes.maxCount = 2;
    for (int32_t seed : {3, 11, 29, 57}) {
        SCOPED_TRACE(seed);
        IslandData& island = Root(Size::Medium);
        auto& christmas = island.gameObject().AddComponent<Torvane::Island::ChristmasGenerator>();
        for (int socks : {1, 4}) {
            Torvane::Island::ChristmasHouseContainer house;
            for (int index = 0; index < socks; ++index) {
                auto& sock = engine::SceneObject::Create("Sock").AddComponent<ChristmasSockPickable>();
                sock.InputItems = {twoRopes};
                house.christmasSockPickables.emplace_back(sock);
            }
            christmas.ChristmasHouseContainers.push_back(house);
        }
        for (int index = 0; index < 3; ++index) {
            christmas.keysChristmas.emplace_back(
                engine::SceneObject::Create("Key").AddComponent<KeyDoorPickable>());
            christmas.keyParticles.emplace_back(engine::SceneObject::Create("KeyParticle"));
        }
        auto& gift = engine::SceneObject::Create("Gift").AddComponent<ChristmasTreePickable>();
        gift.gift.spawnedItems = {twoRopes};
        christmas.ChristmasTreePickables.emplace_back(gift);
        // The previous seed's publication is forgotten here, as Generate waits for the count to
        // leave 0.
        publications_ = 0;
        ASSERT_TRUE(Generate(island, seed));

        std::vector<int> shown;
        for (const auto& house : christmas.ChristmasHouseContainers) {
            int active = 0;
            for (const auto& sock : house.christmasSockPickables)
                active += sock->gameObject().activeSelf() ? 1 : 0;
            shown.push_back(active);
        }
        EXPECT_EQ(shown[0], 1) << "a house with one sock shows it";
        EXPECT_TRUE(shown[1] == 2 || shown[1] == 3) << shown[1];
        int keys = 0;
        for (size_t index = 0; index < christmas.keysChristmas.size(); ++index) {
            const bool key = christmas.keysChristmas[index]->gameObject().activeSelf();
            // Keys and particles are paired by index, so a particle must be on exactly when its
            // key is.
            EXPECT_EQ(christmas.keyParticles[index]->activeSelf(), key);
            keys += key ? 1 : 0;
        }
        EXPECT_EQ(keys, 1);
        ASSERT_EQ(gift.slotModel->length(), 1);
        EXPECT_EQ(gift.slotModel->GetSlotModelAt(0)->quantity, 2);
        const auto ropes = island._islandResourceCollector->Find(ItemType::Rope);
        ASSERT_TRUE(ropes);
        // Hidden socks must not be counted. With one and three socks shown, the total is 2 * (1 +
        // 3) + 2 = 10 ropes, the last 2 being the present's.
        EXPECT_EQ(ropes->Total, 2 * (shown[0] + shown[1]) + 2) << "socks and the present";
        EXPECT_EQ(island._islandResourceCollector->Find(ItemType::KeyDoor1)->Total, 1) << "the shown key";
        engine::DestroyImmediate(island.gameObject());
        // The keys are objects of their own and do not go with the island. Two of the three are
        // switched off, so the search has to include inactive objects.
        for (auto* key : engine::FindObjectsOfType<KeyDoorPickable>(true))
            engine::DestroyImmediate(key->gameObject());
    }
}

// The number of trees with loot is the smaller of the trees and the limit: 30 trees with a limit
// of 25 give 25, and 10 trees give 10. A limit of 0 leaves every tree empty; it does not mean
// unlimited.
TEST_F(IslandGenerationTest, TreesGetLootUpToTheIslandsLimitAndTheOthersStayEmpty) {
    struct Case {
        int trees;
        int32_t limit;
        int withLoot;
    };
    for (const Case& c : {Case{30, 25, 25}, Case{10, 25, 10}, Case{4, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.trees) + " trees, limit " + std::to_string(c.limit));
        IslandData& island = Root(Size::Small);
        auto& generator = island.gameObject().AddComponent<Torvane::Island::TreeGenerator>();
        generator.limitTreePerIsland = c.limit;
        for (int index = 0; index < c.trees; ++index) {
            auto& tree = engine::SceneObject::Create("Tree").AddComponent<IslandResourcePickable>();
            tree.resourceItemType = ItemType::Planks;
            generator.trees.emplace_back(tree);
        }
        island.FillGenerators();
        publications_ = 0;
        ASSERT_TRUE(Generate(island));
        int withLoot = 0;
        // A tree without loot still has a slot model, so it is the quantity that tells the two
        // kinds apart.
        for (const auto& tree : generator.trees) withLoot += tree->slotModel->IsQuantityItemZero() ? 0 : 1;
        EXPECT_EQ(withLoot, c.withLoot);
        const auto planks = island._islandResourceCollector->Find(ItemType::Planks);
        // An item that was never counted may have no entry at all, which is read as 0. The total
        // equals the number of trees with loot because each of them holds a single plank.
        EXPECT_EQ(planks ? planks->Total : 0, c.withLoot);
        // The trees are separate objects, so they are removed one by one before the next case
        // builds its own.
        for (const auto& tree : generator.trees) engine::DestroyImmediate(tree->gameObject());
        engine::DestroyImmediate(island.gameObject());
    }
}

// One island type and the rocks expected on it; a kind left out of the map is expected not to
// occur.
struct RockCase {
    Type type;
    std::map<ItemType, int> rocks;
};

class IslandRocksTest : public IslandGenerationTest, public testing::WithParamInterface<RockCase> {};

// Uses the catalogue's real templates, so it checks the content's rock places together with the
// generators that fill them.
TEST_P(IslandRocksTest, TheIslandsRocksFollowItsSizeAndTheTallyCountsWhatWasMade) {
    const RockCase& tested = GetParam();
    engine::SceneObject* root = app().templates().Instantiate(content::IslandTemplateName(tested.type));
    ASSERT_NE(root, nullptr);
    IslandData& island = *root->GetComponent<IslandData>();
    ASSERT_TRUE(Generate(island));
    std::map<ItemType, int> rocks;
    for (MineralPickable* rock : engine::FindObjectsOfType<MineralPickable>())
        ++rocks[rock->resourceItemType];
    // Comparing whole maps also catches a kind of rock that should not be there, not just a wrong
    // number.
    EXPECT_EQ(rocks, tested.rocks);
    for (const auto& [item, count] : tested.rocks) {
        const auto counted = island._islandResourceCollector->Find(item);
        ASSERT_TRUE(counted) << engine::EnumName(item);
        // The tally counts items and not rocks, and one rock may give several, so the number of
        // rocks is only a lower bound.
        EXPECT_GE(counted->Total, count) << "each rock gives at least one";
        EXPECT_EQ(counted->Current, 0);
    }
    // Coal and stone appear in each row, so only the other three kinds can be absent. Island1
    // lacks all three, Island4 lacks sulfur and Island7 lacks none.
    for (ItemType absent : {ItemType::Copper, ItemType::Ore, ItemType::Sulfur}) {
        if (!tested.rocks.count(absent)) {
            EXPECT_FALSE(island._islandResourceCollector->Find(absent)) << engine::EnumName(absent);
        }
    }
}

// The rows add up to 5, 15 and 25 rocks.
INSTANTIATE_TEST_SUITE_P(Sizes, IslandRocksTest,
                         testing::Values(RockCase{Type::Island1, {{ItemType::Coal, 3}, {ItemType::Stone, 2}}},
                                         RockCase{Type::Island4,
                                                  {{ItemType::Coal, 4},
                                                   {ItemType::Copper, 3},
                                                   {ItemType::Ore, 4},
                                                   {ItemType::Stone, 4}}},
                                         RockCase{Type::Island7,
                                                  {{ItemType::Coal, 6},
                                                   {ItemType::Copper, 4},
                                                   {ItemType::Ore, 8},
                                                   {ItemType::Stone, 5},
                                                   {ItemType::Sulfur, 2}}}));

class FailedPlaceTest : public IslandGenerationTest, public testing::WithParamInterface<const char*> {};

// A good place stands beside the failing one, so the test shows that the failure neither blocks
// the neighbour nor holds back the publication.
TEST_P(FailedPlaceTest, APlaceWhoseTemplateNeverArrivesStaysEmptyAndTheTallyStillPublishes) {
    IslandData& island = Root(Size::Large);
    auto& stones = island.gameObject().AddComponent<Torvane::Island::Minerals::StoneGenerator>();
    for (const char* reference : {kStone, GetParam()}) {
        engine::SceneObject& object = engine::SceneObject::Create(std::string("Place ") + reference);
        auto& place = object.AddComponent<Torvane::Island::IslandResourceItemSpawn>();
        // The place gets a single reference, so there is no other template it could fall back on.
        place._assetReferences = {reference};
        stones.spawners.emplace_back(place);
    }
    island.FillGenerators();
    ASSERT_TRUE(Generate(island));
    // The failed place must be taken off the pending count like a filled one; if it stayed there,
    // the tally would go on waiting for it.
    EXPECT_EQ(island._islandResourceCollector->PendingCount(), 0);
    EXPECT_EQ(engine::FindObjectsOfType<MineralPickable>().size(), 1u);
    ASSERT_EQ(island._islandResourceCollector->Items().size(), 1u);
    EXPECT_EQ(island._islandResourceCollector->Find(ItemType::Stone)->Total, 1);
    // Five further frames give a late answer from the failed place the chance to publish again,
    // which must not happen.
    app().Step(5);
    EXPECT_EQ(publications_, 1) << "published once";
}

// The two references fail at different stages: the first is listed but cannot be loaded, and the
// second is not found in the list.
INSTANTIATE_TEST_SUITE_P(Failures, FailedPlaceTest, testing::Values(kBrokenDownload, kUnknown));

}  // namespace
}  // namespace island_generation_test
