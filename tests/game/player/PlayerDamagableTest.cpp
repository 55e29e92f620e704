/*
 * Tests how players, sharks, animals and rocks take damage, by calling their damagables directly
 * and then reading health, recorded causes, buffs and effects. Player health is a fraction, mostly
 * started at 1.0, and flat damage to a player counts in hundredths of it, while creatures lose
 * whole hit points. The player fixture pairs the local player with a second one, so that either
 * can be the attacker or the victim. The creature fixture builds on it and puts a creature, an
 * arrow container and a damagable on one object.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Image.hpp"
#include "game/items/MineralPickable.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/buffs/PoisonBuff.hpp"
#include "game/player/damage/AnimalDamagable.hpp"
#include "game/player/damage/MineralDamagable.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/player/damage/SharkDamagable.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/Shark.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using DamageType = AbstractDamagable::DamageType;

constexpr engine::Vector3 kHitPoint{1.0f, 1.0f, 1.0f};
constexpr engine::Vector3 kNormal{0.0f, 1.0f, 0.0f};

// The local player, a second player as the other party, and the effects service counting blood.
class PlayerDamagableTest : public PlayerTestWorld {
protected:
    // Members are initialised in the order of their declaration, so other_ must stay above
    // theirs_, which reads a component from it.
    PlayerDamagableTest()
        : save_(engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>()),
          other_(MakeOtherPlayer()),
          mine_(*player_.GetComponent<PlayerDamagable>()),
          theirs_(*other_.GetComponent<PlayerDamagable>()) {
        save_.GameConfig = SurvivalGameConfig();
        // The particle manager refers to the template by name, and the callback runs when a blood
        // object is made from it, so blood_ counts the effects shown.
        app().templates().Register("TestBlood", [this](engine::SceneObject&) { ++blood_; });
        engine::SceneObject::Create("Particles").AddComponent<ParticleManager>().bloodTemplate = "TestBlood";
        app().Step(1);
    }

    // Two things are set: that a room is joined and that it is a PvP room. Nothing here puts them
    // back, so a test that mixes modes must run its co-op cases first.
    void EnterPvPRoom() {
        NetworkRoomPresence::Get().inRoom = [] { return true; };
        LobbyController::room().isPvPRoom = true;
    }
    float Health() const { return player_.Stats->currentHealth; }

    SaveLoadManager& save_;
    Player& other_;
    PlayerDamagable& mine_;
    PlayerDamagable& theirs_;
    int blood_ = 0;
};

TEST_F(PlayerDamagableTest, ATypedHitTakesTheTablesLossAndRecordsSomeCauses) {
    struct Case {
        DamageType cause;
        bool pvp;
        float loss;
        DamageType recorded;
    };
    // The same cause can cost more in PvP: a spear takes 0.12 in co-op, leaving 0.88, and 0.21 in
    // PvP, leaving 0.79. A mace takes health without being recorded as the last cause, and the
    // extinguisher takes nothing.
    for (const Case& c : {Case{DamageType::Spear, false, 0.12f, DamageType::Spear},
                          Case{DamageType::BowArrow, false, 0.05f, DamageType::BowArrow},
                          Case{DamageType::Mace, false, 0.35f, DamageType::None},
                          Case{DamageType::Extinguisher, false, 0.0f, DamageType::None},
                          Case{DamageType::Spear, true, 0.21f, DamageType::Spear},
                          Case{DamageType::BowArrow, true, 0.20f, DamageType::BowArrow}}) {
        if (c.pvp) EnterPvPRoom();
        player_.Stats->currentHealth = 1.0f;
        // Cleared so that None afterwards means this hit recorded nothing, and a cause left by an
        // earlier row cannot pass for a new one.
        player_.Stats->LastDamageType = DamageType::None;
        mine_.TakeDamage(c.cause, nullptr, kHitPoint, kNormal);
        EXPECT_NEAR(Health(), 1.0f - c.loss, 1e-6f) << engine::EnumName(c.cause) << " pvp " << c.pvp;
        EXPECT_EQ(player_.Stats->LastDamageType, c.recorded) << engine::EnumName(c.cause);
    }
}

TEST_F(PlayerDamagableTest, FriendlyFireDecidesWhetherACoopHitDoesAnythingAtAll) {
    for (const bool friendlyFire : {false, true}) {
        save_.GameConfig.FriendlyFire = friendlyFire;
        other_.Stats->currentHealth = 1.0f;
        blood_ = 0;
        // The local player attacks the other one. With friendly fire on, the spear's 0.12 leaves
        // 0.88; with it off, neither health nor blood changes.
        theirs_.TakeDamage(DamageType::Spear, &mine_, kHitPoint, kNormal);
        EXPECT_EQ(blood_, friendlyFire ? 1 : 0) << "blood on the copy of another player";
        EXPECT_NEAR(other_.Stats->currentHealth, friendlyFire ? 0.88f : 1.0f, 1e-6f);
    }
}

TEST_F(PlayerDamagableTest, ABlockedOrDamageDisabledHitTakesNothingButFlatDamageStillHurts) {
    // With friendly fire on and a PvP room entered, neither of those rules can be what stops the
    // spear below.
    save_.GameConfig.FriendlyFire = true;
    EnterPvPRoom();
    auto& indicatorObject = engine::SceneObject::Create("PvPDamageIndicator");
    auto& indicator = indicatorObject.AddComponent<PvPDamageIndicator>();
    app().templates().Register("TestArrow",
                               [](engine::SceneObject& root) { root.AddComponent<engine::ui::Image>(); });
    indicator.ArrowTemplate = "TestArrow";
    ui_.PvPDamageIndicator = indicator;
    struct Case {
        bool blocking, damageDisabled;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        player_.SetIsBlockDamage(c.blocking);
        player_.Stats->disableDamage = c.damageDisabled;
        player_.Stats->currentHealth = 1.0f;
        mine_.TakeDamage(DamageType::Spear, &theirs_, kHitPoint, kNormal);
        EXPECT_EQ(Health(), 1.0f) << "blocking " << c.blocking;
        // Flat damage passes both guards: 10 hundredths bring 1.0 down to 0.9.
        mine_.TakeFlatDamage(10.0f, DamageType::FireDovo);
        EXPECT_NEAR(Health(), 0.9f, 1e-6f) << "flat damage is in hundredths";
        EXPECT_EQ(player_.Stats->LastDamageType, DamageType::FireDovo);
    }
    // Arrows are keyed by the transform of the attacker's controller, not by the player object
    // itself.
    ASSERT_EQ(indicator.arrows.count(&other_.fpsController->transform()), 1u)
        << "the arrow toward the attacker";
    const ArrowIndicator& arrow = indicator.arrows.at(&other_.fpsController->transform());
    EXPECT_EQ(arrow.Arrow->GetComponentInChildren<engine::ui::Image>(true)->color(), indicator.BlockColor)
        << "the block was shown";
}

TEST_F(PlayerDamagableTest, APoisonedHitPoisonsAndADeathEndsThePoisonAndCreditsTheArcher) {
    save_.GameConfig.FriendlyFire = true;
    PoisonBuff& poison = *player_.GetComponent<PoisonBuff>();
    // Half health lets the first arrow wound without killing, so the running poison can be
    // observed.
    player_.Stats->currentHealth = 0.5f;
    mine_.TakeDamage(DamageType::BowArrowPoison, &theirs_, kHitPoint, kNormal);
    EXPECT_TRUE(poison.active);
    EXPECT_EQ(mine_.lastPoisonInitiator.get(), &theirs_);

    // With so little health left the next arrow kills, and the poison begun by the first one has
    // to end with the player.
    player_.Stats->currentHealth = 0.02f;
    mine_.TakeDamage(DamageType::BowArrowPoison, &theirs_, kHitPoint, kNormal);
    EXPECT_TRUE(mine_.IsDead());
    EXPECT_FALSE(poison.active) << "death ends every buff";
    // The health at death is kept instead of assuming 0, so the later check shows that neither the
    // flat nor the typed path changes it.
    const float dead = Health();
    mine_.TakeFlatDamage(10.0f, DamageType::PoisonTick);
    mine_.TakeDamage(DamageType::Mace, nullptr, kHitPoint, kNormal);
    EXPECT_EQ(Health(), dead) << "a dead player takes nothing more";
    EXPECT_EQ(mine_.lastPoisonInitiator.get(), &theirs_) << "never reset";
}

TEST_F(PlayerDamagableTest, DeathByASharkIsCountedOutsidePvP) {
    // One bite is enough to kill at 0.1, and no PvP room has been entered, so the death counts in
    // the statistics.
    player_.Stats->currentHealth = 0.1f;
    mine_.TakeDamage(DamageType::Shark, nullptr, kHitPoint, kNormal);
    EXPECT_TRUE(mine_.IsDead());
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::DieFromShark), 1);
}

TEST_F(PlayerDamagableTest, ARemoteFlatAmountThatIsNegativeOrNotFiniteIsDropped) {
    // Subtracting such amounts would corrupt health: -5 would heal, and NaN would turn it into
    // NaN, for which ordered comparisons are false.
    for (const float bad :
         {-5.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        mine_.RPC_TakeFlatDamage(bad, DamageType::Trap);
        EXPECT_EQ(Health(), 1.0f) << bad;
    }
    EXPECT_TRUE(log().Contains("negative or not finite", engine::LogLevel::Warning));
    mine_.RPC_TakeFlatDamage(20.0f, DamageType::Trap);
    EXPECT_NEAR(Health(), 0.8f, 1e-6f);
}

TEST_F(PlayerDamagableTest, DamagablesAreFoundByIdInOrderOfEnabling) {
    auto& first = engine::SceneObject::Create("Rock1").AddComponent<MineralDamagable>();
    auto& second = engine::SceneObject::Create("Rock2").AddComponent<MineralDamagable>();
    // Two objects share id 42 on purpose. The lookup returns the one enabled first, and disabling
    // that one lets the second answer.
    first.SetOverrideDamagableId(42);
    second.SetOverrideDamagableId(42);
    EXPECT_EQ(AbstractDamagable::Get(42), &first);
    first.SetEnabled(false);
    EXPECT_EQ(AbstractDamagable::Get(42), &second);
    EXPECT_EQ(AbstractDamagable::Get(7), nullptr);
    EXPECT_TRUE(log().Contains("Not found AbstractDamagable with DamagableId=7", engine::LogLevel::Error));
}

// Creatures keep integer hit points.
class CreatureDamageTest : public PlayerDamagableTest {
protected:
    template <class Creature, class Damagable>
    std::pair<Creature&, Damagable&> MakeCreature(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // The creature and the container are added before the damagable, so both are already on
        // the object when it is created.
        Creature& creature = object.AddComponent<Creature>();
        object.AddComponent<BowArrowContainer>();
        return {creature, object.AddComponent<Damagable>()};
    }
};

TEST_F(CreatureDamageTest, SharksLoseTheirTablesHitPointsNeverBelowZero) {
    auto [shark, damagable] = MakeCreature<Shark, SharkDamagable>("Shark");
    struct Case {
        DamageType cause;
        int32_t before, after;
    };
    // Knukle and BowArrow each take 5 from 80, and CabanAttack takes nothing. The mace starts from
    // only 20 hit points to show that the loss stops at exactly 0.
    for (const Case& c : {Case{DamageType::Lightning, 80, 0}, Case{DamageType::CabanAttack, 80, 80},
                          Case{DamageType::Knukle, 80, 75}, Case{DamageType::Mace, 20, 0},
                          Case{DamageType::BowArrow, 80, 75}}) {
        shark.currentHP = c.before;
        // Some rows end at 0 hit points, so the dead flag is cleared to let the next hit count.
        shark.isDead = false;
        damagable.TakeDamage(c.cause, &mine_, kHitPoint, kNormal);
        EXPECT_EQ(shark.currentHP, c.after) << engine::EnumName(c.cause);
    }
    // The single BowArrow row leaves one arrow in the container, filed under the level 1 item.
    EXPECT_EQ(shark.GetComponent<BowArrowContainer>()->bowArrowData[ItemType::BowArrow_Level1], 1);
    shark.currentHP = 10;
    shark.isDead = false;
    // 2.5 is rounded to 2 and leaves 8; rounding halves up would take 3 and leave 7.
    damagable.TakeFlatDamage(2.5f, DamageType::PoisonTick);
    EXPECT_EQ(shark.currentHP, 8) << "a flat amount is rounded, halves to even";
}

TEST_F(CreatureDamageTest, AnimalsKeepStuckBoltsAndTheirAttackerAndAreNotClamped) {
    auto [animal, damagable] = MakeCreature<AICharacter, AnimalDamagable>("Boar");
    animal.hp = 10;
    damagable.TakeDamage(DamageType::CrossbowBoltPoison, &mine_, kHitPoint, kNormal);
    EXPECT_EQ(animal.hp, 2);
    EXPECT_EQ(animal.takenDamageFrom.get(), &mine_);
    EXPECT_EQ(animal.GetComponent<BowArrowContainer>()->bowArrowData[ItemType::CrossbowBoltPoison], 1);
    // The bolt took 8 of 10 hit points. Now 7.9 is cut to 7, and 2 - 7 = -5; rounding would give
    // -6, and a floor at zero would give 0.
    damagable.TakeFlatDamage(7.9f, DamageType::PoisonTick);
    EXPECT_EQ(animal.hp, -5) << "truncated toward zero, no clamp";
    damagable.TakeDamage(DamageType::Mace, &mine_, kHitPoint, kNormal);
    EXPECT_EQ(animal.hp, -5) << "a dead animal takes nothing";
}

TEST_F(CreatureDamageTest, ARockIsWorthAPickAxeAndGivesItsLootAtDeath) {
    auto& object = engine::SceneObject::Create("Rock");
    auto& rock = object.AddComponent<MineralPickable>();
    auto& damagable = object.AddComponent<MineralDamagable>();
    // Two pickaxe blows of 25 use up the 50, and the second one both kills the rock and marks it
    // picked up. The spear takes nothing.
    rock.HP = 50.0f;
    damagable.TakeDamage(DamageType::Spear, &mine_, kHitPoint, kNormal);
    EXPECT_EQ(rock.HP, 50.0f);
    damagable.TakeDamage(DamageType::PickAxe, &mine_, kHitPoint, kNormal);
    EXPECT_EQ(rock.HP, 25.0f);
    EXPECT_FALSE(rock.pickedUp);
    damagable.TakeDamage(DamageType::PickAxe, &mine_, kHitPoint, kNormal);
    EXPECT_TRUE(rock.IsDead());
    EXPECT_TRUE(rock.pickedUp);
}

}  // namespace
}  // namespace player_test
