/*
 * Covers the course pieces: parts that run between stop points, start pieces that give the spawn
 * point, saws laid end to end and thorns that hurt after a delay. Stop points and thorns are
 * driven by calling their trigger methods directly with a collider, so no test depends on physics
 * finding an overlap. Frames are stepped just where movement or time matters. The track, saw and
 * start tests look at the world document as well as the live pieces, because both must agree on
 * ends and order.
 */
#include <gtest/gtest.h>

#include <utility>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/StartBaseBuilding.hpp"
#include "game/building/course/CoursePieces.hpp"
#include "game/building/course/MovePlatform.hpp"
#include "game/building/course/TrapParts.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::PlatformMoveBaseBuilding;
using Torvane::Building::SawBaseBuilding;
using Torvane::Building::StartBaseBuilding;
using Torvane::Building::TrapThornsMoveBaseBuilding;
using Movement = MovePlatform::MovementType;

// Each component must differ by less than 0.0001, which absorbs rounding in the transforms:
// 1.00005 matches 1, but 1.001 does not.
bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class CourseTest : public PiecesOnFloorWorld {
protected:
    // A moving part whose collider can enter stop points.
    std::pair<MovePlatform*, engine::Collider*> MovingPart(Movement start) {
        // Collider and part share one object, which is how a stop point given the collider gets to
        // the part.
        engine::SceneObject& object = engine::SceneObject::Create("Part");
        auto& box = object.AddComponent<engine::BoxCollider>();
        auto& part = object.AddComponent<MovePlatform>();
        part._movementType = start;
        return {&part, &box};
    }
    // With canMove false the stop blocks its side for a part that enters; with canMove true it
    // lets the part through.
    static PlatformStopTrigger& Stop(bool right, bool canMove) {
        auto& stop = engine::SceneObject::Create("Stop").AddComponent<PlatformStopTrigger>();
        stop.isRightSide = right;
        stop._canMove = canMove;
        return stop;
    }
};

TEST_F(CourseTest, AMovingPartTurnsAtStopPointsAndStopsWhenBothSidesAreBlocked) {
    auto [part, collider] = MovingPart(Movement::None);
    const engine::Vector3 start = part->transform().position();
    app().Step();
    EXPECT_TRUE(Near(part->transform().position(), start)) << "None stays until a stop point turns it";

    // A blocking stop on the right clears canRightMove and sends the part the other way, even from
    // None.
    PlatformStopTrigger& right = Stop(true, false);
    right.OnTriggerEnter(*collider);
    EXPECT_FALSE(part->canRightMove);
    EXPECT_EQ(part->_movementType, Movement::Left);
    app().Step();
    EXPECT_GT(part->transform().position().z, start.z) << "Left runs along the part's +z";

    // The part has not left the right stop yet, so this second block leaves it no open side.
    PlatformStopTrigger& left = Stop(false, false);
    left.OnTriggerEnter(*collider);
    EXPECT_EQ(part->_movementType, Movement::None) << "both sides blocked";

    right.OnTriggerExit(*collider);
    EXPECT_TRUE(part->canRightMove) << "leaving frees the side";
    // Closing a stop that holds a part counts as the part leaving it: the left side is freed
    // without an exit call.
    left.SetActive(false);
    EXPECT_TRUE(part->canLeftMove);
    EXPECT_EQ(part->_movementType, Movement::Left) << "the freed part turns";
}

TEST_F(CourseTest, AnOpenStopPointLetsPartsPassButLeavingItStillClearsTheBlock) {
    auto [part, collider] = MovingPart(Movement::Right);
    PlatformStopTrigger& open = Stop(true, true);
    open.OnTriggerEnter(*collider);
    EXPECT_TRUE(part->canRightMove);
    EXPECT_EQ(part->_movementType, Movement::Right);
    // The open stop never set this block, so it is set by hand; otherwise the check after the exit
    // would pass even if leaving did nothing.
    part->canRightMove = false;
    open.OnTriggerExit(*collider);
    EXPECT_TRUE(part->canRightMove);

    PlatformStopTrigger& fresh = Stop(false, true);
    fresh.SetActive(false);
    EXPECT_FALSE(fresh.IsActive()) << "a stop point that never saw a part only closes";
}

TEST_F(CourseTest, TheFirstStartRecordWithAPieceGivesTheSpawnPoint) {
    EXPECT_TRUE(Near(world().GetPlayerSpawnPoint(), Player::INIT_SPAWN_POSITION)) << "no start piece";
    // The cast is unchecked and holds only because the pool for Start makes this class. The two
    // pieces stand 8 units apart in x, so their spawn points can't be mistaken for each other.
    auto& first =
        static_cast<StartBaseBuilding&>(Built(BuildItemId::Start, engine::Vector3{4.0f, 1.0f, 0.0f}));
    auto& second =
        static_cast<StartBaseBuilding&>(Built(BuildItemId::Start, engine::Vector3{-4.0f, 1.0f, 0.0f}));
    ASSERT_TRUE(first.SpawnPosition() && second.SpawnPosition());
    EXPECT_TRUE(Near(world().GetPlayerSpawnPoint(), first.SpawnPosition()->transform().position()));

    // Only the records trade places while the pieces stay put, which shows that record order
    // decides and not the order of building.
    std::swap(world().starts.front(), world().starts.back());
    EXPECT_TRUE(Near(world().GetPlayerSpawnPoint(), second.SpawnPosition()->transform().position()));
    // The front record now belongs to the second piece. With its link cleared, the search moves on
    // to the other record and gives the first piece's point again.
    world().starts.front().baseBuilding = nullptr;
    EXPECT_TRUE(Near(world().GetPlayerSpawnPoint(), first.SpawnPosition()->transform().position()))
        << "a record without its piece is passed over";
}

TEST_F(CourseTest, ANewTrackRecordsWhichOfItsEndsStopTheMovingPart) {
    auto& track = static_cast<PlatformMoveBaseBuilding&>(OnFloor(BuildItemId::PlatformMove));
    ASSERT_EQ(world().platformMoves.size(), 1u);
    const SBIPlatformMove& record = world().platformMoves.front();
    EXPECT_TRUE(record.hasSaw);
    EXPECT_TRUE(record.canLeftMove);
    EXPECT_TRUE(record.canRightMove);

    track.SetRightTrigger(false);
    // UpdateLimit fills whichever record it is given. A separate one is used, so the values come
    // from the ends as they are now and not from what the build stored.
    SBIPlatformMove refreshed;
    track.UpdateLimit(refreshed);
    EXPECT_FALSE(refreshed.canLeftMove) << "a hidden right end no longer stops the part going left";
    EXPECT_TRUE(refreshed.canRightMove);
}

TEST_F(CourseTest, SawsEndToEndHideOnlyOneStopPointAtTheJoint) {
    // The return type is spelled out because a deduced one would drop the reference and ask for a
    // copy of the object. A missing side throws, which fails the test at once.
    const auto joint = [](SawBaseBuilding& saw, bool right) -> engine::SceneObject& {
        for (const auto& stop : saw._triggers)
            if (stop->IsRightSide() == right) return stop->gameObject();
        throw std::logic_error("no stop point of that side");
    };
    auto& earlier = static_cast<SawBaseBuilding&>(OnFloor(BuildItemId::Saw));
    // OnFloor built this saw at z -1, so moving it now changes the live piece but not its record.
    earlier.transform().SetLocalPosition(engine::Vector3{0.0f, 0.1f, 0.0f});
    // Placed by hand since OnFloor would put it at z -1 too. It must stand at z 2 before it is
    // built, because the build is when it hides the stop it shares with its neighbour.
    auto& later = static_cast<SawBaseBuilding&>(Spawn(BuildItemId::Saw));
    later.transform().SetParent(&floor_.transform(), false);
    later.transform().SetLocalPosition(engine::Vector3{0.0f, 0.1f, 2.0f});
    later.OnBuildHammer();
    // The earlier saw's left end (+z) meets the later saw's right end (-z).
    EXPECT_TRUE(joint(earlier, false).activeSelf());
    EXPECT_FALSE(joint(later, true).activeSelf());
    EXPECT_TRUE(joint(later, false).activeSelf());

    // Brings the record in line with the moved saw. Left at z -1, the saw would be rebuilt 3 units
    // from the other instead of 2, and the ends would not meet.
    world().saws.front().position = Vector3Record::From(engine::Vector3{0.0f, 0.1f, 0.0f});
    const int32_t earlierId = earlier.id;
    const int32_t laterId = later.id;
    SaveAndReload();
    auto* first = dynamic_cast<SawBaseBuilding*>(LivePiece(earlierId));
    auto* second = dynamic_cast<SawBaseBuilding*>(LivePiece(laterId));
    ASSERT_TRUE(first && second);
    // The roles are reversed compared with the live build, where the later saw hid its stop.
    // Either way one stop stays active at the joint, so a moving part still has something to turn
    // at.
    EXPECT_FALSE(joint(*first, false).activeSelf())
        << "the first record's saw hides its joint after a rebuild";
    EXPECT_TRUE(joint(*second, true).activeSelf());
}

class ThornsTest : public PiecesOnFloorWorld {
protected:
    // The base fixture has already built the floor, so the trap can be placed here, and the
    // reference goes to the thorns part inside it.
    ThornsTest()
        : thorns_(
              *static_cast<TrapThornsMoveBaseBuilding&>(OnFloor(BuildItemId::TrapThornsMove))._thornsMove) {}

    // A player whose body collider can stand in the zone.
    std::pair<PlayerDamagable*, engine::Collider*> Victim() {
        engine::SceneObject& object = engine::SceneObject::Create("Victim");
        object.SetTag("Player");
        auto& box = object.AddComponent<engine::BoxCollider>();
        auto& player = object.AddComponent<Player>();
        player.Stats = object.AddComponent<CharacterStats>();
        auto& damagable = object.AddComponent<PlayerDamagable>();
        // Health() goes from the damagable to the player to its stats, so both links must be set
        // before a victim is used.
        damagable.player = player;
        return {&damagable, &box};
    }
    static float Health(PlayerDamagable& player) { return player.player->Stats->currentHealth; }
    void Wait(float seconds) { app().StepSeconds(seconds); }

    TrapThornsMove& thorns_;
};

// The waits bracket the delay: a player is unhurt 1.5 seconds after entering and hurt by 2.2. The
// first visit is watched for 2.5 seconds in all, long enough for a hit to show if leaving had not
// called it off.
TEST_F(ThornsTest, OnlyPlayersWhoStayForTheDelayAreHurtOncePerSequence) {
    auto [leaver, leaverBox] = Victim();
    const float full = Health(*leaver);
    thorns_.OnTriggerEnter(*leaverBox);
    Wait(1.5f);
    thorns_.OnTriggerExit(*leaverBox);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Health(*leaver), full) << "left before the delay";

    thorns_.OnTriggerEnter(*leaverBox);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Health(*leaver), full) << "entering again starts the full delay";
    auto [other, otherBox] = Victim();
    // The second player enters 1.5 seconds into the running delay and has been inside for just 0.7
    // when the hit is checked, so the loss must come from the first player's activation. A second
    // hit would take the loss to about 0.5, far outside the tolerance.
    thorns_.OnTriggerEnter(*otherBox);
    Wait(0.7f);
    // Health regrows a little between frames, so the quarter taken is matched loosely.
    EXPECT_NEAR(full - Health(*leaver), 0.25f, 0.01f);
    EXPECT_NEAR(full - Health(*other), 0.25f, 0.01f) << "one activation hurts everyone in the zone";
    ASSERT_TRUE(thorns_._spikes);
}

}  // namespace
}  // namespace building_test
