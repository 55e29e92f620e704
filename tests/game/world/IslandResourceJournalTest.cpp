/*
 * Checks how island pickups are counted and shown, from a collector that publishes the totals,
 * through the journal listener, to its short, full and completion windows. The fixture gives a
 * peer a journal with chosen totals; the tests then feed pickups through OnPickup or a raw network
 * call and read the counters, the row texts and the game state. The listener is found through a
 * static Instance(), so a test with two peers has to name the peer before each lookup. Network
 * tests let time pass before they read the other side, while the offline ones read results
 * directly after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/text/LocalizationContent.hpp"
#include "content/ui/IslandResourceWindows.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/ui/island/IslandResourceCompleteWindow.hpp"
#include "game/ui/island/IslandResourceFullWindow.hpp"
#include "game/ui/island/IslandResourceShortWindow.hpp"
#include "game/world/IslandPickableUIListener.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"
#include "tests/game/world/IslandsRoom.hpp"
#include "tests/support/TestAds.hpp"

namespace islands_test {
namespace {

using Torvane::GameState;
using Torvane::Island::IslandResourceCollector;
using Totals = std::vector<std::pair<ItemType, int32_t>>;

// Peers on an island whose journals are published with the given totals.
class IslandResourceJournalTest : public IslandsRoomTest {
protected:
    // Adds one entered peer without a Meet call. The tests that use it address that peer as
    // peer(0), so it has to run before their first Journal call.
    void Offline() {
        peers_.push_back(std::make_unique<Peer>(nullptr, "solo", true));
        peers_.back()->Enter();
    }

    // Builds the journal in a fixed order: the templates are registered, the journal is added, the
    // island flag is set and one frame runs before the collector hands out its totals. Each listed
    // item then starts at 0 of its total, so {Stone, 2} reads "Stone 0/2".
    static IslandPickableUIListener& Journal(Peer& peer, const Totals& totals) {
        // The result is dropped because the call matters for its effect:
        // AddIslandResourceJournal() takes no peer, so the peer's app has to be selected
        // beforehand.
        peer.app();
        content::RegisterIslandResourceTemplates(peer.app());
        content::AddIslandResourceJournal();
        peer.game().IsIsland = true;
        peer.app().Step();
        // The collector is a local that is driven by hand and gone when this method returns. The
        // totals must therefore have reached the listener by the end of Tick(), and the tests do
        // read rows straight after this call.
        IslandResourceCollector collector;
        for (const auto& [item, total] : totals) collector.AddCollectedItem(item, total);
        collector.Initialize();
        collector.Tick();
        return Listener(peer);
    }

    // Selects the peer's app before asking for the static instance, which takes no peer itself.
    // Call this again after working with another peer instead of relying on the last selection.
    static IslandPickableUIListener& Listener(Peer& peer) {
        peer.app();
        return *IslandPickableUIListener::Instance();
    }

    // Returns -1 for an item the journal doesn't list, which keeps "not listed" apart from
    // "listed, none collected yet", where the result is 0.
    static int32_t Current(Peer& peer, ItemType item) {
        for (const auto& [listed, counter] : Listener(peer).SortedItems())
            if (listed == item) return counter->Current;
        return -1;
    }

    // Flattens each row to its item name, a space and the status text on screen, for example
    // "KeyDoor1 1/2". Comparing whole vectors then checks the order of the rows as well as their
    // counts.
    static std::vector<std::string> Rows(const std::vector<engine::Ref<IslandResourceCollectedUI>>& views) {
        std::vector<std::string> rows;
        for (const auto& view : views)
            rows.push_back(std::string(engine::EnumName(view->itemType())) + " " + view->_statusText->text());
        return rows;
    }
};

// The totals go in with Letter before KeyDoor1 and ChestIsland, yet these three come out as
// ChestIsland, KeyDoor1, Letter, so their order isn't the order of adding. Stone and Coal come
// first in the full journal and are absent from the short one.
TEST_F(IslandResourceJournalTest, ThePublishedJournalListsUnlistedItemsFirstAndTheHudOnlyTheHeadlineOnes) {
    Offline();
    IslandPickableUIListener& journal = Journal(peer(0), {{ItemType::Stone, 2},
                                                          {ItemType::Letter, 1},
                                                          {ItemType::KeyDoor1, 2},
                                                          {ItemType::Coal, 3},
                                                          {ItemType::ChestIsland, 1}});
    EXPECT_EQ(
        Rows(journal._fullInfoWindow->_views),
        (std::vector<std::string>{"Stone 0/2", "Coal 0/3", "ChestIsland 0/1", "KeyDoor1 0/2", "Letter 0/1"}));
    EXPECT_EQ(Rows(journal._shortWindow->_views),
              (std::vector<std::string>{"ChestIsland 0/1", "KeyDoor1 0/2", "Letter 0/1"}));

    // One pickup has to refresh both windows. The same item sits at index 1 of the short list and
    // at index 3 of the full one, because Stone and Coal stand ahead of it there.
    journal.OnPickup(ItemType::KeyDoor1, 1);
    EXPECT_EQ(Rows(journal._shortWindow->_views)[1], "KeyDoor1 1/2");
    EXPECT_EQ(Rows(journal._fullInfoWindow->_views)[3], "KeyDoor1 1/2");

    struct StateCase {
        GameState state;
        bool onIsland;
        bool shown;
    };
    // The first and last cases share the InGame state and differ only in the island flag, which
    // shows that the state alone doesn't decide. The flag is set before SetGameState so that the
    // state change already finds it in place.
    for (const StateCase& c :
         {StateCase{GameState::InGame, true, true}, StateCase{GameState::Pause, true, false},
          StateCase{GameState::CraftMenu, true, true}, StateCase{GameState::InGame, false, false}}) {
        peer(0).game().IsIsland = c.onIsland;
        peer(0).game().SetGameState(c.state);
        EXPECT_EQ(journal._shortWindow->isOpen(), c.shown) << engine::EnumName(c.state) << " " << c.onIsland;
    }
}

// The cases hold running totals, while OnPickup takes an increment. With totals of 4 and 6, the
// second case has 2 + 3 = 5 of 10, which is 0.5; the third has 9 + 6 = 15 of 10, which must still
// read 1.0.
TEST_F(IslandResourceJournalTest, ProgressIsTheShareCollectedCappedAtOne) {
    struct Case {
        int32_t stones;
        int32_t coal;
        float progress;
    };
    Offline();
    IslandPickableUIListener& journal = Journal(peer(0), {{ItemType::Stone, 4}, {ItemType::Coal, 6}});
    int32_t stones = 0;
    int32_t coal = 0;
    for (const Case& c : {Case{0, 0, 0.0f}, Case{2, 3, 0.5f}, Case{9, 6, 1.0f}}) {
        // Passes on only the difference from the previous case: going from 2 to 9 stones calls
        // OnPickup with 7. The comparison also keeps the first case, 0 and 0, from calling it with
        // a zero count.
        if (c.stones > stones) journal.OnPickup(ItemType::Stone, c.stones - stones);
        if (c.coal > coal) journal.OnPickup(ItemType::Coal, c.coal - coal);
        stones = c.stones;
        coal = c.coal;
        EXPECT_FLOAT_EQ(journal.GetProgress(), c.progress) << c.stones << " and " << c.coal;
    }
}

// The same button call is made twice: in Pause it must leave the window closed, in InGame it opens
// it. Opening moves the game to DialogWindow and closing has to bring InGame back. The slider
// shows 0.5 because 2 of 4 and 3 of 6 were picked up beforehand.
TEST_F(IslandResourceJournalTest, TheJournalKeyOpensTheFullJournalOnlyInPlayAndWhileSomethingIsLeft) {
    Offline();
    IslandPickableUIListener& journal = Journal(peer(0), {{ItemType::Stone, 4}, {ItemType::Coal, 6}});
    peer(0).game().SetGameState(GameState::Pause);
    journal.Button_OpenFull();
    EXPECT_FALSE(journal._fullInfoWindow->isOpen());
    peer(0).game().SetGameState(GameState::InGame);
    journal.OnPickup(ItemType::Stone, 2);
    journal.OnPickup(ItemType::Coal, 3);
    journal.Button_OpenFull();
    EXPECT_TRUE(journal._fullInfoWindow->isOpen());
    EXPECT_EQ(peer(0).game().gameState(), GameState::DialogWindow);
    EXPECT_FLOAT_EQ(journal._fullInfoWindow->_progressSlider->value(), 0.5f);
    journal._fullInfoWindow->Button_Close();
    EXPECT_FALSE(journal._fullInfoWindow->isOpen());
    EXPECT_EQ(peer(0).game().gameState(), GameState::InGame);
}

// The two journals differ on purpose. If the first peer sent its unlisted pickup anyway, the
// second peer's coal would rise to 1; the second of stepping gives such a message time to arrive
// before the counts are read.
TEST_F(IslandResourceJournalTest, AnItemTheIslandNeverListedChangesNothingAndSendsNothing) {
    Meet(2);
    Journal(peer(0), {{ItemType::Stone, 2}});
    Journal(peer(1), {{ItemType::Stone, 2}, {ItemType::Coal, 2}});  // a journal that would count coal
    Listener(peer(0)).OnPickup(ItemType::Coal, 1);
    StepSeconds(1.0f);
    EXPECT_EQ(Current(peer(0), ItemType::Coal), -1);
    EXPECT_EQ(Current(peer(1), ItemType::Coal), 0) << "nothing was sent";
    EXPECT_EQ(Current(peer(0), ItemType::Stone), 0);
    EXPECT_EQ(Current(peer(1), ItemType::Stone), 0);
}

// Both pickups happen before time is stepped, so neither peer has heard of the other's key yet.
// Each has to reach 2 by adding its own 1 to the 1 it receives, and each then has to open its own
// completion window, hide the short one and enter DialogWindow.
TEST_F(IslandResourceJournalTest, TwoPlayersTakingTheLastTwoKeysAtOnceBothReachTheCompletionWindow) {
    Meet(2);
    for (auto& peer : peers_) Journal(*peer, {{ItemType::KeyDoor1, 2}});
    Listener(peer(0)).OnPickup(ItemType::KeyDoor1, 1);
    Listener(peer(1)).OnPickup(ItemType::KeyDoor1, 1);
    ASSERT_TRUE(StepUntil([this] {
        return Current(peer(0), ItemType::KeyDoor1) == 2 && Current(peer(1), ItemType::KeyDoor1) == 2;
    }));
    for (auto& peer : peers_) {
        IslandPickableUIListener& journal = Listener(*peer);
        EXPECT_TRUE(journal.IsCompleteAll());
        EXPECT_TRUE(journal._completeWindow->isOpen());
        EXPECT_FALSE(journal._shortWindow->isOpen());
        EXPECT_EQ(peer->game().gameState(), GameState::DialogWindow);
    }
}

TEST_F(IslandResourceJournalTest, ACountBelowOneFromAnotherPlayerIsDroppedWithAWarning) {
    Meet(2);
    for (auto& peer : peers_) Journal(*peer, {{ItemType::KeyDoor1, 2}});
    // Sends the counting message straight through the network view, since OnPickup isn't the path
    // under test here. The warning must quote the refused number, so 0 and -3 are told apart in
    // the log.
    for (int32_t count : {0, -3}) {
        Listener(peer(1)).GetComponent<engine::NetworkView>()->RPC("RPC_CountItem", engine::RpcTarget::Others,
                                                                   ItemType::KeyDoor1, count);
        StepSeconds(0.5f);
        EXPECT_EQ(Current(peer(0), ItemType::KeyDoor1), 0) << count;
        EXPECT_TRUE(peer(0).log().Contains("RPC_CountItem: a count of " + std::to_string(count),
                                           engine::LogLevel::Warning));
    }
    // A valid count sent afterwards must still arrive. This shows that the zeros above come from
    // refused counts and not from a connection that delivers nothing.
    Listener(peer(1)).OnPickup(ItemType::KeyDoor1, 1);
    EXPECT_TRUE(StepUntil([this] { return Current(peer(0), ItemType::KeyDoor1) == 1; }));
}

// Follows one reward from the last pickup to the balance: the window opens with 50, the first ad
// makes it 100, and taking the bonus pays out that amount, closes the window and returns the game
// to InGame.
TEST_F(IslandResourceJournalTest, TheRewardOfFiftyDoubledByAnAdShowsAndGivesAHundredPearlsOnce) {
    Offline();
    content::RegisterLocalization(peer(0).app());
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    testing_support::ScriptedAdProvider& ads = testing_support::MakeReadyAds().provider;
    IslandPickableUIListener& journal = Journal(peer(0), {{ItemType::Letter, 1}});
    journal.OnPickup(ItemType::Letter, 1);
    IslandResourceCompleteWindow& window = *journal._completeWindow;
    window._adPlacement = testing_support::RewardedPlacement("IslandResourceComplete");
    // Presses the bonus button and steps the app while the ad shows, so the amount is read after
    // the ad has ended rather than while it is still on screen.
    const auto watchAd = [&] {
        window.Button_X2Bonus();
        testing_support::StepWhileAdShows(peer(0).app());
    };
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window._currencyCount, 50);
    EXPECT_EQ(window.addedCount(), 50);
    watchAd();
    EXPECT_EQ(window.addedCount(), 100);
    EXPECT_NE(window._descriptionText->text().find("100"), std::string::npos)
        << window._descriptionText->text();
    EXPECT_FALSE(window._x2Button->activeSelf());
    // The button is hidden by now, but the lambda calls its handler directly, so hiding it can't
    // be what keeps the amount down. The provider counts a second show, and the amount has to stay
    // at 100 instead of growing to 200.
    watchAd();
    EXPECT_EQ(ads.shows, 2);
    EXPECT_EQ(window.addedCount(), 100) << "doubled once only";
    // Read just before the payout, so the check concerns the difference and doesn't depend on the
    // balance the manager starts with.
    const int32_t before = money.GetMoneyPearl();
    window.Button_TakeBonus();
    EXPECT_EQ(money.GetMoneyPearl(), before + 100);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(peer(0).game().gameState(), GameState::InGame);
}

}  // namespace
}  // namespace islands_test
