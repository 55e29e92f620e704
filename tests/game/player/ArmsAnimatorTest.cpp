/*
 * Exercises an ArmsAnimator through two animators, the first-person arms' and the male body's, and
 * checks which parameters, blocks, held items and times result. The fixture hangs a body model
 * under the local player, so most tests make one call on arms() and then compare first() with
 * body(). The clock moves only when a test steps the app, with frames of one millisecond unless a
 * test that plays the authored states sets longer ones. Replica tests take a second player from
 * MakeOtherPlayer, for whom attacks and gesture windows are not driven.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/player/PlayerAnimators.hpp"
#include "engine/anim/Animator.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerAnimConstant.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;

// The local player with a loaded male body model whose animator is the third-person one.
class ArmsAnimatorTest : public PlayerTestWorld {
protected:
    ArmsAnimatorTest() {
        engine::SceneObject& body = engine::SceneObject::Create("MaleBody", &player_.transform());
        // The animator has to be on the body before the model is set up, because model.animator is
        // filled by a GetComponent lookup on the same object.
        content::AddPlayerBodyAnimator(body);
        CustomizationPlayer& model = body.AddComponent<CustomizationPlayer>();
        model.animator = body.GetComponent<engine::Animator>();
        model.SetPlayerOwner(player_);
        // The model reference and the sex belong together: the arms find their third-person
        // animator through both. With the sex set to Female and no such model, they fall back to
        // the first-person animator, as a later test shows.
        player_.MaleCustomizationPlayer = model;
        player_.SexPlayerType = SexPlayerType::Male;
        // Short frames keep the timing error small. A change is noticed at most about one frame
        // late, which is why the gesture tests can allow a tolerance of only 0.003 s.
        app().SetFrameDeltaTime(0.001f);

        // The body stands below the water line of an empty world: keep it from starting to swim.
        player_.GetComponentInChildren<FirstPersonController>(true)->SetEnabled(false);
    }

    ArmsAnimator& arms() { return *player_.armsAnimator; }
    engine::Animator& first() { return *arms().firstPersonAnimator; }
    // Reads the male model directly, so it keeps naming the same animator after a test changes the
    // player's sex.
    engine::Animator& body() { return *player_.MaleCustomizationPlayer->animator; }
    float Now() { return app().time().time(); }
    // Steps until the condition holds and answers the time it first held.
    float TimeWhen(const std::function<bool()>& condition) {
        // The condition is checked before each step, so one that already holds costs no time.
        // After 5000 steps, 5 s at 0.001 s a frame, the loop gives up and the current time is
        // returned anyway; the caller's comparison then fails instead of the test hanging.
        for (int frame = 0; frame < 5000 && !condition(); ++frame) app().Step();
        return Now();
    }
};

// Looks up every id among the parameters of both controllers, including those that an operation
// writes to one animator only. With no body model, body parameters are written to the arms'
// animator, so both have to define the full set.
TEST_F(ArmsAnimatorTest, BothControllersDefineEveryParameterTheArmsWrite) {
    using C = PlayerAnimConstant;
    // Named constants and hashes taken here from a string are mixed in one list; both are compared
    // with nameHash(), so a parameter renamed in a controller is reported by its id.
    const std::vector<int32_t> ids{C::SwimingMoveMultiply,
                                   C::Move,
                                   C::Sprint,
                                   C::HammerBuild,
                                   C::AxeDestroy,
                                   C::ItemsUse,
                                   C::Sleep,
                                   C::Watering,
                                   C::ItemsPlace,
                                   C::ItemsTake,
                                   C::Attack,
                                   C::Swiming,
                                   C::SwimingClimbDovo,
                                   C::FishingRodStartCatch,
                                   C::FishingRodCatchItemType,
                                   C::FishingRodFishCatch,
                                   C::FishingRodRodSwing,
                                   C::FishingRodRodPull,
                                   C::ItemTypeAnimation,
                                   C::EatWaterBottle,
                                   C::EatCabbage,
                                   C::EatCannedFood,
                                   C::EatCarrot,
                                   C::EatCoconutOpen,
                                   C::EatPotato,
                                   C::EatCupFull,
                                   C::EatFish,
                                   C::EatShark,
                                   C::EatAnimalMeat,
                                   C::HealBandage,
                                   C::ExtinguisherUse,
                                   C::FlashlightReload,
                                   C::HookSwingHash,
                                   C::HookThrowHash,
                                   C::HookIdleHash,
                                   C::HookPull,
                                   C::SignalPistolShoot,
                                   C::SignalPistolReload,
                                   C::Jumping,
                                   C::IsDead,
                                   C::CaptainWelcome,
                                   C::BaitSwingHash,
                                   C::BaitThrowHash,
                                   C::Sit,
                                   C::EatBread,
                                   C::SleepItem,
                                   C::SitItem,
                                   C::Climbing,
                                   engine::Animator::StringToHash("Blocked"),
                                   engine::Animator::StringToHash("MoveDirX"),
                                   engine::Animator::StringToHash("MoveDirY"),
                                   engine::Animator::StringToHash("Emotion"),
                                   engine::Animator::StringToHash("PhotoModeChangedTrigger"),
                                   engine::Animator::StringToHash("ZipLineAttached"),
                                   engine::Animator::StringToHash("ZipLineAttachedTrigger")};
    for (engine::Animator* animator : {&first(), &body()}) {
        for (int32_t id : ids) {
            const auto& parameters = animator->parameters();
            EXPECT_TRUE(std::any_of(parameters.begin(), parameters.end(),
                                    [id](const auto& parameter) { return parameter.nameHash() == id; }))
                << animator->runtimeAnimatorController()->name << " lacks parameter id " << id;
        }
    }
    using Kind = engine::AnimatorControllerParameterType;
    // One name has two kinds: a trigger is used up by the transition it starts, while a bool holds
    // until it is written again. A write to both animators therefore has to treat each by its own
    // kind.
    EXPECT_EQ(first().runtimeAnimatorController()->FindParameter("Captain_Welcome")->type, Kind::Trigger);
    EXPECT_EQ(body().runtimeAnimatorController()->FindParameter("Captain_Welcome")->type, Kind::Bool);
}

// Follows one take through its whole timeline. The arms' part lasts 0.467 s with the middle
// callback at half of it, 0.467 / 2 = 0.2335 s, and the body's part runs on to 1.833 s. Each wait
// continues where the last one stopped, but all offsets are measured from the same start.
TEST_F(ArmsAnimatorTest, ATakeGestureOpensItsWindowMidwayAndClearsTheBlockAtBothEnds) {
    const float start = Now();
    // A negative time marks a callback that has not run yet; the wait below tests for a value of
    // zero or more.
    float middleAt = -1.0f;
    bool startRan = false;
    arms().TakeAnimation([&] { startRan = true; }, [&] { middleAt = Now(); });
    // The block and the bools on both animators are set inside the call itself, before any frame
    // passes. The callbacks and the inventory block come later, from the running sequence.
    EXPECT_TRUE(arms().BlockChangeActiveItem);
    EXPECT_TRUE(first().GetBool("Items_Take"));
    EXPECT_TRUE(body().GetBool("Items_Take"));
    EXPECT_FALSE(startRan) << "the take's start runs on the sequence's first step";

    app().Step();
    EXPECT_TRUE(startRan);
    EXPECT_FALSE(ui_.CanUseInventory()) << "the gesture blocks the inventory";
    EXPECT_FALSE(arms().canTake);

    // Items can be taken only in the second half of the arms' gesture: canTake is false on the
    // first step, true from 0.2335 s and false again at 0.467 s.
    TimeWhen([&] { return middleAt >= 0.0f; });
    EXPECT_NEAR(middleAt - start, 0.2335f, 0.003f);
    EXPECT_TRUE(arms().canTake);

    EXPECT_NEAR(TimeWhen([&] { return !arms().BlockChangeActiveItem; }) - start, 0.467f, 0.003f);
    EXPECT_FALSE(first().GetBool("Items_Take"));
    EXPECT_TRUE(body().GetBool("Items_Take")) << "the body's gesture is still running";
    EXPECT_TRUE(ui_.CanUseInventory());
    EXPECT_FALSE(arms().canTake);

    // The block was already lifted at 0.467 s, so waiting for it now would return at once. Raising
    // it by hand makes the second clear visible, the one that comes with the end of the body's
    // gesture.
    arms().BlockChangeActiveItem = true;
    EXPECT_NEAR(TimeWhen([&] { return !arms().BlockChangeActiveItem; }) - start, 1.833f, 0.003f);
    EXPECT_FALSE(body().GetBool("Items_Take"));
}

// Unlike a take, a place calls its start callback before PlaceAnimation returns, so no step is
// needed before the check. The arms finish at 0.467 s and the body at 1.683 s, 1.216 s later.
TEST_F(ArmsAnimatorTest, APlaceGestureRunsItsStartAtOnceAndEndsForTheBodyLater) {
    const float start = Now();
    bool startRan = false;
    // The second callback is an empty function, so the gesture has to reach its end with nothing
    // to call there.
    arms().PlaceAnimation([&] { startRan = true; }, {});
    EXPECT_TRUE(startRan);
    EXPECT_TRUE(body().GetBool("Items_Place"));
    EXPECT_NEAR(TimeWhen([&] { return !first().GetBool("Items_Place"); }) - start, 0.467f, 0.003f);
    EXPECT_NEAR(TimeWhen([&] { return !body().GetBool("Items_Place"); }) - start, 1.683f, 0.003f);
}

TEST_F(ArmsAnimatorTest, AWelcomeReallowsTheInventoryEvenOnAReplicaAndLeavesTheBlockAlone) {
    Player& other = MakeOtherPlayer();
    ArmsAnimator& replica = *other.armsAnimator;
    // The katana is made active first, so that hiding its object and showing it again can both be
    // observed.
    other.katana->OnActivate();
    // Closed by hand, so the later check proves that the welcome itself opens the inventory again,
    // although this arms component belongs to another player.
    ui_.SetCanUseInventory(false);
    replica.CaptainWelcomeAnimation({}, {});
    app().Step();
    EXPECT_FALSE(other.katana->gameObject().activeSelf()) << "the owner's weapons are put out of sight";
    EXPECT_TRUE(other.katana->wasActivate) << "but stay active";
    // Long enough for the welcome to finish, after which the weapon's object is shown again.
    app().StepSeconds(1.6f);
    EXPECT_TRUE(ui_.CanUseInventory());
    EXPECT_TRUE(other.katana->gameObject().activeSelf());
    EXPECT_FALSE(replica.BlockChangeActiveItem);
}

// One write and the single parameter it is judged by. The two flags give the result with the
// body's animator enabled; when it is disabled the body must read false whatever onBody says.
struct ParameterCase {
    const char* name;
    std::function<void(ArmsAnimator&)> write;
    const char* parameter;
    bool onArms;
    bool onBody;
};

// Runs the nine cases twice, with the body's animator enabled and then disabled. GetBool reads
// triggers as well as bools here, so Captain_Welcome can share one check although its kind differs
// between the controllers.
TEST_F(ArmsAnimatorTest, EachOperationWritesItsAnimatorsAndSkipsAnInactiveBody) {
    const std::vector<ParameterCase> cases{
        {"swimming", [](ArmsAnimator& a) { a.SetSwimmingAnim(true); }, "Swiming", true, true},
        {"jump", [](ArmsAnimator& a) { a.UpdateJumpAnim(true); }, "Jumping", false, true},
        {"dead", [](ArmsAnimator& a) { a.SetDeadAnim(true); }, "IsDead", false, true},
        {"attack", [](ArmsAnimator& a) { a.SetAttackAnim(true); }, "Attack", true, true},
        {"hammer", [](ArmsAnimator& a) { a.HammerBuildAnim(); }, "Hammer_Build", true, true},
        {"welcome", [](ArmsAnimator& a) { a.SetWelcomeAnim(true); }, "Captain_Welcome", true, true},
        {"sit", [](ArmsAnimator& a) { a.SetSitAnim(true, ArmsAnimator::SitItemInteract::Table); }, "Sit",
         false, true},
        {"zip line", [](ArmsAnimator& a) { a.SetZipLineAttach(true); }, "ZipLineAttachedTrigger", true, true},
        {"blocked", [](ArmsAnimator& a) { a.SetBlocked(true); }, "Blocked", false, true},
    };
    for (bool bodyActive : {true, false}) {
        for (const ParameterCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (bodyActive ? " (body shown)" : " (body hidden)"));
            // Puts the parameters back to their defaults. Without this, a value left true by the
            // pass with the body shown would still be read in the pass with it hidden.
            body().Rebind();
            first().Rebind();
            // Hidden means a disabled animator component, not an inactive object. It has to be set
            // before the write, which decides by it whether to touch the body.
            body().SetEnabled(bodyActive);
            c.write(arms());
            EXPECT_EQ(first().GetBool(c.parameter), c.onArms);
            EXPECT_EQ(body().GetBool(c.parameter), c.onBody && bodyActive);
        }
    }
}

// The counterpart of the case table: the sleep flag, the sleeping place and the item type reach
// the body even while its animator is disabled, so these values are already there when it is
// enabled again.
TEST_F(ArmsAnimatorTest, ItemKindsAndPlacesGoToTheBodyEvenWhenItIsHidden) {
    body().SetEnabled(false);
    arms().SetSleepAnim(true, ArmsAnimator::SleepItemInteract::Hammock);
    EXPECT_TRUE(first().GetBool("Sleep"));
    EXPECT_TRUE(body().GetBool("Sleep"));
    // The place enumerator is written as its integer value, which is 2 for Hammock.
    EXPECT_EQ(body().GetInteger("SleepItem"), 2);
    arms().SetAnimItemType(149);
    EXPECT_EQ(first().GetInteger("ItemType"), 149);
    EXPECT_EQ(body().GetInteger("ItemType"), 149);
}

TEST_F(ArmsAnimatorTest, WithoutABodyModelTheArmsTakeTheBodysParameters) {
    player_.SexPlayerType = SexPlayerType::Female;
    // The sex is changed before this second component is added, so its lookup meets a player
    // without a model for that sex. It shares the existing arms' animator, which lets first() read
    // what it writes.
    ArmsAnimator& fresh = player_.gameObject().AddComponent<ArmsAnimator>();
    fresh.firstPersonAnimator = arms().firstPersonAnimator;
    EXPECT_EQ(fresh.ThirdPersonAnimator(), &first());
    // Jumping normally goes to the body alone. With both roles filled by one animator it lands on
    // the arms instead of being dropped.
    fresh.UpdateJumpAnim(true);
    // Detaching raises the trigger too: the call passes false and ZipLineAttachedTrigger is still
    // expected to be set.
    fresh.SetZipLineAttach(false);
    EXPECT_TRUE(first().GetBool("Jumping"));
    EXPECT_TRUE(first().GetBool("ZipLineAttachedTrigger"));
}

TEST_F(ArmsAnimatorTest, AReplicaNeitherAttacksNorGestures) {
    Player& other = MakeOtherPlayer();
    ArmsAnimator& replica = *other.armsAnimator;
    replica.SetAttackAnim(true);
    EXPECT_FALSE(replica.firstPersonAnimator->GetBool("Attack"));
    // Raised by hand, so that a Blocker call which touched the window on a replica would show up
    // as a change.
    replica.canTake = true;
    replica.Blocker();
    EXPECT_TRUE(replica.canTake) << "gesture windows belong to the local player";
    // The animator passed in belongs to the local player's body, not to this replica, and the
    // answer is still true.
    EXPECT_TRUE(replica.IsSelfAnimator(body()));
}

// The expected speeds fit 0.5 plus half of the larger absolute input, capped at 1. For (0.4, -0.8)
// that is 0.5 + 0.5 x 0.8 = 0.9, and an input of 3 stops at 1. Out of the water the speed stays at
// 0.5 whatever the input.
TEST_F(ArmsAnimatorTest, SwimmingSpeedFollowsTheLargerInputWithinItsRange) {
    struct SpeedCase {
        engine::Vector2 input;
        bool swimming;
        float speed;
    };
    for (const SpeedCase& c : std::vector<SpeedCase>{{{0.0f, 0.0f}, true, 0.5f},
                                                     {{0.4f, -0.8f}, true, 0.9f},
                                                     {{3.0f, 0.0f}, true, 1.0f},
                                                     {{1.0f, 1.0f}, false, 0.5f}}) {
        arms().UpdateSwimAnimSpeed(c.input, c.swimming);
        EXPECT_FLOAT_EQ(first().GetFloat("SwimingSpeedMult"), c.speed) << c.input.x << "," << c.input.y;
        EXPECT_FLOAT_EQ(body().GetFloat("SwimingSpeedMult"), c.speed);
    }
}

TEST_F(ArmsAnimatorTest, EatingSetsTheItemAndItsTriggerAndShowsTheFoodAtTheBeginEvent) {
    // The trigger and the food object are listed separately because they are chosen separately:
    // both cooked fish show FishMeet, but only CookedFish raises a trigger. The item type is
    // written in either case.
    struct EatCase {
        ItemType item;
        const char* trigger;  // null: none
        // A pointer to member names the player's field without needing a player, so the table can
        // be built first and applied to player_ in the loop.
        engine::Ref<HandFoodItem> Player::*food;
    };
    const std::vector<EatCase> cases{
        {ItemType::CookedFish, "Eat_Fish", &Player::FishMeet},
        {ItemType::CookedFishSmall_2, nullptr, &Player::FishMeet},
        {ItemType::WaterBottle, "Eat_WaterBottle", &Player::bottleWater},
        {ItemType::CoockedDeerMeat, "Eat_AnimalMeat", &Player::animalMeat},
        {ItemType::Bandage, "Heal_Bandage", &Player::Bandage},
        {ItemType::Bread, "Eat_Bread", &Player::bread},
    };
    for (const EatCase& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.item));
        // Clears the trigger left by the previous food, which would otherwise be counted for this
        // one.
        first().Rebind();
        arms().EatAnim(c.item);
        EXPECT_EQ(arms().AnimItemType(), static_cast<int32_t>(c.item));
        // Counts all the triggers that are set, so a second one raised by mistake fails too, and a
        // food without a trigger is proved to raise none.
        int triggersSet = 0;
        for (const auto& parameter : first().parameters())
            if (parameter.type == engine::AnimatorControllerParameterType::Trigger &&
                first().GetBool(parameter.name))
                ++triggersSet;
        EXPECT_EQ(triggersSet, c.trigger ? 1 : 0);
        if (c.trigger) {
            EXPECT_TRUE(first().GetBool(c.trigger));
        }

        HandFoodItem& food = *(player_.*c.food);
        // Called directly in place of the animation event, so the food's visibility is checked
        // without playing the gesture.
        arms().EatBegin(c.item);
        EXPECT_TRUE(arms().EatAnimNow);
        EXPECT_TRUE(food.gameObject().activeSelf());
        arms().EatEnd(c.item);
        EXPECT_FALSE(arms().EatAnimNow);
        EXPECT_FALSE(food.gameObject().activeSelf());
    }
}

TEST_F(ArmsAnimatorTest, ShowingAnItemTakesItsToolOnlyWhileToolsMayBeUsed) {
    // The state decides whether tools may be shown: Stay allows it, while the same kind of call in
    // Sit further down leaves the axe put away.
    player_.SetCurrentState(PlayerState::Stay);
    arms().ShowItem(ItemType::HammerDurable, first());
    EXPECT_TRUE(player_.hammer->wasActivate);
    // The hook keeps its strength as a flag on the tool, so showing the durable item has to set
    // _isStrong as well as take the hook out.
    arms().ShowItem(ItemType::HookWithRopeDurable, first());
    EXPECT_TRUE(player_.hook->_isStrong);
    arms().ShowItem(ItemType::Bucket, first());
    EXPECT_FALSE(player_.bucket->wasActivate) << "the bucket is never shown here";
    arms().HideItem(ItemType::HammerDurable, first());
    EXPECT_FALSE(player_.hammer->wasActivate);

    player_.SetCurrentState(PlayerState::Sit);
    arms().ShowItem(ItemType::Axe, first());
    EXPECT_FALSE(player_.axe->wasActivate);
}

TEST_F(ArmsAnimatorTest, AReplicaShowingFoodOnlyPutsItsToolsAway) {
    Player& other = MakeOtherPlayer();
    // Every tool starts active, so the loop below can tell that showing food has put them away.
    // The bucket is left out of the check.
    ActivateAllTools(other);
    other.armsAnimator->ShowItem(ItemType::CookedFish, *other.armsAnimator->firstPersonAnimator);
    for (Torvane::Weapons::PlayerBaseWeapon* tool :
         other.GetComponentsInChildren<Torvane::Weapons::PlayerBaseWeapon>(true))
        if (tool != other.bucket.get()) {
            EXPECT_FALSE(tool->wasActivate) << tool->gameObject().name();
        }
    // A weapon is different from food: for this item the replica does activate the matching tool.
    other.armsAnimator->ShowItem(ItemType::Katana, *other.armsAnimator->firstPersonAnimator);
    EXPECT_TRUE(other.katana->wasActivate);
}

TEST_F(ArmsAnimatorTest, HoldingUpACaughtFishShowsOnlyThatKindAndRestoresTheRod) {
    FishingRod& rod = *player_.metalMetalFishingRod;
    rod.rodView = engine::SceneObject::Create("RodView", &rod.transform());
    rod.FishDatas.clear();  // only the two kinds below
    // The order fixes the indexes used below: entry 0 is the raw fish and entry 1 the shark. Each
    // entry gets its own objects, so the one in the hand and the one on the float can be checked
    // apart.
    for (ItemType kind : {ItemType::RawFish, ItemType::RawShark})
        rod.FishDatas.push_back({kind, engine::SceneObject::Create("InHand"),
                                 engine::SceneObject::Create("OnFloat"), 1, nullptr});
    // Has to be set before the animation starts, since it selects which entry is shown in the
    // hand.
    rod.currentFishTaken = ItemType::RawShark;
    // Set so that the end of the animation has something to clear; it ends the fishing as well as
    // bringing the rod back into view.
    rod.fishing = true;
    arms().StartTakeFishAnim();
    EXPECT_FALSE(rod.rodView->activeSelf());
    EXPECT_FALSE(rod.FishDatas[0].fishInHand->activeSelf());
    EXPECT_TRUE(rod.FishDatas[1].fishInHand->activeSelf());
    EXPECT_FALSE(rod.FishDatas[1].fishInCork->activeSelf());
    arms().EndTakeFishAnim();
    EXPECT_FALSE(rod.fishing);
    EXPECT_TRUE(rod.rodView->activeSelf());
    EXPECT_FALSE(rod.FishDatas[1].fishInHand->activeSelf());
}

TEST_F(ArmsAnimatorTest, TheAuthoredArmsTakeOutTheHeldToolAndSwapItWhenTheItemChanges) {
    // At the fixture's 0.001 s a frame the 20 steps below would cover only 0.02 s. With 0.05 s
    // they cover a full second, enough for the hide state to end and the next tool to come out.
    app().SetFrameDeltaTime(0.05f);
    player_.SetCurrentState(PlayerState::Stay);
    arms().SetAnimItemType(static_cast<int32_t>(ItemType::Axe));
    app().Step(2);
    EXPECT_TRUE(player_.axe->wasActivate);
    arms().SetAnimItemType(static_cast<int32_t>(ItemType::Katana));
    app().Step(2);
    EXPECT_TRUE(player_.axe->wasActivate) << "until its hide state ends";
    app().Step(20);
    EXPECT_FALSE(player_.axe->wasActivate);
    EXPECT_TRUE(player_.katana->wasActivate);
}

// Nothing here calls EatBegin or EatEnd; the events in the played clips have to do it. The small
// fish raises no trigger, so its gesture must start from the item type alone.
TEST_F(ArmsAnimatorTest, TheAuthoredEatGesturesShowTheFoodBetweenTheirBeginAndEndEvents) {
    app().SetFrameDeltaTime(0.05f);
    for (ItemType food : {ItemType::CookedFishSmall_2, ItemType::Bread}) {
        SCOPED_TRACE(engine::EnumName(food));
        arms().EatAnim(food);
        // Ten steps reach 0.5 s, between the two events, and thirty more reach 2 s, past the end
        // event.
        app().Step(10);
        EXPECT_TRUE(arms().EatAnimNow);
        app().Step(30);
        EXPECT_FALSE(arms().EatAnimNow);
        // Takes the food out of the hand and gives the controller two frames to react before the
        // next food is started.
        arms().SetAnimItemType(0);
        app().Step(2);
    }
    EXPECT_FALSE(player_.FishMeet->gameObject().activeSelf());
    EXPECT_FALSE(player_.bread->gameObject().activeSelf());
}

}  // namespace
}  // namespace player_test
