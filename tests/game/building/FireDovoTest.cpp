/*
 * Checks the life of a fire on a building piece: lighting, growth over time, spreading, burning
 * down what stands on the piece, putting it out, and restoring it from a save.
 * ParticleManager::SpawnFire starts a fire and adds a record to world().dovoFires, and both hold
 * the same model. Most tests then either step the app to let time pass or call the fire's methods
 * directly, and compare the burning ids or the active pieces. The last test runs two peers and
 * checks that they lose the same piece.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/building/FireDovoTemplate.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/core/GameManager.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "tests/game/building/BuildingRoom.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::FireDovo;

// Used by both fixtures. The template has to be set before the first SpawnFire, which builds its
// fires from it.
ParticleManager& AddFireEffects() {
    auto& effects = engine::SceneObject::Create("Effects").AddComponent<ParticleManager>();
    effects.fireDovoTemplate = content::kFireDovoTemplate;
    return effects;
}

class FireDovoTest : public BuildingTestWorld {
protected:
    FireDovoTest() : effects_(AddFireEffects()) {
        engine::SceneObject::Create("GameManager")
            .AddComponent<Torvane::GameManager>()
            .ChangeState(Torvane::GameState::InGame);
        floor_ = &Built(BuildItemId::Floor, engine::Vector3{0.0f, 1.0f, 0.0f});
    }

    // SpawnFire returns null for a piece that already burns. Throwing ends the test at once, as
    // there is no fire to return a reference to.
    FireDovo& Ignite(BasePoolingBuilding& piece) {
        FireDovo* fire = effects_.SpawnFire(piece);
        if (!fire) throw std::runtime_error("no fire");
        return *fire;
    }
    // Thirty steps make one second, and the cast drops any fraction of a step: 39.5 seconds are
    // 1185 steps.
    void StepSeconds(float seconds) { app().Step(static_cast<int>(seconds * 30.0f)); }
    // The ids of the pieces with a fire record, in record order.
    std::vector<int32_t> Burning() {
        std::vector<int32_t> ids;
        for (const BSIFireDovo& fire : *world().dovoFires) ids.push_back(fire.idBuilding);
        return ids;
    }
    // A piece built on the floor (its child), at the local place.
    BasePoolingBuilding& OnFloor(BuildItemId type, const engine::Vector3& local = engine::Vector3{0.0f}) {
        return Built(type, local, &floor_->transform());
    }

    ParticleManager& effects_;
    // Set in the constructor body, after the game has entered the InGame state.
    BasePoolingBuilding* floor_ = nullptr;
};

TEST_F(FireDovoTest, ALoneFireGrowsEveryFortySecondsAndASmallOneNeitherSpreadsNorBurnsDown) {
    BasePoolingBuilding& neighbour = Built(BuildItemId::Floor, engine::Vector3{2.0f, 1.0f, 0.0f});
    BasePoolingBuilding& table = OnFloor(BuildItemId::Table);
    FireDovo& fire = Ignite(*floor_);
    EXPECT_EQ(fire.transform().position(), floor_->transform().position());
    ASSERT_EQ(Burning(), std::vector<int32_t>{floor_->id});
    EXPECT_TRUE(fire._smallFire->activeSelf());

    // Half a second short of the forty, so the stage must not have changed yet; the later step of
    // one second brings the total to 40.5.
    StepSeconds(39.5f);
    EXPECT_EQ(fire.currentModel->stageFire, FireDovoStage::Small);
    EXPECT_EQ(Burning(), std::vector<int32_t>{floor_->id}) << "a small fire never spreads";
    EXPECT_TRUE(table.gameObject().activeSelf()) << "a small fire burns nothing down";
    EXPECT_TRUE(neighbour.gameObject().activeSelf());

    StepSeconds(1.0f);
    EXPECT_EQ(fire.currentModel->stageFire, FireDovoStage::Medium);
    EXPECT_FLOAT_EQ(fire.currentModel->hp, 100.0f);
    EXPECT_TRUE(fire._mediumFire->activeSelf());
    EXPECT_FALSE(fire._smallFire->activeSelf());
    // Both sides are pointers to one model, so growth shows in the record without being copied
    // there.
    EXPECT_EQ((*world().dovoFires)[0].currentModel, fire.currentModel) << "the record shares the model";
}

TEST_F(FireDovoTest, FatOnAMediumFireMakesItBigAndLightsTheNeighbouringFloorsAndTheCeilingsAbove) {
    BasePoolingBuilding& east = Built(BuildItemId::Floor, engine::Vector3{2.0f, 1.0f, 0.0f});
    BasePoolingBuilding& west = Built(BuildItemId::FloorLog, engine::Vector3{-2.0f, 1.0f, 0.0f});
    BasePoolingBuilding& far = Built(BuildItemId::Floor, engine::Vector3{6.0f, 1.0f, 0.0f});
    BasePoolingBuilding& wall = OnFloor(BuildItemId::Wall, engine::Vector3{0.0f, 0.1f, -1.0f});
    // The ceiling hangs on the wall, which stands on the burning floor. It catches fire although
    // the wall between them does not.
    BasePoolingBuilding& ceil =
        Built(BuildItemId::Ceil, engine::Vector3{0.0f, 2.6f, -1.0f}, &wall.transform());
    FireDovo& fire = Ignite(*floor_);
    // Moves the fire from small to medium without waiting forty seconds, so that the fat has one
    // stage left to add.
    fire.NextStage();

    fire.TakeDamage(AbstractDamagable::DamageType::CupFat, nullptr, {}, {});
    EXPECT_EQ(fire.currentModel->stageFire, FireDovoStage::Big);
    EXPECT_FALSE(fire.Extinguish());
    std::vector<int32_t> burning = Burning();
    // Only the set of burning pieces matters here, not the order in which the fire reached them.
    std::sort(burning.begin(), burning.end());
    std::vector<int32_t> expected{floor_->id, east.id, west.id, ceil.id};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(burning, expected) << "the far floor " << far.id << " and the wall stay unlit";
}

TEST_F(FireDovoTest, ASecondSpreadOntoABurningPieceStartsNoSecondFire) {
    BasePoolingBuilding& east = Built(BuildItemId::Floor, engine::Vector3{2.0f, 1.0f, 0.0f});
    FireDovo& fire = Ignite(*floor_);
    // Called directly, so the spread does not depend on the fire's stage or on elapsed time. The
    // second call finds the east floor already burning and must add no record.
    fire.SplitFire(false, false);
    fire.SplitFire(false, false);
    EXPECT_EQ(effects_.SpawnFire(east), nullptr);
    EXPECT_EQ(Burning(), (std::vector<int32_t>{floor_->id, east.id}));
}

TEST_F(FireDovoTest, RemovingABurningPiecePutsItsFireOutAndDropsItsRecord) {
    BasePoolingBuilding& east = Built(BuildItemId::Floor, engine::Vector3{2.0f, 1.0f, 0.0f});
    FireDovo& fire = Ignite(*floor_);
    Ignite(east);
    // The fire on the removed floor ends with it, while the record of the east floor has to stay.
    Torvane::Building::RemoveWithStanding(*floor_, world(), false);
    EXPECT_FALSE(fire.active);
    EXPECT_FALSE(fire.gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(Burning(), std::vector<int32_t>{east.id});
}

TEST_F(FireDovoTest, ABurnDownTakesOnlyPiecesThatAreNotDeckOrWalls) {
    struct Case {
        std::string name;
        std::vector<BuildItemId> standing;
        bool burnsDown;
    };
    for (const Case& c : {Case{"walls only", {BuildItemId::Wall, BuildItemId::WallLogs}, false},
                          Case{"a table among walls", {BuildItemId::Wall, BuildItemId::Table}, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<BasePoolingBuilding*> standing;
        for (BuildItemId type : c.standing) standing.push_back(&OnFloor(type));
        FireDovo& fire = Ignite(*floor_);
        // Several seeds vary the pick, so a wall wrongly counted as a candidate has more than one
        // chance to be chosen. With one table, the first burn-down uses up the only candidate.
        for (int32_t seed = 1; seed <= 5; ++seed) fire.DestroyInFireObject(seed);
        for (BasePoolingBuilding* piece : standing)
            EXPECT_EQ(piece->gameObject().activeSelf(),
                      piece->buildItemId != BuildItemId::Table || !c.burnsDown);
        EXPECT_TRUE(floor_->gameObject().activeSelf());
        // Clears the remaining pieces so that the next case starts with a bare floor; pieces that
        // burnt down are already inactive and are skipped.
        for (BasePoolingBuilding* piece : standing)
            if (piece->gameObject().activeSelf())
                Torvane::Building::RemoveWithStanding(*piece, world(), false);
        // The floor must stop burning before the next case, otherwise Ignite would get null for it
        // and throw.
        fire.Die();
    }
}

TEST_F(FireDovoTest, AHitThatIsNotWaterOrFatStopsGrowthUntilWaterOrTheSprayEnds) {
    FireDovo& fire = Ignite(*floor_);
    StepSeconds(30.0f);
    fire.TakeDamage(AbstractDamagable::DamageType::Spear, nullptr, {}, {});
    EXPECT_TRUE(fire.Extinguish());
    // Without the stop the fire would have burnt for 60 seconds by now, well past the 40 it needs
    // to grow.
    StepSeconds(30.0f);
    EXPECT_EQ(fire.currentModel->stageFire, FireDovoStage::Small) << "no growth while stopped";

    fire.TakeDamage(AbstractDamagable::DamageType::Extinguisher, nullptr, {}, {});
    EXPECT_LT(fire.currentModel->hp, 100.0f);
    fire.SetExtinguish(false);  // the spray's ray hits nothing any more
    // The 30 seconds before the stop still count: 30 + 10.5 = 40.5 passes the limit. A timer
    // started again from zero would leave the fire small.
    StepSeconds(10.5f);
    EXPECT_EQ(fire.currentModel->stageFire, FireDovoStage::Medium) << "grows on from the time it had reached";

    fire.TakeDamage(AbstractDamagable::DamageType::Spear, nullptr, {}, {});
    // Water takes the fire one stage back from medium and also clears the stop that the spear has
    // just set.
    fire.TakeDamage(AbstractDamagable::DamageType::CupWater, nullptr, {}, {});
    EXPECT_EQ(fire.currentModel->stageFire, FireDovoStage::Small);
    EXPECT_FALSE(fire.Extinguish()) << "water clears the stop";
}

TEST_F(FireDovoTest, ALoadedWorldRestoresTheFiresOfExistingPiecesFromTheirModels) {
    auto model = std::make_shared<FireDovoModel>(FireDovoModel{FireDovoStage::Medium, 12.0f, 60.0f});
    world().dovoFires->push_back(BSIFireDovo{{}, floor_->id, {}, model});
    // No piece has the id 999, so loading must keep this record but give it no fire object.
    world().dovoFires->push_back(BSIFireDovo{{}, 999, {}, std::make_shared<FireDovoModel>()});
    saves_.LoadingFires();
    ASSERT_EQ(world().dovoFires->size(), 2u) << "a record without its piece stays";
    const BSIFireDovo& restored = (*world().dovoFires)[0];
    ASSERT_TRUE(restored.FireDovo);
    auto* fire = restored.FireDovo->GetComponent<FireDovo>();
    ASSERT_NE(fire, nullptr);
    // The fire takes over the saved model itself, not a new one with equal values, so record and
    // fire go on sharing it.
    EXPECT_EQ(fire->currentModel, model);
    EXPECT_TRUE(fire->_mediumFire->activeSelf());
    EXPECT_FALSE((*world().dovoFires)[1].FireDovo);
}

class FireDovoRoomTest : public BuildingRoom {};

TEST_F(FireDovoRoomTest, ABurnDownRemovesTheSamePieceOnBothPeers) {
    for (Peer* peer : {host_.get(), guest_.get()}) {
        // Called for its effect, with the result unused: it selects the peer, and has to come
        // before work that names none, such as AddFireEffects, Instance or FindObjectOfType.
        peer->app();
        AddFireEffects();
        // Both peers number their pieces from the same start, so equal pieces get equal ids and
        // the lists can be compared at the end.
        peer->world().floorLastId = 1;
        for (BuildItemId type : {BuildItemId::Table, BuildItemId::PirateFlag, BuildItemId::Bed}) {
            BasePoolingBuilding& piece = peer->Spawn(type, engine::Vector3{0.0f, 1.1f, 0.0f});
            piece.transform().SetParent(&peer->floor().transform(), true);
            piece.OnBuildHammer();
        }
    }
    host_->app();
    FireDovo* fire = ParticleManager::Instance()->SpawnFire(host_->floor());
    ASSERT_NE(fire, nullptr);
    // The burn-down needs the guest's fire to know which piece it sits on, so both peers are
    // stepped until baseBuilding is set there.
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        auto* copy = engine::FindObjectOfType<FireDovo>();
        return copy && copy->baseBuilding;
    })) << "the guest's fire learns its piece from the master";
    host_->app();
    // Called on the host alone; the guest has to reach the same pick through the messages
    // exchanged in the next steps.
    fire->DestroyInFireObject(7);
    StepBoth(5);
    std::vector<int32_t> hostLeft, guestLeft;
    // Walking the types in the same order on both sides makes the two id lists comparable element
    // by element.
    for (BuildItemId type : {BuildItemId::Table, BuildItemId::PirateFlag, BuildItemId::Bed}) {
        for (int32_t id : host_->IdsOf(type)) hostLeft.push_back(id);
        for (int32_t id : guest_->IdsOf(type)) guestLeft.push_back(id);
    }
    EXPECT_EQ(hostLeft.size(), 2u) << "one of the three burnt down";
    EXPECT_EQ(hostLeft, guestLeft);
}

}  // namespace
}  // namespace building_test
