/*
 * Tests the event bus that delivers an id to its own subscribers and then to those that subscribed
 * to all ids. Each subscription is tied to a receiving component, which is used for removal, for
 * the log text and for noticing that the receiver was destroyed. Callbacks made by Record write to
 * a journal, while RaiseLines reads the delivery lines back from the captured log, so order can be
 * checked in both places.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using testing::ElementsAre;

namespace {

// An empty component that serves as a receiver. Its type name shows up in the log lines, as in
// "Rod (Listener)".
class Listener : public engine::Behaviour {};

class GameEventManagerTest : public testing_support::AppTest {
protected:
    z_GameEventManager& bus() { return *z_GameEventManager::Instance(); }
    Listener& MakeListener(const std::string& name) {
        return SceneObject::Create(name).AddComponent<Listener>();
    }
    // The name is captured by value because the callback outlives this call. Record("rod") raised
    // with FishCatch adds "rod:FishCatch".
    z_GameEventManager::Callback Record(const std::string& who) {
        return [this, who](z_GameEventId id) { journal.push_back(who + ":" + ToString(id)); };
    }
    std::vector<std::string> RaiseLines() {
        std::vector<std::string> lines;
        // Keeps only messages that begin with the prefix, so unrelated log output cannot upset the
        // exact comparisons.
        for (const engine::LogEntry& entry : log().captured())
            if (entry.message.rfind("Raise event", 0) == 0) lines.push_back(entry.message);
        return lines;
    }

    std::vector<std::string> journal;
};

TEST_F(GameEventManagerTest, DeliversToTheIdThenToAllWithOneLogLinePerDelivery) {
    bus().Subscribe(MakeListener("Ads"), Record("ads"));
    bus().Subscribe(z_GameEventId::FishCatch, MakeListener("Rod"), Record("rod"));
    bus().Subscribe(z_GameEventId::UseBed, MakeListener("Bed"), Record("bed"));

    bus().Raise(z_GameEventId::FishCatch);

    // "Ads" subscribed first but is served last, since subscribers to all ids come after those of
    // the raised id. "Bed" listens to another id and gets neither a call nor a log line.
    EXPECT_THAT(journal, ElementsAre("rod:FishCatch", "ads:FishCatch"));
    EXPECT_THAT(RaiseLines(), ElementsAre("Raise event FishCatch", "Raise event FishCatch to Rod (Listener)",
                                          "Raise event FishCatch to Ads (Listener)"));
}

TEST_F(GameEventManagerTest, CallsNewestSubscriptionsFirstAndRepeatsDuplicates) {
    Listener& first = MakeListener("First");
    bus().Subscribe(z_GameEventId::UseBed, first, Record("first"));
    bus().Subscribe(z_GameEventId::UseBed, MakeListener("Second"), Record("second"));
    // The same receiver may subscribe to one id repeatedly. Both entries are kept and each is
    // called at its own place in the newest-first order.
    bus().Subscribe(z_GameEventId::UseBed, first, Record("first again"));

    bus().Raise(z_GameEventId::UseBed);

    EXPECT_THAT(journal, ElementsAre("first again:UseBed", "second:UseBed", "first:UseBed"));
}

TEST_F(GameEventManagerTest, AnUnheardRaiseLogsOnlyItsOwnLine) {
    bus().Raise(z_GameEventId::LoadSave);
    EXPECT_THAT(RaiseLines(), ElementsAre("Raise event LoadSave"));
}

TEST_F(GameEventManagerTest, DropsSubscribersWhoseReceiverWasDestroyed) {
    Listener& gone = MakeListener("Gone");
    bus().Subscribe(z_GameEventId::FishCatch, MakeListener("Stays"), Record("stays"));
    bus().Subscribe(z_GameEventId::FishCatch, gone, Record("gone"));
    engine::DestroyImmediate(gone.gameObject());

    bus().Raise(z_GameEventId::FishCatch);

    EXPECT_THAT(journal, ElementsAre("stays:FishCatch"));
    // The dead entry is removed from the list, not merely passed over: two subscriptions went in
    // and one remains after the raise.
    EXPECT_EQ(bus().subscribers().at(z_GameEventId::FishCatch).size(), 1u);
}

TEST_F(GameEventManagerTest, UnsubscribeRemovesOneReceiverFromOneIdOnly) {
    Listener& listener = MakeListener("Listener");
    bus().Subscribe(z_GameEventId::UseBed, listener, Record("bed"));
    bus().Subscribe(z_GameEventId::UseBed, listener, Record("bed again"));
    bus().Subscribe(z_GameEventId::FishCatch, listener, Record("fish"));
    bus().Unsubscribe(z_GameEventId::StartNewGame, listener);  // no list: ignored

    // One call removes both entries this receiver has under UseBed, while its FishCatch entry
    // stays.
    bus().Unsubscribe(z_GameEventId::UseBed, listener);
    bus().Raise(z_GameEventId::UseBed);
    bus().Raise(z_GameEventId::FishCatch);

    EXPECT_THAT(journal, ElementsAre("fish:FishCatch"));
}

TEST_F(GameEventManagerTest, ChangesMadeByACallbackDuringARaise) {
    Listener& older = MakeListener("Older");
    Listener& self = MakeListener("Self");
    bus().Subscribe(z_GameEventId::UseBed, older, Record("older"));
    // Removes itself and adds a newcomer while the bus is in the middle of a raise. The current
    // raise still reaches "older" but not "late"; the next one calls "late" first, as the newest
    // entry, and "self" no more.
    bus().Subscribe(z_GameEventId::UseBed, self, [&](z_GameEventId) {
        journal.push_back("self");
        bus().Unsubscribe(z_GameEventId::UseBed, self);
        bus().Subscribe(z_GameEventId::UseBed, MakeListener("Late"), Record("late"));
    });

    bus().Raise(z_GameEventId::UseBed);
    EXPECT_THAT(journal, ElementsAre("self", "older:UseBed"));

    journal.clear();
    bus().Raise(z_GameEventId::UseBed);
    EXPECT_THAT(journal, ElementsAre("late:UseBed", "older:UseBed"));
}

TEST_F(GameEventManagerTest, AFailingCallbackEndsTheRaiseAndReachesTheCaller) {
    bus().Subscribe(MakeListener("All"), Record("all"));
    bus().Subscribe(z_GameEventId::FishCatch, MakeListener("Older"), Record("older"));
    bus().Subscribe(z_GameEventId::FishCatch, MakeListener("Broken"),
                    [](z_GameEventId) { throw std::runtime_error("broken"); });

    // The broken subscriber is the newest for this id, so it runs first. Its exception ends the
    // raise before "older" and before the subscriber to all ids, which leaves the journal empty.
    EXPECT_THROW(bus().Raise(z_GameEventId::FishCatch), std::runtime_error);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventManagerTest, ANewBusAfterItsSceneUnloadsHasNoSubscriptions) {
    app().scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    bus().Subscribe(z_GameEventId::UseBed, MakeListener("Listener"), Record("bed"));
    app().scenes().LoadScene("Next");
    // The requested scene change is carried out during the step. The bus is fetched anew
    // afterwards, because the instance used before belonged to the unloaded scene.
    app().Step();

    EXPECT_TRUE(bus().subscribers().empty());
}

}  // namespace
