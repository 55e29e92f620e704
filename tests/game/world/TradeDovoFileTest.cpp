/*
 * Saves the trader's raft to its file and loads it back, and checks when the file is written,
 * deleted or set aside as damaged. Moor puts the raft and trader into a known state and the
 * schedule's Save writes it. Loading is reached in two ways: a newly adopted raft through
 * SetTradeShipDovo, or the raft in place through ReloadGame, each followed by a step before the
 * result is read. The tables of cases build a new world for each row, since a row changes the
 * game, the room or the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/trade/TradeContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/serial/Json.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "engine/storage/Files.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeItemInteractionObject.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trade_file_test {

using enum Torvane::ItemType;
using Torvane::z_SaveStore;

// The raft scene's transport manager with the trader's schedule and its scene raft, a player and
// a still clock at 9:00 of day 4.
class TradeDovoFileTest : public shark_test::SharkWorldTest {
protected:
    TradeDovoFileTest() { MakeScene(); }

    // The transport templates are registered before the manager is added, and the raft scene,
    // clock and player stand ready by then. The closing step gives the new components a frame
    // before a test reaches for the trader's raft through the schedule.
    void MakeScene() {
        engine::App& app = world_->app();
        content::RegisterTransports(app);
        engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
        auto& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        weather.cycle = 9.0f;
        weather.days = 4;
        weather.pause = true;
        world_->Swimmer({0.0f, 0.0f, 0.0f}, true);
        engine::SceneObject& managers = engine::SceneObject::Create("Transports");
        content::AddTransportManager(managers);
        schedule = managers.GetComponent<TradeDovoSchedule>();
        app.Step();
    }
    // The new peer is built before the assignment destroys the old one, and the old one's
    // destructor makes its own app current. MakeScene starts with world_->app(), which turns back
    // to the new app; creating objects before that call would miss it.
    void Fresh() {
        schedule = nullptr;
        world_ = std::make_unique<shark_test::SharkPeer>();
        MakeScene();
    }

    // Looked up through the schedule on each call, because tests replace the raft and the world; a
    // stored reference would dangle.
    TradeShipDovo& raft() { return *schedule->tradeShipDovo; }
    TraderOnDovo& trader() { return *raft().TraderOnDovo; }
    static std::string Path() { return TradeDovoSchedule::GetSavePath(SaveLoadManager::CurrentSaveSlot()); }

    // The raft moored at the pose with two stacks on places 0 and 2 and the trader's records.
    void Moor() {
        raft().SetActive(true);
        raft().transform().SetPositionAndRotation({12.0f, 0.0f, 30.0f}, engine::Euler(0.0f, 25.0f, 0.0f));
        raft().ChangeState(TradeShipDovoState::StopOnDovo);
        // Differs from the clock's day 4, so a 3 found after loading comes from the file.
        raft().dayOfGameSpawned = 3;
        // The stack for place 2 is listed before the one for place 0, so that the order after
        // loading tells places from list order.
        trader().LoadItems({{Rope, 40, 4, 2, "{\"kept\":1}"}, {Planks, 10, 5, 0, ""}});
        trader().canBuyFlayer = false;
        trader().welcomeDialogSpoken = true;
        trader().currentMention = TradeMentionData{{Rope, Scrap}, {Stone}};
        trader().nextMention = TradeMentionData{{Planks}, {}};
    }

    engine::Ref<TradeDovoSchedule> schedule;
};

TEST_F(TradeDovoFileTest, LoadingTheFileRestoresTheGoodsOnTheirPlacesWithTheTradersRecords) {
    Moor();
    schedule->Save();
    const std::optional<std::string> text = z_SaveStore::TryLoadText(Path());
    ASSERT_TRUE(text);
    const std::optional<engine::Json> json = engine::ParseJson(*text);
    ASSERT_TRUE(json);
    // StopOnDovo is stored as the number 3. The damaged-file cases use the same number where the
    // state itself is meant to be valid.
    EXPECT_EQ((*json)["state"], 3);
    // Moor sets no path, so the file holds null here; loading has to cope with that and still give
    // the raft a path.
    EXPECT_TRUE((*json)["pathInfo"].is_null());

    // A new networked raft is adopted, as when the room's master makes it.
    engine::Destroy(raft().gameObject());
    // The destroyed raft is gone after this frame, so the next one is adopted without a rival.
    world_->app().Step();
    auto* adopted =
        world_->app().templates().Instantiate(content::kTradeShipDovoTemplate)->GetComponent<TradeShipDovo>();
    // A raft fresh from the template hides its body, so a visible body later is the work of the
    // load.
    ASSERT_FALSE(adopted->body->activeSelf());
    schedule->SetTradeShipDovo(*adopted);
    world_->app().Step();

    EXPECT_TRUE(adopted->IsActive() && adopted->body->activeSelf());
    EXPECT_EQ(adopted->currentState, TradeShipDovoState::StopOnDovo);
    EXPECT_NEAR(engine::Distance(adopted->transform().position(), {12.0f, 0.0f, 30.0f}), 0.0f, 1e-3f);
    EXPECT_LT(engine::Angle(adopted->transform().rotation(), engine::Euler(0.0f, 25.0f, 0.0f)), 0.1f);
    ASSERT_TRUE(adopted->currentPath) << "a file without a path gives a blank one";
    // The blank path takes the moored position as its target rather than the origin.
    EXPECT_NEAR(engine::Distance(adopted->currentPath->targetPosition, {12.0f, 0.0f, 30.0f}), 0.0f, 1e-3f);
    EXPECT_TRUE(adopted->triggerController.WelcomeDovoTrigger->trigger->isTrigger()) << "boarding is open";
    EXPECT_EQ(adopted->dayOfGameSpawned, 3);

    const TraderOnDovo& loaded = *adopted->TraderOnDovo;
    const std::vector<TradeItemModel> goods = loaded.GetTradeItems();
    ASSERT_EQ(goods.size(), 2u);
    // The goods come back in the order of their places: Planks from place 0 first, although Rope
    // was loaded first.
    EXPECT_EQ(goods[0].itemType, Planks);
    EXPECT_EQ(goods[0].indexPlace, 0);
    EXPECT_EQ(goods[1].itemType, Rope);
    EXPECT_EQ(goods[1].indexPlace, 2);
    EXPECT_EQ(goods[1].price, 40);
    EXPECT_EQ(goods[1].count, 4);
    // The stack's own data is text that happens to be JSON. Its quotes must survive being stored
    // inside the file's JSON unchanged.
    EXPECT_EQ(goods[1].data, "{\"kept\":1}");
    EXPECT_FALSE(loaded.canBuyFlayer);
    EXPECT_TRUE(loaded.welcomeDialogSpoken);
    ASSERT_TRUE(loaded.currentMention && loaded.nextMention);
    EXPECT_EQ(loaded.currentMention->positiveTradeItems, (std::vector{Rope, Scrap}));
    EXPECT_EQ(loaded.currentMention->negativeTradeItems, (std::vector{Stone}));
    EXPECT_EQ(loaded.nextMention->positiveTradeItems, (std::vector{Planks}));
}

TEST_F(TradeDovoFileTest, ARaftNotMooredDeletesTheFileExceptOnAGuestOrOnAnIsland) {
    struct Case {
        const char* name;
        std::function<void()> where;
        bool kept;
    };
    // `where` changes the surroundings just before the second Save. Being on an island, or in a
    // room without being its master, is enough to keep the file; with neither, it is deleted.
    const Case cases[] = {
        {"offline at sea", [] {}, false},
        {"on an island", [] { Torvane::GameManager::Instance()->IsIsland = true; }, true},
        {"on a guest",
         [] {
             NetworkRoomPresence::Get().inRoom = [] { return true; };
             LobbyController::room().isMasterClient = false;
         },
         true},
    };
    for (const Case& c : cases) {
        Fresh();
        Moor();
        // The raft is still moored, so this writes the file; without it a missing file later would
        // prove nothing.
        schedule->Save();
        ASSERT_TRUE(z_SaveStore::Exists(Path())) << c.name;
        raft().ChangeState(TradeShipDovoState::MoveToDespawn);
        c.where();
        // The raft is now leaving, so this call does not store it but decides whether the old file
        // stays.
        schedule->Save();
        EXPECT_EQ(z_SaveStore::Exists(Path()), c.kept) << c.name;
    }
}

TEST_F(TradeDovoFileTest, ADamagedFileIsKeptAsideWithAnErrorAndChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The rows fail at different depths: the first breaks off in the middle of an array, the
    // second parses but has text where a count belongs, and the third is well formed but its 9
    // names no raft state.
    const Case cases[] = {
        {"not JSON", "{\"state\": 3, \"tradeItemModels\": ["},
        {"a member of the wrong kind", "{\"state\": 3, \"tradeItemModels\": [{\"count\": \"many\"}]}"},
        {"no raft state", "{\"state\": 9}"},
    };
    for (const Case& c : cases) {
        Fresh();
        // One stack is in play before the reload, so finding one afterwards shows that the bad
        // file did not clear the goods.
        trader().LoadItems({{Rope, 40, 4, 1, ""}});
        z_SaveStore::Save(std::string_view(c.text), Path());
        // Drops earlier messages, so an error found below belongs to this reload.
        world_->log().ClearCapture();
        schedule->ReloadGame();
        world_->app().Step();
        EXPECT_TRUE(world_->log().Contains("cannot be read", engine::LogLevel::Error)) << c.name;
        EXPECT_FALSE(raft().body->activeSelf()) << c.name;
        EXPECT_EQ(raft().currentState, TradeShipDovoState::None) << c.name;
        EXPECT_EQ(trader().GetTradeItems().size(), 1u) << "the goods in play stay: " << c.name;
        // The file stays in its place with the same text; the copy set aside is an addition, not a
        // move.
        EXPECT_EQ(z_SaveStore::TryLoadText(Path()), c.text) << c.name;
        // The copy's name carries the save slot, here slot 0, and ends in .damaged.
        const engine::files::Path kept =
            engine::DeviceFolderOf(world_->app().application().persistentDataPath) /
            "Slot0-TradeDovo.damaged";
        EXPECT_TRUE(engine::files::FileExists(kept)) << c.name;
    }
}

}  // namespace trade_file_test
