/*
 * Generates the same type of island on two peers and compares the results. Resources are placed by
 * each peer from its own seed, so equal seeds must give equal places without the copies being
 * sent. Animals are made by the master and reach the guest over the network. A peer has to be
 * prepared before its island starts, and results may be read only after its collector has
 * published.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/world/IslandCatalogue.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"
#include "game/world/generation/IslandResourceItemSpawn.hpp"
#include "tests/game/world/IslandsRoom.hpp"

namespace islands_test {
namespace {

using Type = IslandRouteListData::IslandType;

// A stand-in for the island animals, made over the network by the room's master.
class StubAnimal : public engine::Behaviour {};

// Each peer's island of one type, generated from the peer's seed.
class IslandGenerationRoomTest : public IslandsRoomTest {
protected:
    void Prepare(Peer& peer) {
        peer.app();
        content::RegisterIslands(peer.app());
        auto& preloader = engine::SceneObject::Create("Preloader").AddComponent<AssetsPreloader>();
        content::AddIslandAssets(preloader);
        // An animal is entered under one name in three places: the templates, the content
        // catalogue and the preloader's registry. Its template carries a network view, which lets
        // the master's copy appear on the guest.
        for (const char* animal : {"Caban", "Deer"}) {
            peer.app().templates().Register(animal, [](engine::SceneObject& root) {
                root.AddComponent<engine::NetworkView>();
                root.AddComponent<StubAnimal>();
            });
            ContentCatalog::Current().Register(animal, std::make_shared<GameTemplate>(animal));
            DownloableEntity asset;
            asset.assetReference = asset.assetName = animal;
            preloader.registry->entities.push_back(asset);
        }
        preloader.AddDownloaderService();
    }

    // The seed is set before the routine starts. Generation runs on over later frames, so the
    // returned island is not filled yet and callers wait for Published.
    IslandData& Start(Peer& peer, Type type, int32_t seed) {
        peer.islands().GenerateSeed = seed;
        IslandData& island = *peer.app()
                                  .templates()
                                  .Instantiate(content::IslandTemplateName(type))
                                  ->GetComponent<IslandData>();
        island.StartRoutine(island.Init());
        return island;
    }

    static bool Published(Peer& peer, const IslandData& island) {
        peer.app();
        // The collector may not exist yet when the first frames are polled, so it is tested before
        // it is asked.
        return island._islandResourceCollector && island._islandResourceCollector->IsPublished();
    }

    // Every place that holds a copy, with the copy's template: "place=template".
    static std::vector<std::string> Filled(Peer& peer, IslandData& island) {
        peer.app();
        std::vector<std::string> filled;
        // Inactive places are searched too. An empty place adds no entry, so the list shows which
        // places were filled as well as with what.
        for (auto* place : island.GetComponentsInChildren<Torvane::Island::IslandResourceItemSpawn>(true))
            for (engine::Transform* child : place->transform().children())
                filled.push_back(place->gameObject().name() + "=" + child->gameObject().name());
        return filled;
    }

    static std::vector<std::string> AnimalPlaces(Peer& peer) {
        peer.app();
        std::vector<std::string> places;
        for (StubAnimal* animal : engine::FindObjectsOfType<StubAnimal>()) {
            const engine::Vector3 at = animal->transform().position();
            // Rounding to whole units hides small differences between the peers' positions: x =
            // 12.4 and z = -3.6 become "12,-4".
            places.push_back(std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.z)));
        }
        // The search need not return the animals in the same order on both peers, so the lists are
        // sorted before they are compared.
        std::sort(places.begin(), places.end());
        return places;
    }
};

TEST_F(IslandGenerationRoomTest, TwoPeersWithOneSeedFillTheSamePlacesAndSeeTheMastersAnimals) {
    Meet(2);
    for (auto& peer : peers_) Prepare(*peer);
    IslandData& host = Start(peer(0), Type::Island7, 1234);
    IslandData& guest = Start(peer(1), Type::Island7, 1234);
    ASSERT_TRUE(StepUntil([&] { return Published(peer(0), host) && Published(peer(1), guest); }, 400));
    const std::vector<std::string> filled = Filled(peer(0), host);
    EXPECT_FALSE(filled.empty());
    EXPECT_EQ(Filled(peer(1), guest), filled);

    // The wait above covers the resource tallies; the extra second gives the networked animals
    // time to reach the guest.
    StepSeconds(1.0f);
    const std::vector<std::string> animals = AnimalPlaces(peer(0));
    EXPECT_EQ(animals.size(), 3u + 6u) << "three boars and six deer on a Large island";
    EXPECT_EQ(AnimalPlaces(peer(1)), animals) << "the guest sees the master's animals and makes none";
}

// Repeats the setup of the test above with unequal seeds. It shows that the seed really drives the
// placing, since a generator that ignored it would pass the equality test too.
TEST_F(IslandGenerationRoomTest, AnotherSeedFillsOtherPlaces) {
    Meet(2);
    for (auto& peer : peers_) Prepare(*peer);
    IslandData& host = Start(peer(0), Type::Island7, 1234);
    IslandData& guest = Start(peer(1), Type::Island7, 4321);
    ASSERT_TRUE(StepUntil([&] { return Published(peer(0), host) && Published(peer(1), guest); }, 400));
    EXPECT_NE(Filled(peer(1), guest), Filled(peer(0), host));
}

}  // namespace
}  // namespace islands_test
