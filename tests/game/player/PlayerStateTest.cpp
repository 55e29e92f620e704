/*
 * Checks how a change of player state, together with the item in the hand cell, decides the arms
 * animation, the buttons on screen and the tools that stay active. A test usually puts an item in
 * the hand, activates tools so that putting them away can be seen, changes the state and then
 * reads the player, the interface and the number of raised events. Further tests cover reset,
 * scripted poses, ownership, pausing and the buttons and firing rule of the pistol. A tool's
 * wasActivate flag and the visibility of its object are separate facts here, and several tests
 * depend on the difference.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/devices/ZipLineInteractionTrigger.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using Button = engine::Ref<engine::SceneObject> BaseUIManager::*;
using ToolOf = Torvane::Weapons::PlayerBaseWeapon* (*)(const Player&);
using U = BaseUIManager;

// A new player stands; each case starts it from no state, so that standing is a change.
class PlayerStateTest : public PlayerTestWorld {
protected:
    // The subscription below is made before this body runs, so a change to None may already be
    // counted; the counter is cleared afterwards and the tests start from zero.
    PlayerStateTest() {
        player_.SetCurrentState(PlayerState::None);
        events_ = 0;
    }
    int events_ = 0;
    // The event belongs to the class and not to one player, so this counter would also hear a
    // change raised by another player in the scene.
    engine::Event<PlayerState>::Id subscription_ =
        Player::PlayerStateChanged().Subscribe([this](PlayerState) { ++events_; });
};

// Uses the plain test world, because the fixture above has already moved its player to None and
// could not show the starting state.
class NewPlayerTest : public PlayerTestWorld {};

TEST_F(NewPlayerTest, StandsFromTheStart) {
    EXPECT_EQ(player_.CurrentState(), PlayerState::Stay);
    EXPECT_TRUE(player_.InteractWithToolsState());
}

TEST_F(PlayerStateTest, SettingTheCurrentStateAgainDoesNothing) {
    Hold(ItemType::Axe);
    player_.SetCurrentState(PlayerState::Stay);
    ASSERT_EQ(events_, 1);
    ASSERT_EQ(player_.armsAnimator->AnimItemType(), 13);
    // Zero serves as a mark: the axe gives 13, so a second choice of the held item would overwrite
    // it.
    player_.armsAnimator->SetAnimItemType(0);
    player_.SetCurrentState(PlayerState::Stay);
    EXPECT_EQ(events_, 1);
    EXPECT_EQ(player_.armsAnimator->AnimItemType(), 0) << "the held item is not chosen again";
}

// One row of the table below: the item in the hand, the state to enter and what must be true
// afterwards. An empty list means that the row makes no claim about those buttons or tools.
struct HeldItemCase {
    const char* name;
    ItemType held;
    PlayerState state;
    int32_t armsType;
    // Buttons that must be active after the change.
    std::vector<Button> shown;
    std::vector<Button> hidden;
    // Tools whose wasActivate must be cleared by the change.
    std::vector<ToolOf> putAway;
    // Tools that must keep wasActivate, which shows that the state puts away the held kind and not
    // its sibling.
    std::vector<ToolOf> keptInHand;
};

// These accessors return the common base pointer, so that tools held in different members of
// Player fit into one table column.
Torvane::Weapons::PlayerBaseWeapon* SpearOf(const Player& p) {
    return p.spear.get();
}
Torvane::Weapons::PlayerBaseWeapon* MetalSpearOf(const Player& p) {
    return p.metalSpear.get();
}
Torvane::Weapons::PlayerBaseWeapon* RodOf(const Player& p) {
    return p.fishingRod.get();
}
Torvane::Weapons::PlayerBaseWeapon* MetalRodOf(const Player& p) {
    return p.metalMetalFishingRod.get();
}
Torvane::Weapons::PlayerBaseWeapon* HammerOf(const Player& p) {
    return p.hammer.get();
}
Torvane::Weapons::PlayerBaseWeapon* BaitOf(const Player& p) {
    return p.bait.get();
}
Torvane::Weapons::PlayerBaseWeapon* BaitPoisonOf(const Player& p) {
    return p.baitPoison.get();
}
Torvane::Weapons::PlayerBaseWeapon* HookOf(const Player& p) {
    return p.hook.get();
}
Torvane::Weapons::PlayerBaseWeapon* KatanaOf(const Player& p) {
    return p.katana.get();
}
Torvane::Weapons::PlayerBaseWeapon* MaceOf(const Player& p) {
    return p.mace.get();
}

// Standing gives the arms the type of the held item, such as 13 for an axe or 69 for a bow, while
// sitting, sleeping and swimming give 0 in these rows. How much is put away depends on the state:
// with a spear in hand, sitting clears the spear and leaves the metal spear, but sleeping clears
// both. Rods behave alike, with swimming as the state that clears both.
TEST_F(PlayerStateTest, TheHandCellChoosesWhatTheArmsHoldForEachState) {
    const std::vector<HeldItemCase> cases{
        {"axe taken", ItemType::Axe, PlayerState::Stay, 13, {&U::chopButton}, {}, {}, {}},
        {"durable hammer taken",
         ItemType::HammerDurable,
         PlayerState::Stay,
         500,
         {&U::buildingPlan},
         {},
         {},
         {}},
        {"bow taken",
         ItemType::Bow,
         PlayerState::Stay,
         69,
         {},
         {&U::buttonBowAttack, &U::buttonArrowTypeSwitch},
         {},
         {}},
        {"crossbow taken", ItemType::Crossbow, PlayerState::Stay, 148, {&U::buttonAttack}, {}, {}, {}},
        {"strong hook taken", ItemType::HookWithRopeDurable, PlayerState::Stay, 184, {}, {}, {}, {HookOf}},
        {"bucket taken", ItemType::BucketFull, PlayerState::Stay, 8, {}, {&U::buttonInteract}, {}, {}},
        {"spear on a seat",
         ItemType::Spear,
         PlayerState::Sit,
         0,
         {},
         {&U::buttonAttack},
         {SpearOf},
         {MetalSpearOf}},
        {"spear in bed",
         ItemType::Spear,
         PlayerState::Sleep,
         0,
         {},
         {&U::buttonAttack},
         {SpearOf, MetalSpearOf},
         {}},
        {"metal rod on a seat",
         ItemType::MetalFishingRod,
         PlayerState::Sit,
         0,
         {},
         {&U::fishingStart, &U::fishingFinish},
         {MetalRodOf},
         {RodOf}},
        {"rod swimming",
         ItemType::FishingRod,
         PlayerState::Swimming,
         0,
         {},
         {&U::fishingStart, &U::fishingFinish},
         {RodOf, MetalRodOf},
         {}},
        {"hammer on a seat", ItemType::Hammer, PlayerState::Sit, 0, {}, {&U::buildingPlan}, {HammerOf}, {}},
        {"bait on a seat",
         ItemType::Bait,
         PlayerState::Sit,
         0,
         {},
         {&U::buttonBait},
         {BaitOf},
         {BaitPoisonOf}},
        // Swimming hides no button itself; the bait put away hides its own.
        {"poison bait swimming",
         ItemType::BaitPoison,
         PlayerState::Swimming,
         0,
         {},
         {&U::buttonBait},
         {BaitPoisonOf},
         {BaitOf}},
        {"mace in bed", ItemType::Mace, PlayerState::Sleep, 0, {}, {&U::buttonAttack}, {MaceOf}, {KatanaOf}},
        {"hook on a seat", ItemType::HookWithRope, PlayerState::Sit, 0, {}, {&U::buttonHook}, {HookOf}, {}},
    };
    for (const HeldItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Entering the same state twice does nothing, and neighbouring rows often share a state,
        // so each row goes through None first.
        player_.SetCurrentState(PlayerState::None);
        Hold(c.held);
        player_.armsAnimator->SetAnimItemType(-1);
        // All tools are made active, not just the held one; otherwise a tool listed as put away
        // could pass without having been touched.
        ActivateAllTools(player_);
        // Rows that list a shown button all enter Stay, so those buttons start inactive and must
        // be turned on. The hidden ones start active and must be turned off. This comes after the
        // tools are activated, so it has the last word on the starting picture.
        for (Button button : c.shown) (ui_.*button)->SetActive(c.state != PlayerState::Stay);
        for (Button button : c.hidden) (ui_.*button)->SetActive(true);
        player_.Interactions->buildMode = true;
        // Read after the change to None, so that only the change under test is counted.
        const int eventsBefore = events_;

        player_.SetCurrentState(c.state);

        EXPECT_EQ(player_.armsAnimator->AnimItemType(), c.armsType);
        for (Button button : c.shown) EXPECT_TRUE((ui_.*button)->activeSelf());
        for (Button button : c.hidden) EXPECT_FALSE((ui_.*button)->activeSelf());
        for (ToolOf tool : c.putAway) EXPECT_FALSE(tool(player_)->wasActivate);
        for (ToolOf tool : c.keptInHand) EXPECT_TRUE(tool(player_)->wasActivate);
        EXPECT_EQ(events_, eventsBefore + 1);
    }
}

// Build mode is switched on by hand and has to be off once the player stands with the hammer. For
// the bucket the check is on its object, which must be hidden, and not on wasActivate.
TEST_F(PlayerStateTest, HammerTakenOrPutAwayEndsBuildingAndTheBucketIsHiddenOnASeat) {
    Hold(ItemType::Hammer);
    player_.Interactions->buildMode = true;
    player_.SetCurrentState(PlayerState::Stay);
    EXPECT_FALSE(player_.Interactions->buildMode);

    player_.SetCurrentState(PlayerState::None);
    Hold(ItemType::Bucket);
    // Shown first, so that finding it hidden after sitting down is an effect of the state.
    player_.bucket->gameObject().SetActive(true);
    player_.SetCurrentState(PlayerState::Sit);
    EXPECT_FALSE(player_.bucket->gameObject().activeSelf());
}

// Planks have no entry for any of these three states: the arms keep 13 and the axe stays active,
// yet the change still raises its one event.
TEST_F(PlayerStateTest, AnItemOutsideTheTableChangesNothingButStillResetsAndRaises) {
    for (PlayerState state : {PlayerState::Stay, PlayerState::Sit, PlayerState::Sleep}) {
        SCOPED_TRACE(static_cast<int>(state));
        player_.SetCurrentState(PlayerState::None);
        Hold(ItemType::Planks);
        ActivateAllTools(player_);  // the extinguisher takes the arms to its own item type
        player_.armsAnimator->SetAnimItemType(13);
        const int eventsBefore = events_;
        player_.SetCurrentState(state);
        EXPECT_EQ(player_.armsAnimator->AnimItemType(), 13);
        EXPECT_TRUE(player_.axe->wasActivate);
        EXPECT_EQ(events_, eventsBefore + 1);
    }
}

// Flying leaves the katana and its arms type of 149 alone, but it does clear the swimming
// animation, which is why that is switched on first.
TEST_F(PlayerStateTest, FlyKeepsTheToolAndStayChoosesItAgain) {
    Hold(ItemType::Katana);
    player_.SetCurrentState(PlayerState::Stay);
    player_.katana->OnActivate();
    player_.armsAnimator->SetSwimmingAnim(true);
    player_.SetCurrentState(PlayerState::Fly);
    EXPECT_TRUE(player_.katana->wasActivate);
    EXPECT_EQ(player_.armsAnimator->AnimItemType(), 149);
    EXPECT_FALSE(player_.armsAnimator->firstPersonAnimator->GetBool("Swiming"));

    // The mark of 0 shows that standing up again picks the type anew: 149 can come back only if
    // the held item is looked up once more.
    player_.armsAnimator->SetAnimItemType(0);
    player_.SetCurrentState(PlayerState::Stay);
    EXPECT_EQ(player_.armsAnimator->AnimItemType(), 149);
}

// For a player that is not local the held item plays no part. Sitting, sleeping and swimming put
// the checked tools away, while standing and flying keep them.
TEST_F(PlayerStateTest, AReplicaPutsEveryToolAwayExceptStandingOrFlying) {
    Player& other = MakeOtherPlayer();
    ASSERT_FALSE(other.IsLocal());
    for (PlayerState state :
         {PlayerState::Sit, PlayerState::Sleep, PlayerState::Swimming, PlayerState::Stay, PlayerState::Fly}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The starting state must differ from the tested one, or the change would be ignored. Stay
        // is the start except when Stay itself is tested, which begins from Fly.
        other.SetCurrentState(PlayerState::Stay == state ? PlayerState::Fly : PlayerState::Stay);
        ActivateAllTools(other);
        const int eventsBefore = events_;
        other.SetCurrentState(state);
        const bool keeps = state == PlayerState::Stay || state == PlayerState::Fly;
        EXPECT_EQ(other.axe->wasActivate, keeps);
        EXPECT_EQ(other.hook->wasActivate, keeps);
        EXPECT_EQ(other.pickAxe->wasActivate, keeps);
        EXPECT_EQ(events_, eventsBefore) << "a replica raises no event";
    }
}

// The bucket is the exception among the tools: its object is hidden but its wasActivate stays
// true. Among the hand items Cabbage and animalMeat are left visible.
TEST_F(PlayerStateTest, ResetPlayerPutsAwayToolsButTheBucketAndHidesMostHandItems) {
    ActivateAllTools(player_);
    for (HandFoodItem* food : player_.GetComponentsInChildren<HandFoodItem>(true))
        food->gameObject().SetActive(true);
    player_.bucket->gameObject().SetActive(true);

    player_.ResetPlayer();

    for (Torvane::Weapons::PlayerBaseWeapon* tool :
         player_.GetComponentsInChildren<Torvane::Weapons::PlayerBaseWeapon>(true))
        EXPECT_EQ(tool->wasActivate, tool == player_.bucket.get()) << tool->gameObject().name();
    EXPECT_FALSE(player_.bucket->gameObject().activeSelf());
    for (HandFoodItem* food : player_.GetComponentsInChildren<HandFoodItem>(true)) {
        const bool left = food == player_.Cabbage.get() || food == player_.animalMeat.get();
        EXPECT_EQ(food->gameObject().activeSelf(), left) << food->gameObject().name();
    }
}

// DisableWeapon hides the objects of active tools without clearing wasActivate, and EnableWeapon
// uses that flag to know which to show again. Clearing the flag while hiding would leave the hands
// empty after the pose.
TEST_F(PlayerStateTest, ScriptedPosesHideEveryActiveToolButTheBaitsAndTheBucketAndKeepThemActive) {
    ActivateAllTools(player_);
    player_.bucket->gameObject().SetActive(true);
    const auto tools = player_.GetComponentsInChildren<Torvane::Weapons::PlayerBaseWeapon>(true);
    player_.DisableWeapon();
    for (Torvane::Weapons::PlayerBaseWeapon* tool : tools) {
        // The two baits and the bucket are not touched by DisableWeapon, so they are still visible
        // between the calls.
        const bool skipped =
            tool == player_.bait.get() || tool == player_.baitPoison.get() || tool == player_.bucket.get();
        EXPECT_EQ(tool->gameObject().activeSelf(), skipped) << tool->gameObject().name();
        EXPECT_TRUE(tool->wasActivate) << tool->gameObject().name();
    }
    player_.EnableWeapon();
    for (Torvane::Weapons::PlayerBaseWeapon* tool : tools)
        EXPECT_TRUE(tool->gameObject().activeSelf()) << tool->gameObject().name();
}

// The counterpart of the test above: with wasActivate false, EnableWeapon must not bring out a
// tool that the player had not taken.
TEST_F(PlayerStateTest, ScriptedPosesLeaveAToolThatIsPutAwayHidden) {
    player_.DisableWeapon();
    player_.EnableWeapon();
    EXPECT_FALSE(player_.katana->gameObject().activeSelf());
    EXPECT_FALSE(player_.katana->wasActivate);
}

// Two players are checked because with one alone a tool that pointed to the local player would
// look right. The counts of 23 tools and 12 hand items make sure the loops are not empty, and they
// have to follow when a tool or item is added to the player.
TEST_F(PlayerStateTest, EveryToolAndHandItemBelongsToItsPlayer) {
    Player& other = MakeOtherPlayer();
    for (Player* player : {&player_, &other}) {
        const auto tools = player->GetComponentsInChildren<Torvane::Weapons::PlayerBaseWeapon>(true);
        const auto foods = player->GetComponentsInChildren<HandFoodItem>(true);
        EXPECT_EQ(tools.size(), 23u);
        EXPECT_EQ(foods.size(), 12u);
        for (Torvane::Weapons::PlayerBaseWeapon* tool : tools) EXPECT_EQ(tool->PlayerOwner(), player);
        for (HandFoodItem* food : foods) EXPECT_EQ(food->owner.get(), player);
    }
}

TEST_F(PlayerStateTest, PausingStandsUpAndPutsTheToolsAway) {
    Hold(ItemType::Axe);
    player_.SetCurrentState(PlayerState::Sit);
    ActivateAllTools(player_);
    // The pause event is raised directly, so the test exercises the player's reaction to it
    // without going through a change of game state.
    Torvane::GameManager::GamePauseChanged().Raise(true);
    EXPECT_EQ(player_.CurrentState(), PlayerState::Stay);
    EXPECT_FALSE(player_.spear->wasActivate);
    Torvane::GameManager::GamePauseChanged().Raise(false);
}

// The player's last used object tells which line to release. Both the controller's own zipping
// flag and the line's hold on the controller must end, or one side would go on with the ride.
TEST_F(PlayerStateTest, PausingOnAZipLineDetachesThePlayerFromTheLineItRides) {
    auto& line = engine::SceneObject::Create("ZipLine").AddComponent<ZipLineInteractionTrigger>();
    auto& other = engine::SceneObject::Create("OtherLine").AddComponent<ZipLineInteractionTrigger>();
    // Both lines are set up as if they carried this player, so releasing every line in the scene
    // would be noticed.
    for (ZipLineInteractionTrigger* ride : {&line, &other}) {
        ride->_playerFpsController = player_.fpsController;
        ride->SetZipping(true);
    }
    player_.Interactions->lastInteractionObject = line;
    player_.fpsController->SetIsZipping(true);
    Torvane::GameManager::GamePauseChanged().Raise(true);
    EXPECT_FALSE(player_.fpsController->IsZipping());
    EXPECT_FALSE(line._playerFpsController);
    EXPECT_FALSE(line._zipping);
    EXPECT_TRUE(other._playerFpsController) << "only the last used line";
    Torvane::GameManager::GamePauseChanged().Raise(false);
}

// Exactly one of the two buttons is offered at a time: shot while something is loaded, reload when
// nothing is.
TEST_F(PlayerStateTest, ThePistolAndTheFlashlightOfferReloadWhenEmptyAndShotOtherwise) {
    ui_.buttonShot = engine::SceneObject::Create("Shot");
    ui_.buttonReload = engine::SceneObject::Create("Reload");
    player_.SetCurrentState(PlayerState::Stay);
    const struct {
        ItemType held;
        bool loaded;
    } cases[]{{ItemType::SignalPistol, true},
              {ItemType::SignalPistol, false},
              {ItemType::Flashlight, true},
              {ItemType::Flashlight, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.held) << " loaded " << c.loaded);
        // One round counts as loaded for the pistol and half a charge for the flashlight; zero is
        // empty for both.
        player_.signalPistol->signalPistolModel.currentAmmo = c.loaded ? 1 : 0;
        player_.flashlight->flashLightData.batteryCharge = c.loaded ? 0.5f : 0.0f;
        Hold(c.held);
        // The player stands throughout, and entering Stay again would do nothing, so the active
        // slot is asked for its buttons directly.
        player_.Inventory->activeSlot->SetButtons();
        EXPECT_EQ(ui_.buttonShot->activeSelf(), c.loaded);
        EXPECT_EQ(ui_.buttonReload->activeSelf(), !c.loaded);
    }
}

// Three conditions must hold together: the pistol is in the hand, at least one round is loaded and
// no shot is running. Each failing row breaks just one of them; two rounds do not help during a
// shot, and a loaded pistol does not count while the axe is held.
TEST_F(PlayerStateTest, ThePistolCanShootWithARoundLoadedAndNoShotRunning) {
    const struct {
        ItemType held;
        int32_t rounds;
        bool shooting;
        bool canShoot;
    } cases[]{{ItemType::SignalPistol, 1, false, true},
              {ItemType::SignalPistol, 0, false, false},
              {ItemType::SignalPistol, 2, true, false},
              {ItemType::Axe, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rounds << " rounds, shooting " << c.shooting);
        Hold(c.held);
        // The rounds and the shot flag are written after the item is taken, so the answer is based
        // on exactly these values.
        player_.signalPistol->signalPistolModel.currentAmmo = c.rounds;
        player_.signalPistol->isShootingNow = c.shooting;
        EXPECT_EQ(player_.Inventory->activeSlot->CanShootPistol(), c.canShoot);
    }
}

}  // namespace
}  // namespace player_test
