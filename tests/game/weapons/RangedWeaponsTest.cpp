/*
 * Tests weapons that launch something: the throwing axe, bow, crossbow, bait and flare pistol. The
 * usual path is to stock the inventory, take the weapon out, press its input for a number of
 * frames and step time, then look for the launched objects in the scene and compare what is left
 * in the inventory or the cell. The crossbow and the pistol also keep their loaded state as text
 * in the cell's data, so those tests write that record before activation or read it back after a
 * reload. Stocking comes before taking out, because activation and reloading draw on what the
 * inventory holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/serial/Record.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/weapons/SignalPistolBullet.hpp"
#include "game/weapons/arrows/BowArrow.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/transport/AirPlane.hpp"
#include "tests/game/weapons/WeaponsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;
using Torvane::Building::Enums::BuildItemId;
using Sound = z_SoundConst::Event;

class RangedWeaponsTest : public WeaponsTestWorld {
protected:
    // Finds the projectiles of one item type that are in flight in the scene. The isShooting check
    // leaves out arrows that merely exist, such as one created but not shot. The pointers are
    // borrowed from the scene.
    static std::vector<BowArrow*> Flying(ItemType item) {
        std::vector<BowArrow*> found;
        for (BowArrow* arrow : engine::FindObjectsOfType<BowArrow>())
            if (arrow->itemType == item && arrow->isShooting) found.push_back(arrow);
        return found;
    }
    int32_t Count(ItemType item) { return player.Inventory->GetCountAtInventory(item); }
};

TEST_F(RangedWeaponsTest, TheLastThrownAxeEmptiesItsCellAndTheHotbarSelectsTheNextFilledCell) {
    // Gives the hotbar a filled neighbour to move to once the axe's own cell runs empty.
    player.Inventory->hotBar[1]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 0, 20, 5, "");
    TakeOut(ItemType::ThrowingAxe);
    ASSERT_TRUE(player.throwingAxe->wasActivate);
    PressAction(1);
    StepSeconds(0.6f);
    EXPECT_EQ(Flying(ItemType::ThrowingAxe).size(), 1u);
    EXPECT_TRUE(cell().IsEmpty());
    EXPECT_FALSE(player.throwingAxe->wasActivate);
    EXPECT_EQ(player.Inventory->activeSlot->IndexSlot(), 1);
}

TEST_F(RangedWeaponsTest, ABowReleasedBeforeTheMinimumForceShootsNothingAndAfterItShootsWithTheForceDrawn) {
    struct Case {
        float seconds;
        bool shoots;
    };
    // One stock serves both cases: the short draw must leave it at 5, and the longer one takes it
    // to 4.
    player.Inventory->AddItem(ItemType::BowArrow_Level1, 5, false);
    TakeOut(ItemType::Bow);
    ASSERT_EQ(player.bow->currentState, Bow::BowState::Idle);
    int32_t arrows = 5;
    for (const Case& c : {Case{0.4f, false}, Case{0.6f, true}}) {
        SCOPED_TRACE(c.seconds);
        // Converts seconds to frames of 0.02 s: 0.4 gives 20 frames and 0.6 gives 30. The minimum
        // draw lies between the two.
        PressAction(static_cast<int>(c.seconds / 0.02f));
        app().Step(2);
        EXPECT_EQ(player.bow->currentState, Bow::BowState::Idle);
        if (c.shoots) --arrows;
        EXPECT_EQ(Count(ItemType::BowArrow_Level1), arrows);
        const std::vector<BowArrow*> shot = Flying(ItemType::BowArrow_Level1);
        ASSERT_EQ(shot.size(), c.shoots ? 1u : 0u);
        if (!c.shoots) continue;
        const engine::Rigidbody& body = *shot.front()->rig;
        // An impulse changes velocity by force divided by mass, so speed times mass gives back the
        // force of the shot whatever the arrow weighs.
        EXPECT_NEAR(engine::Magnitude(body.velocity()) * body.mass(), 12.0f, 0.8f);
    }
}

TEST_F(RangedWeaponsTest, AnArrowTellsTheSurfaceItStrikesAndAThrownAxeAlwaysSoundsLikeAnAxe) {
    engine::SceneObject& fridge = engine::SceneObject::Create("Refrigerator");
    fridge.AddComponent<Torvane::Building::BasePoolingBuilding>().buildItemId = BuildItemId::Refrigerator;
    // The collider goes on this child while the building component sits on its parent, so the
    // surface type must be found by looking up the hierarchy.
    engine::SceneObject& fridgeSide = engine::SceneObject::Create("Side", &fridge.transform());
    engine::SceneObject& rock = engine::SceneObject::Create("Rock");
    rock.SetTag("Ground_Rock");
    // Neither a building nor a tagged ground, so it shows the fallback, which is Wood.
    engine::SceneObject& floor = engine::SceneObject::Create("Floor");
    struct Case {
        engine::SceneObject* surface;
        ArrowImpactType impact;
        const engine::Guid* arrowSound;
    };
    BowArrow& arrow = engine::SceneObject::Create("Arrow").AddComponent<BowArrow>();
    BowArrow& axe = engine::SceneObject::Create("Axe").AddComponent<BowArrow>();
    axe.itemType = ItemType::ThrowingAxe;
    for (const Case& c :
         {Case{&fridgeSide, ArrowImpactType::Metal, &Sound::PVP_Weapons_Impacts_wp_impact_metal},
          Case{&rock, ArrowImpactType::Stone, &Sound::Weapons_Impact_arrow_impact_stone},
          Case{&floor, ArrowImpactType::Wood, &Sound::Weapons_Impact_arrow_impact_wood}}) {
        SCOPED_TRACE(c.surface->name());
        const engine::Collider& collider = c.surface->AddComponent<engine::BoxCollider>();
        const ArrowImpactType impact = BowArrow::GetImpactType(collider);
        EXPECT_EQ(impact, c.impact);
        EXPECT_EQ(arrow.GetImpactSound(impact), *c.arrowSound);
        // The impact type still varies with the surface, but for the axe it does not affect the
        // sound.
        EXPECT_EQ(axe.GetImpactSound(impact), Sound::PVP_Weapons_Throwing_Axe_wp_axe_impact);
    }
}

TEST_F(RangedWeaponsTest, ACrossbowLoadedWithAPoisonBoltShowsPoisonOnActivationWhateverWasSelected) {
    std::vector<std::pair<ProjectileType, int32_t>> shown;
    // Subscribed before the crossbow is taken out, because activation itself announces the
    // projectile type.
    Crossbow::ArrowTypeSwitched().Subscribe(
        [&](ProjectileType kind, int32_t count) { shown.emplace_back(kind, count); });
    player.Inventory->AddItem(ItemType::CrossbowBoltPoison, 3, false);
    player.Inventory->AddItem(ItemType::CrossbowBolt, 4, false);
    // Deliberately differs from the type in the saved record, so the test shows that the record
    // wins over the earlier selection.
    player.crossbow->currentProjectileType = ProjectileType::Normal;
    TakeOut(ItemType::Crossbow, 1, R"({"projectileType":155,"isReloaded":true})");
    ASSERT_FALSE(shown.empty());
    // The announced count is the stock of the loaded type, 3 poison bolts, and not the 4 normal
    // ones.
    EXPECT_EQ(shown.back(), std::make_pair(ProjectileType::Poison, 3));
    EXPECT_EQ(player.crossbow->currentProjectileType, ProjectileType::Poison);
}

TEST_F(RangedWeaponsTest, ACrossbowWithTwoSpawnPointsFiresTwoBoltsAndItsReloadTakesTwo) {
    Crossbow& crossbow = *player.crossbow;
    engine::SceneObject& second = engine::SceneObject::Create("SecondPoint", &crossbow.transform());
    second.transform().SetLocalPosition({0.1f, 0.05f, 0.8f});
    // The second point is added to the one the crossbow already has, and the number of points sets
    // both the bolts per shot and the bolts per reload.
    crossbow.spawnArrowPoints.emplace_back(second.transform());
    player.Inventory->AddItem(ItemType::CrossbowBolt, 5, false);
    TakeOut(ItemType::Crossbow, 1, R"({"projectileType":154,"isReloaded":true})");
    ASSERT_TRUE(crossbow.IsReloaded());
    PressAction(1);
    app().Step(2);
    EXPECT_EQ(Flying(ItemType::CrossbowBolt).size(), 2u);
    EXPECT_FALSE(crossbow.IsReloaded());
    // Bolts leave the inventory on reloading, not on shooting: the count stays at 5 after the shot
    // and drops by two, to 3, once the reload is done.
    EXPECT_EQ(Count(ItemType::CrossbowBolt), 5) << "a shot takes no bolt";
    // The reload follows the shot by itself, so the wait covers the shooting animation and the
    // reload time, plus a small margin.
    StepSeconds(crossbow.shootAnimationClip.length + crossbow.reloadTime + 0.2f);
    EXPECT_TRUE(crossbow.IsReloaded());
    EXPECT_EQ(Count(ItemType::CrossbowBolt), 3);
    // The reload must also reach the cell's record, since a crossbow taken out later restores its
    // loaded state from there.
    Torvane::Weapons::CrossbowDataSave saved;
    ASSERT_TRUE(engine::DeserializeRecord(cell().data[0].value_or(""), saved));
    EXPECT_TRUE(saved.isReloaded);
    EXPECT_EQ(saved.projectileType, ItemType::CrossbowBolt);
}

TEST_F(RangedWeaponsTest, AnUnreadableCrossbowCellIsANewUnloadedCrossbow) {
    player.crossbow->LoadingDataFrom(&cell());
    // Text that cannot be parsed must not throw or leave earlier values in place; loading falls
    // back to an unloaded crossbow without a projectile type.
    cell().data[0] = std::string("{not json");
    player.crossbow->LoadingDataFrom(&cell());
    EXPECT_FALSE(player.crossbow->IsReloaded());
    EXPECT_EQ(player.crossbow->crossBowDataSave.projectileType, ItemType::None);
}

TEST_F(RangedWeaponsTest, ABaitHeldForAThirdOfASecondIsThrownWeaklyAQuarterSecondAfterTheRelease) {
    TakeOut(ItemType::Bait, 3);
    Bait& bait = *player.bait;
    ASSERT_EQ(bait.currentState, BaitState::Idle);
    keys.baitFrames = 15;
    // Fifteen held frames and one more in which the release is seen. The force grows with the time
    // held and comes to about 3 here.
    app().Step(16);
    ASSERT_EQ(bait.currentState, BaitState::PreThrow);
    EXPECT_NEAR(bait.force, 3.0f, 0.25f);
    // The two waits bracket the throw: no bait is in the water after 0.2 s, and one is after 0.3
    // s. The cell then goes from 3 to 2.
    StepSeconds(0.2f);
    EXPECT_TRUE(engine::FindObjectsOfType<Torvane::Weapons::BaitWater>().empty());
    StepSeconds(0.1f);
    EXPECT_EQ(engine::FindObjectsOfType<Torvane::Weapons::BaitWater>().size(), 1u);
    EXPECT_EQ(cell().quantity[0], 2);
    StepSeconds(0.6f);
    EXPECT_EQ(bait.currentState, BaitState::Idle);
}

TEST_F(RangedWeaponsTest, AFlarePistolReloadWithOneAmmoItemLoadsOneFlareAndItsShotTellsTheTransports) {
    auto& transports = engine::SceneObject::Create("Transports").AddComponent<TransportManager>();
    auto& plane = engine::SceneObject::Create("Airplane").AddComponent<AirPlane>();
    // The airplane is placed at the player, moving and still able to drop, so the flare has a
    // transport that can react to it.
    plane.transform().SetPosition(player.fpsController->transform().position());
    plane.isMove = plane.canDrop = true;
    transports.allTransport = {{TransportType::Airplane, plane, 1}};
    player.Inventory->AddItem(ItemType::SignalPistolAmmo, 1, false);
    TakeOut(ItemType::SignalPistol);
    SignalPistol& pistol = *player.signalPistol;
    ASSERT_TRUE(pistol.canUse);
    // Reloading is needed although one ammo item is all there is; the reload takes what it can
    // get, leaving one flare loaded and none in the inventory.
    ASSERT_TRUE(pistol.NeedReloading());
    pistol.Reload();
    StepSeconds(3.1f);
    EXPECT_EQ(pistol.CurrentAmmo(), 1);
    EXPECT_EQ(Count(ItemType::SignalPistolAmmo), 0);
    SignalPistolDataSave saved;
    // The loaded flare is also written to the cell, not just held by the weapon.
    ASSERT_TRUE(engine::DeserializeRecord(cell().data[0].value_or(""), saved));
    EXPECT_EQ(saved.currentAmmo, 1);

    pistol.Shoot();
    StepSeconds(1.3f);
    EXPECT_EQ(engine::FindObjectsOfType<SignalPistolBullet>().size(), 1u);
    // The cleared canDrop is the visible sign that the shot was passed on to the transport
    // manager's list.
    EXPECT_FALSE(plane.canDrop) << "the moving airplane saw the flare";
    EXPECT_EQ(pistol.CurrentAmmo(), 0);
}

}  // namespace
}  // namespace weapons_test
