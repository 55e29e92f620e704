/*
 * Runs one offline game through the island trip, from the kayak on the raft to the island and
 * back. The fixture builds a Peer without a network, so its player is spawned locally and a trip
 * starts without waiting for others. The tests put route pages into inventory cells, press the
 * kayak or call the island manager, and then read the window, the game state and the manager's
 * flags. Game time moves on just when a test steps the app, at 0.1 s a frame, so frame counts here
 * stand for exact durations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/KayakInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_RouteListForAdsManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/windows/ReadinessCheckWindow.hpp"
#include "game/ui/windows/RouteChoiceWindow.hpp"
#include "game/ui/windows/ui_GetRouteListForAdsButton.hpp"
#include "game/world/PropsController.hpp"
#include "tests/game/world/IslandsRoom.hpp"
#include "tests/support/TestAds.hpp"

namespace islands_test {
namespace {

using Torvane::GameState;
using Torvane::Building::KayakBaseBuilding;
using Size = IslandRouteListData::IslandSize;
using Type = IslandRouteListData::IslandType;

// One offline game on its raft with its local player.
class IslandTripTest : public testing::Test {
protected:
    // A null network makes the Peer constructor stop before it connects, and Enter then takes the
    // local player template. One frame runs before the test body begins.
    void SetUp() override {
        peer_ = std::make_unique<Peer>(nullptr, "offline", true);
        peer_->Enter();
        peer_->app().Step();
    }
    void TearDown() override { peer_.reset(); }

    // The condition is tested before the first step, so a state that already holds costs no frame.
    // The default 100 frames are 10 s of game time.
    bool StepUntil(const std::function<bool()>& done, int frames = 100) {
        for (int frame = 0; frame < frames && !done(); ++frame) peer_->app().Step();
        return done();
    }
    // The cast is unchecked and relies on the kayak piece being a KayakBaseBuilding. Tests with
    // two kayaks pass different x values to keep them apart.
    KayakBaseBuilding& Kayak(float x) {
        return static_cast<KayakBaseBuilding&>(peer_->Built(BuildItemId::Kayak, {x, 0.0f, 6.0f}));
    }
    // The kayak's use, pressed by the local player, through its place gesture.
    void UseKayak(KayakBaseBuilding& kayak) {
        KayakInteractionObject* use = kayak.GetComponentInChildren<KayakInteractionObject>(true);
        // A failed ASSERT returns from this helper alone; the calling test runs on.
        ASSERT_NE(use, nullptr);
        use->Interact(peer_->player(), true);
        // Twenty frames give the gesture 2 s to finish, so callers can check the outcome directly
        // after this call.
        peer_->app().Step(20);
    }
    int32_t Count(ItemType item) { return peer_->player().Inventory->GetCountAtInventory(item); }

    std::unique_ptr<Peer> peer_;
};

TEST_F(IslandTripTest, TheKayakNeedsAnAnchorDownToOpenTheRouteWindowWithItself) {
    // The message controller has to exist before the kayak is used, because the refusal is read
    // back from it.
    auto& toasts = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    KayakBaseBuilding& kayak = Kayak(0.0f);
    // The page is in place before the first use, so the refusal can come from the anchor alone and
    // not from an empty route list.
    peer_->PutPage(3, Route(Size::Small, Type::Island2));
    UseKayak(kayak);
    EXPECT_EQ(toasts.lastMessage(),
              engine::Localization::Current().GetText("Kayk/Interaction/NeedAnchorDown"));
    EXPECT_EQ(peer_->game().gameState(), GameState::InGame);

    PropsController::Instance()->OnAnchorDown();
    UseKayak(kayak);
    EXPECT_EQ(peer_->game().gameState(), GameState::ChooseRouteIsland);
    RouteChoiceWindow& window = peer_->routes();
    EXPECT_TRUE(window.IsOpenWindow());
    EXPECT_EQ(window.selectedKayak.get(), &kayak);
    ASSERT_EQ(window.listRoutes.size(), 1u);
    EXPECT_EQ(window.listRoutes.front()->data, Route(Size::Small, Type::Island2));
}

TEST_F(IslandTripTest, TravelStartsTheTripToThePagesIslandAndMarksOnlyTheUsedKayak) {
    KayakBaseBuilding& used = Kayak(0.0f);
    KayakBaseBuilding& other = Kayak(4.0f);
    // Marked beforehand, so the later false proves that a trip clears old marks as well as setting
    // the new one.
    other.isTraveled = true;
    PropsController::Instance()->OnAnchorDown();
    const IslandRouteListData route = Route(Size::Medium, Type::Island5);
    peer_->PutPage(1, route);
    int traveled = 0;
    // The callback holds a reference to a local counter, and the event is reached without an
    // instance. It is therefore unsubscribed by owner before the counter goes out of scope.
    IslandManager::PlayerTraveled().Subscribe([&traveled] { ++traveled; }, this);
    UseKayak(used);
    RouteChoiceWindow& window = peer_->routes();
    ASSERT_EQ(window.listRoutes.size(), 1u);
    // Switching the row's toggle on is what chooses the route; the travel button then acts on the
    // chosen row.
    window.listRoutes.front()->Toggle->SetIsOn(true);
    // No frame is stepped between the press and the checks, so the offline trip has to be complete
    // when this call returns.
    window.Button_Travel();

    IslandManager& islands = peer_->islands();
    EXPECT_TRUE(peer_->game().IsIsland);
    EXPECT_TRUE(IslandManager::FromIsland());
    EXPECT_EQ(islands.LastIslandData, route);
    EXPECT_EQ(islands.LoadedIslandType(), Type::Island5);
    EXPECT_GE(islands.GenerateSeed, 1) << "never 0, which seeds from each peer's clock";
    EXPECT_TRUE(islands.removeRouteList) << "the page goes on arrival";
    EXPECT_FALSE(islands.isInitiator);
    EXPECT_TRUE(used.isTraveled);
    EXPECT_FALSE(other.isTraveled);
    EXPECT_EQ(traveled, 1);
    IslandManager::PlayerTraveled().UnsubscribeOwner(this);

    // A trip with kayak id -1 would clear the marks if it ran. That the used kayak keeps its mark
    // shows the call stops before it touches any kayak.
    islands.TryTravelIsland(Route(Size::Large, Type::Island7), true, -1);
    EXPECT_EQ(islands.LastIslandData, route) << "on an island a trip out does nothing";
    EXPECT_TRUE(used.isTraveled);
}

TEST_F(IslandTripTest, TheWayBackOnlyLeavesAnIslandAndEmptiesTheDoorKeysButNotTheChestItem) {
    PlayerInventory& inventory = *peer_->player().Inventory;
    inventory.AddItem(ItemType::KeyDoor1, 1, false);
    inventory.AddItem(ItemType::KeyDoor2, 1, false);
    inventory.AddItem(ItemType::ChestIsland, 1, false);
    int traveled = 0;
    IslandManager::PlayerTraveled().Subscribe([&traveled] { ++traveled; }, this);
    peer_->islands().TryTravelDovo(true);
    EXPECT_EQ(traveled, 0) << "on the raft the way back does nothing";
    EXPECT_EQ(Count(ItemType::KeyDoor1), 1);

    // Sets the island flag by hand instead of making a trip, so that the way back is tested on its
    // own.
    peer_->game().IsIsland = true;
    peer_->islands().TryTravelDovo(true);
    EXPECT_EQ(traveled, 1) << "alone the trip back starts at once";
    EXPECT_FALSE(peer_->game().IsIsland);
    EXPECT_EQ(Count(ItemType::KeyDoor1), 0);
    EXPECT_EQ(Count(ItemType::KeyDoor2), 0);
    EXPECT_EQ(Count(ItemType::ChestIsland), 1);
    IslandManager::PlayerTraveled().UnsubscribeOwner(this);
}

// Neither an anchor nor a page is set up here, so the use has to take the way back before it looks
// at either.
TEST_F(IslandTripTest, UsingTheKayakOnAnIslandTakesThePlayerBackWithoutAnAnchor) {
    KayakBaseBuilding& kayak = Kayak(0.0f);
    peer_->game().IsIsland = true;
    UseKayak(kayak);
    EXPECT_FALSE(peer_->game().IsIsland);
    EXPECT_EQ(peer_->game().gameState(), GameState::InGame);
}

TEST_F(IslandTripTest, ANewTripMarksNoKayakForAnIdOfMinusOne) {
    KayakBaseBuilding& first = Kayak(0.0f);
    KayakBaseBuilding& second = Kayak(4.0f);
    // Both start marked, since with unmarked kayaks the test would pass even if the trip left the
    // marks alone.
    first.isTraveled = second.isTraveled = true;
    peer_->islands().TryTravelIsland(Route(Size::Small, Type::Island1), true, -1);
    EXPECT_FALSE(first.isTraveled);
    EXPECT_FALSE(second.isTraveled);
}

TEST_F(IslandTripTest, TheRouteWindowListsPagesInCellOrderAndChoosesNoOldRow) {
    // Cell 5 is filled before cell 2, so listing in order of arrival would put Island10 first and
    // fail.
    peer_->PutPage(5, Route(Size::Large, Type::Island10));
    peer_->PutPage(2, Route(Size::Small, Type::Island9));
    RouteChoiceWindow& window = peer_->routes();
    window.OpenWindow();
    ASSERT_EQ(window.listRoutes.size(), 2u);
    EXPECT_EQ(window.listRoutes[0]->data.islandType, Type::Island9) << "cell 2 comes first";
    EXPECT_EQ(window.listRoutes[1]->data.islandType, Type::Island10);
    EXPECT_FALSE(window.travelButton->interactable()) << "nothing is chosen yet";
    window.listRoutes[1]->Toggle->SetIsOn(true);
    EXPECT_EQ(window.currentRouteList.get(), window.listRoutes[1].get());
    EXPECT_TRUE(window.travelButton->interactable());
    window.Button_Close();
    EXPECT_EQ(peer_->game().gameState(), GameState::InGame);
    // Reopening builds the rows afresh. A choice kept from the last opening would point at a row
    // that is gone and leave the travel button enabled.
    window.OpenWindow();
    EXPECT_FALSE(window.currentRouteList) << "the rows of the last opening are gone";
    EXPECT_FALSE(window.travelButton->interactable());
}

TEST_F(IslandTripTest, WithoutAPageTheKayakOpensTheEmptyWindowWhoseCloseReturnsToPlay) {
    KayakBaseBuilding& kayak = Kayak(0.0f);
    PropsController::Instance()->OnAnchorDown();
    UseKayak(kayak);
    ASSERT_TRUE(peer_->ui().EmptyRouteListWindow->IsOpenWindow());
    // Closing looks for pages again: with none the game returns to play, while a page that arrived
    // in the meantime leads on to the route window.
    peer_->ui().EmptyRouteListWindow->CloseWindow();
    EXPECT_EQ(peer_->game().gameState(), GameState::InGame);

    UseKayak(kayak);
    peer_->PutPage(0, Route(Size::Small, Type::Island3));
    peer_->ui().EmptyRouteListWindow->CloseWindow();
    EXPECT_EQ(peer_->game().gameState(), GameState::ChooseRouteIsland) << "a page came meanwhile";
    EXPECT_TRUE(peer_->routes().IsOpenWindow());
}

TEST_F(IslandTripTest, TheReadinessTimerCountsFromThirtyAndClosesASecondAfterOne) {
    ReadinessCheckWindow& check = peer_->check();
    check.ShowWaitGroup(false);
    ASSERT_TRUE(check.IsOpenWindow());
    EXPECT_EQ(check.WaitTimer->text(), "00:30");
    // Thirty down to one is 29 s, about 290 frames, so the limit of 400 leaves room to spare.
    ASSERT_TRUE(StepUntil([&check] { return check.WaitTimer->text() == "00:01"; }, 400));
    EXPECT_TRUE(check.IsOpenWindow());
    // Nine frames are 0.9 s, just short of the last second. The three further frames allowed below
    // absorb rounding in the summed frame times.
    peer_->app().Step(9);
    EXPECT_TRUE(check.IsOpenWindow());
    EXPECT_TRUE(StepUntil([&check] { return !check.IsOpenWindow(); }, 3));
}

TEST_F(IslandTripTest, AnAdGivesASmallIslandPageOnceACooldownAndADeclinedAdGivesNothing) {
    bool watched = false;
    testing_support::ScriptedAdProvider& ads = testing_support::MakeReadyAds().provider;
    // Reads the flag by reference at each showing, so setting it later turns the next ad into a
    // watched one.
    ads.watch = [&] { return watched; };
    engine::SceneObject& object = engine::ui::CreateUiObject("GetRouteListForAds");
    auto& forAds = object.AddComponent<ui_GetRouteListForAdsButton>();
    forAds.button = object.AddComponent<engine::ui::Button>();
    forAds.buttonText =
        engine::ui::CreateUiObject("Text", &engine::ui::RectOf(object)).AddComponent<engine::ui::Text>();
    forAds.adPlacement = testing_support::RewardedPlacement("RouteList");
    // The button, text and placement are assigned before this frame, so the component first
    // updates with all of them set.
    peer_->app().Step();
    const auto watchAd = [&] {
        forAds.button->onClick().Raise();
        testing_support::StepWhileAdShows(peer_->app());
    };

    watchAd();
    EXPECT_EQ(ads.shows, 1);
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageSmall), 0) << "a declined ad grants nothing";
    // A declined ad must not start the cooldown, or the second attempt below could show no ad.
    EXPECT_FALSE(z_RouteListForAdsManager::Instance()->IsCooldown());

    watched = true;
    watchAd();
    ASSERT_EQ(Count(ItemType::IslandScannerRoutePageSmall), 1);
    peer_->player().Inventory->ForEachRouteListDo([this](int32_t, const IslandRouteListData& route) {
        EXPECT_EQ(route.islandSize, Size::Small);
        EXPECT_EQ(peer_->islands().GetIslandInfo(route.islandType)->size, Size::Small);
    });
    peer_->app().Step();
    EXPECT_FALSE(forAds.button->interactable()) << "the cooldown holds the button back";
    // Raises the click event itself although the button is disabled, so the unchanged count shows
    // that the cooldown also holds behind the button.
    watchAd();
    EXPECT_EQ(ads.shows, 2) << "no ad while the cooldown runs";
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageSmall), 1);
}

}  // namespace
}  // namespace islands_test
