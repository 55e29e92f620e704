// Arenas in a booted game in a PvP room: spawn spots, item spawners, the spawn-object menu's
// limits and the arena record of the scene's PvP objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "content/pvp/PvPContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/ui/InputField.hpp"
#include "game/items/PvPItemPickable.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "game/pvp/arena/PvPArenas.hpp"
#include "game/pvp/arena/PvPFlagBase.hpp"
#include "game/pvp/arena/PvPItemSpawner.hpp"
#include "game/pvp/arena/PvPSpawnObjectMenuWindow.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"
#include "game/saveload/PvPSavingData.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/nav/ItemTypeDropdown.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::PvPMatchRig;

// GoogleTest makes a new fixture for each test, so each one joins a match of its own before its
// body runs.
class ArenaTest : public ::testing::Test {
protected:
    void SetUp() override { match_.Join(); }

    // Needs the joined match, since the point comes from the running app's templates. It is set up
    // for the team before it is returned, and tests compare its transform with what the arena
    // hands out.
    PvPSpawnPoint& Point(int32_t team, const engine::Vector3& at) {
        engine::SceneObject* made = engine::App::Current().templates().Instantiate(
            content::kPvPSpawnPointTemplate, at, engine::kIdentityRotation);
        PvPSpawnPoint& point = *made->GetComponent<PvPSpawnPoint>();
        point.Init(team, true);
        return point;
    }
    PvPSpawnObjectMenuWindow& Menu() { return *PvPSpawnObjectMenuWindow::Instance(); }
    // Only writes the texts, as typing would; whether they are acceptable shows when a spawn
    // button is pressed.
    void Fill(const std::string& quantity, const std::string& cooldown, const std::string& team) {
        Menu().QuantityInputField->SetText(quantity);
        Menu().CooldownInputField->SetText(cooldown);
        Menu().TeamIdInputField->SetText(team);
    }

    PvPMatchRig match_;
};

TEST_F(ArenaTest, TeamMembersShareTheTeamsPointsByTurnsAndATeamWithoutPointsTakesAnyPoint) {
    PvPArena& arena = engine::SceneObject::Create("PvPArena").AddComponent<PvPArena>();
    // Asked before any point exists, the arena must answer with null, so callers have to be ready
    // for that.
    EXPECT_EQ(arena.GetSpawnPoint(1, 0), nullptr) << "no point at all: no spot";
    PvPSpawnPoint& first = Point(1, {1.0f, 2.0f, 0.0f});
    PvPSpawnPoint& second = Point(1, {2.0f, 2.0f, 0.0f});
    PvPSpawnPoint& other = Point(2, {3.0f, 2.0f, 0.0f});
    // With its list emptied, the arena still has to find the three points made above, so it must
    // gather them itself.
    arena.spawnPoints.clear();
    EXPECT_EQ(arena.GetSpawnPoint(1, 0), &first.transform());
    EXPECT_EQ(arena.GetSpawnPoint(1, 1), &second.transform());
    // The member index wraps around the team's points: index 2 with two points gives 2 % 2 = 0,
    // the first one. Below, index 4 with a single point also gives 0.
    EXPECT_EQ(arena.GetSpawnPoint(1, 2), &first.transform()) << "the third member gets the first point again";
    EXPECT_EQ(arena.GetSpawnPoint(2, 4), &other.transform());
    // Both calls get the same index and must agree, so the fallback point has to be repeatable for
    // an index.
    EXPECT_EQ(arena.GetSpawnPoint(7, 1), arena.GetRandomSpawnPoint(1)) << "no points of the team";
}

TEST_F(ArenaTest, ATakenPickableComesBackAfterTheCooldownAndADriftedOneIsReplaced) {
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(
        content::kPvPItemSpawnerTemplate, engine::Vector3(0.0f, 2.0f, 0.0f), engine::kIdentityRotation);
    PvPItemSpawner& spawner = *made->GetComponent<PvPItemSpawner>();
    spawner.Init(Torvane::ItemType::Katana, 1, 1.0f, true);
    ASSERT_TRUE(match_.rig.StepUntil([&] { return static_cast<bool>(spawner.spawnedObject); }, 10))
        << "the first one comes on the first frame";
    // Kept so that the wait below can tell a new object from the one that was taken.
    engine::Ref<engine::SceneObject> first = spawner.spawnedObject;
    first->SetActive(false);  // a player took it
    const float takenAt = engine::App::Current().time().time();
    ASSERT_TRUE(match_.rig.StepUntil(
        [&] { return spawner.spawnedObject && spawner.spawnedObject.get() != first.get(); }, 600));
    // The clock moves in whole frames, so the return is allowed one frame early and three late.
    // With frames of 1/30 s and a cooldown of 1 s that is from about 0.97 to 1.1 s.
    const float frame = engine::App::Current().time().deltaTime();
    EXPECT_GE(engine::App::Current().time().time() - takenAt, spawner.Cooldown - frame)
        << "not before the cooldown";
    EXPECT_LE(engine::App::Current().time().time() - takenAt, spawner.Cooldown + 3.0f * frame);

    engine::Ref<engine::SceneObject> floating = spawner.spawnedObject;
    auto* pickable = floating->GetComponent<PvPItemPickable>();
    ASSERT_NE(pickable, nullptr);
    // Noted while the pickable is still in place, because this id is what tells its life from the
    // replacement's.
    const int32_t driftedLife = floating->GetComponent<engine::NetworkView>()->instantiationId();
    pickable->isWaterActive = true;
    // Along x this lies 10.5 units beyond the raft's size, half a unit past the ten that the
    // message below names.
    const engine::Vector3 away =
        spawner.dovoBounds.center + engine::Vector3(spawner.dovoSize + 10.5f, 0.0f, 0.0f);
    floating->transform().SetPosition(away);
    // Either outcome counts as gone: the object destroyed, or kept but switched off.
    ASSERT_TRUE(match_.rig.StepUntil([&] { return !floating || !floating->activeInHierarchy(); }, 10))
        << "a pickable drifted 10 units off the raft goes";
    // The replacement may be the same copy back from the room's pool, in a new life.
    EXPECT_TRUE(match_.rig.StepUntil(
        [&] {
            const engine::SceneObject* made = spawner.spawnedObject.get();
            return made && made->activeInHierarchy() &&
                   made->GetComponent<engine::NetworkView>()->instantiationId() != driftedLife;
        },
        600));
}

TEST_F(ArenaTest, TheMenuRefusesAFourthTeamPointASecondBaseAndFieldsThatAreNoWholeNumbers) {
    // Init runs once for the three presses of the loop, and each of them still has to add a point.
    Menu().Init(engine::Vector3(0.0f, 2.0f, 0.0f));
    for (int i = 0; i < 3; ++i) {
        Fill("1", "5", "1");
        Menu().Button_SpawnTeamPoint();
    }
    EXPECT_EQ(Menu().spawnPoints.size(), 3u);
    // Opened afresh, so that the isOpen check below speaks of this refusal and not of an earlier
    // press.
    Menu().Init(engine::Vector3(0.0f, 2.0f, 0.0f));
    Menu().Button_SpawnTeamPoint();
    EXPECT_EQ(Menu().spawnPoints.size(), 3u) << "a fourth point for team 1";
    EXPECT_TRUE(Menu().isOpen()) << "a refusal keeps the menu open";
    // The menu is still open after the refusal, so new fields are enough for the next press.
    Fill("1", "5", "0");
    Menu().Button_SpawnTeamPoint();
    EXPECT_EQ(Menu().spawnPoints.size(), 4u) << "team 0 has no limit";

    struct BaseCase {
        const char* team;
        size_t bases;
    };
    // The counts are running totals, so the order matters: team 2 gets its base, is refused a
    // second, team 0 is refused outright, and team 1 brings the total to 2.
    for (const BaseCase& c : {BaseCase{"2", 1}, BaseCase{"2", 1}, BaseCase{"0", 1}, BaseCase{"1", 2}}) {
        Menu().Init(engine::Vector3(0.0f, 2.0f, 0.0f));
        Fill("1", "5", c.team);
        Menu().Button_SpawnFlag();
        EXPECT_EQ(Menu().flagBases.size(), c.bases) << "team " << c.team;
    }

    // With a valid item chosen, the quantity is what the refusals below turn on.
    Menu().ItemTypeDropdown->SelectedItem = Torvane::ItemType::Katana;
    // Later counts are compared with this one, so spawners that already exist don't disturb the
    // test.
    const size_t spawners = PvPItemSpawner::Cache().size();
    for (const char* quantity : {"2.5", ""}) {
        Menu().Init(engine::Vector3(0.0f, 2.0f, 0.0f));
        Fill(quantity, "5", "1");
        Menu().Button_SpawnItem();
        EXPECT_EQ(PvPItemSpawner::Cache().size(), spawners) << "quantity '" << quantity << "'";
        EXPECT_TRUE(Menu().isOpen());
    }
    // The last refusal left the menu open. With a whole number in place, the same button adds one
    // spawner and closes the menu.
    Fill("2", "5", "1");
    Menu().Button_SpawnItem();
    EXPECT_EQ(PvPItemSpawner::Cache().size(), spawners + 1);
    EXPECT_FALSE(Menu().isOpen());
}

TEST_F(ArenaTest, TheArenaRecordOfTheSceneIsCreativeAndTheSameWhenTakenTwice) {
    // Taken before any point exists, this record shows the defaults: creative mode, normal damage
    // and an empty list.
    PvPSavingData empty;
    empty.SavePvPData();
    EXPECT_TRUE(empty.gameConfig->IsCreativeMode);
    EXPECT_EQ(empty.gameConfig->DamageItemType, DamageItemType::Normal);
    EXPECT_TRUE(empty.BSIPvPSpawnPoints.empty());

    // One point belongs to a team and one to team 0; the record has to hold both.
    Point(1, {1.0f, 2.0f, 0.0f});
    Point(0, {2.0f, 2.0f, 0.0f});
    PvPSavingData arena;
    arena.SavePvPData();
    // Comparing serialized text covers every recorded field of the points, and their order, at
    // once.
    const std::string points = engine::SerializeRecord(arena.BSIPvPSpawnPoints);
    arena.SavePvPData();
    EXPECT_EQ(engine::SerializeRecord(arena.BSIPvPSpawnPoints), points)
        << "the lists are taken anew, not doubled";
    EXPECT_EQ(arena.BSIPvPSpawnPoints.size(), 2u);

    // Reading into a fresh record means that the points compared below can only have come from the
    // text.
    PvPSavingData read;
    std::string error;
    ASSERT_TRUE(engine::DeserializeRecord(engine::SerializeRecord(arena), read, &error)) << error;
    EXPECT_EQ(engine::SerializeRecord(read.BSIPvPSpawnPoints), points);
}

TEST_F(ArenaTest, ThePieceTableGivesThePieceOfTheFirstRowMatchingBothTypes) {
    using Torvane::Building::Enums::BuildItemId;
    // The pool hangs on the arenas instance, which the joined match has to provide.
    const PvPBuildingsPool& pool = PvPArenas::Instance()->BuildingsPool;
    engine::SceneObject* floor = pool.CreateTemplateObject(BuildItemId::Floor, BuildItemId::None);
    EXPECT_NE(floor, nullptr);
    // The first type alone matches a row, as the call above shows, but the pair doesn't, and the
    // answer is null rather than a near match.
    EXPECT_EQ(pool.CreateTemplateObject(BuildItemId::Floor, BuildItemId::Floor), nullptr);
}

}  // namespace
