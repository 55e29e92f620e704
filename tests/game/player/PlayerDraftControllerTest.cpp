/*
 * Tests the learning of blueprints, first between two games in one room and then offline. In the
 * room, a guest that learns a draft changes its own list at once and asks the master to learn it
 * too; the master's list is streamed back and replaces the guest's when the lengths differ. Both
 * games live in one process and share the static accessors, so a peer's App must be made current
 * before its singletons are used. The offline tests call the controller directly and check its
 * results, the learned list and the change event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using Drafts = std::vector<ItemType>;

// One game in the room with its own player object from the online template.
struct RoomPeer {
    // No MakeCurrent is called here, so the constructor counts on the App it has just built being
    // the current one when it sets up the room service.
    RoomPeer(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& userId)
        : app(std::make_unique<engine::App>(testing_support::TestAppOptions(folder.path()))) {
        app->log().SetStderr(false);
        app->log().StartCapture();
        content::RegisterGameScenes(*app);
        engine::RoomService& rooms = engine::RoomService::Get();
        rooms.SetConnector(network);
        rooms.settings().regions = {{"eu", "eu-server"}};
        rooms.settings().appId = "test-app";
        rooms.authValues().userId = userId;
        rooms.Connect();
        // The presence check asks the room service of whichever App is current, so it follows
        // joining and leaving without being set by hand.
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
    }
    ~RoomPeer() {
        // The peer's own App must be current while its objects are torn down, or code run by the
        // teardown could reach the other peer's singletons.
        app->MakeCurrent();
        app.reset();
    }

    engine::RoomService& rooms() {
        app->MakeCurrent();
        return engine::RoomService::Get();
    }
    void SpawnPlayer(bool master) {
        // The right side of an assignment is evaluated first, so rooms() has already selected this
        // peer's App when LobbyController::room() is looked up.
        LobbyController::room().isMasterClient = rooms().IsMasterClient();
        ASSERT_EQ(LobbyController::room().isMasterClient, master);
        engine::SceneObject* made =
            rooms().Instantiate(PlayerSpawner::kPlayerNetTemplate, {}, engine::kIdentityRotation);
        ASSERT_NE(made, nullptr);
        player = made->GetComponent<Player>();
        Player::SetInstance(player.get());
        PlayerDraftController::NewDraftItemAdded().Subscribe([this] { ++listChanges; });
    }
    PlayerDraftController& drafts() {
        app->MakeCurrent();
        return *player->GetComponent<PlayerDraftController>();
    }
    Drafts& list() {
        app->MakeCurrent();
        // A player may have no list yet, and tests then get an empty one. The returned reference
        // points into the shared list, so call list() again after stepping instead of keeping it.
        if (!player->Stats->learnedDrafts) player->Stats->learnedDrafts = std::make_shared<Drafts>();
        return *player->Stats->learnedDrafts;
    }

    // Declared before app because the App's options take its path. Members are destroyed in
    // reverse order, so the folder outlives the App.
    testing_support::TempFolder folder;
    std::unique_ptr<engine::App> app;
    engine::Ref<Player> player;
    int listChanges = 0;
};

// A host and a guest in one room on an in-process server, each with its own player.
class PlayerDraftRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        network_->AddServer("eu-server");
        host_ = std::make_unique<RoomPeer>(network_, "host");
        guest_ = std::make_unique<RoomPeer>(network_, "guest");
        ASSERT_TRUE(StepUntil(
            [&] { return host_->rooms().IsConnectedAndReady() && guest_->rooms().IsConnectedAndReady(); }));
        // The host creates the room and so becomes its master; SpawnPlayer checks both roles
        // below.
        ASSERT_TRUE(host_->rooms().CreateRoom("raft", {}));
        ASSERT_TRUE(StepUntil([&] { return host_->rooms().InRoom(); }));
        ASSERT_TRUE(guest_->rooms().JoinRoom("raft"));
        ASSERT_TRUE(StepUntil([&] { return guest_->rooms().InRoom(); }));
        host_->SpawnPlayer(true);
        guest_->SpawnPlayer(false);
        const int32_t hostView = host_->player->GetComponent<engine::NetworkView>()->viewId();
        const int32_t guestView = guest_->player->GetComponent<engine::NetworkView>()->viewId();
        // A call on a view needs that view's copy on the other side, so both copies must exist
        // before a test begins.
        ASSERT_TRUE(StepUntil([&] {
            return guest_->rooms().FindView(hostView) != nullptr &&
                   host_->rooms().FindView(guestView) != nullptr;
        }));
        // Whatever spawning put into the lists is dropped, and the counters restart, so tests see
        // just their own changes.
        host_->list().clear();
        guest_->list().clear();
        host_->listChanges = guest_->listChanges = 0;
    }
    void TearDown() override {
        // The guest goes first, so the room's master is the last to leave.
        guest_.reset();
        host_.reset();
    }

    // Gives up after 200 frames, in each of which both peers step once; done is asked before each
    // frame and once more at the end. Stepping leaves the guest's App current, which is why the
    // peers' accessors select their own App again.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 200 && !done(); ++frame)
            for (RoomPeer* peer : {host_.get(), guest_.get()}) {
                peer->app->MakeCurrent();
                peer->app->Step();
            }
        return done();
    }
    // Long enough for several stream updates.
    void StepFrames(int frames) {
        // With frames = 60 the condition is false 60 times, which makes 60 frames. A count above
        // 200 would be cut off by the limit in StepUntil.
        int left = frames;
        StepUntil([&] { return left-- <= 0; });
    }

    std::shared_ptr<engine::LoopbackNetwork> network_ = std::make_shared<engine::LoopbackNetwork>();
    std::unique_ptr<RoomPeer> host_;
    std::unique_ptr<RoomPeer> guest_;
};

TEST_F(PlayerDraftRoomTest, AGuestsNewDraftReachesTheMastersListAndTheStreamKeepsTheGuestsList) {
    EXPECT_TRUE(guest_->drafts().TryLearnDraft(ItemType::DraftBath));
    EXPECT_EQ(guest_->list(), Drafts{ItemType::DraftBath}) << "shown on the guest at once";
    // This is the list of the host's own player, not of its copy of the guest's player: the
    // master's list stands for the whole room.
    ASSERT_TRUE(StepUntil([&] { return !host_->list().empty(); }));
    EXPECT_EQ(host_->list(), Drafts{ItemType::DraftBath});
    EXPECT_EQ(host_->listChanges, 1);

    StepFrames(60);
    EXPECT_EQ(guest_->list(), Drafts{ItemType::DraftBath});
    EXPECT_EQ(guest_->listChanges, 1) << "equal lengths leave the guest's list alone";
}

TEST_F(PlayerDraftRoomTest, TheMastersListReplacesAGuestsOnlyWhenTheLengthsDiffer) {
    // Lengths are compared, not contents: with one different draft on each side the guest keeps
    // its own, while a shorter master list takes drafts away from the guest.
    const struct {
        const char* name;
        Drafts master, guest, expected;
    } cases[]{
        {"longer",
         {ItemType::DraftBath, ItemType::DraftSofa},
         {ItemType::DraftBath},
         {ItemType::DraftBath, ItemType::DraftSofa}},
        {"shorter", {ItemType::DraftSofa}, {ItemType::DraftBath, ItemType::DraftSofa}, {ItemType::DraftSofa}},
        {"same length", {ItemType::DraftSofa}, {ItemType::DraftBath}, {ItemType::DraftBath}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing the lists directly sends no learning request, so the change that follows comes
        // from the stream.
        host_->list() = c.master;
        guest_->list() = c.guest;
        StepFrames(60);
        EXPECT_EQ(guest_->list(), c.expected);
        EXPECT_EQ(host_->list(), c.master) << "the master's list is the room's";
    }
}

TEST_F(PlayerDraftRoomTest, ADraftTheMasterKnowsIsIgnoredThereAndTheStreamThenEvensTheLists) {
    host_->list() = {ItemType::DraftBath};
    guest_->list() = {ItemType::DraftSofa};
    // The guest now holds two drafts and the master one, so the stream replaces the guest's list
    // and DraftSofa is lost. The master knew DraftBath already, so its list stays as it is and no
    // change is raised there.
    EXPECT_TRUE(guest_->drafts().TryLearnDraft(ItemType::DraftBath));
    EXPECT_EQ(guest_->list(), (Drafts{ItemType::DraftSofa, ItemType::DraftBath}));
    StepFrames(60);
    EXPECT_EQ(host_->list(), Drafts{ItemType::DraftBath});
    EXPECT_EQ(host_->listChanges, 0);
    EXPECT_EQ(guest_->list(), Drafts{ItemType::DraftBath}) << "the lengths differed";
}

TEST_F(PlayerDraftRoomTest, OnlyTheOwnerOfTheViewMayAskTheMasterToLearn) {
    // The host's copy of the guest's player: a call claiming to come from the host is refused.
    const int32_t guestView = guest_->player->GetComponent<engine::NetworkView>()->viewId();
    const int32_t guestActor = guest_->rooms().localPlayer().actorNumber;
    // rooms() makes the host's App current again after the guest's was used, which Receive below
    // needs because it runs the master's side.
    engine::NetworkView& guestCopy = *host_->rooms().FindView(guestView);
    const struct {
        const char* name;
        int32_t sender;
        size_t learned;
    } cases[]{{"the host", host_->rooms().localPlayer().actorNumber, 0}, {"the owner", guestActor, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MessageInfo info;
        info.sender.actorNumber = c.sender;
        guestCopy.Receive("RPC_TryLearn", {engine::NetValue::FromEnum(ItemType::DraftBath)}, info);
        EXPECT_EQ(host_->list().size(), c.learned);
    }
}

// Offline: learning into the local player's list.
class PlayerDraftOfflineTest : public testing_support::AppTest {
protected:
    PlayerDraftOfflineTest() {
        content::RegisterGameScenes(app());
        player_ = app().templates().Instantiate(PlayerSpawner::kPlayerTemplate)->GetComponent<Player>();
        Player::SetInstance(player_.get());
        drafts_ = player_->GetComponent<PlayerDraftController>();
        PlayerDraftController::NewDraftItemAdded().Subscribe([this] { ++changes_; });
    }
    engine::Ref<Player> player_;
    engine::Ref<PlayerDraftController> drafts_;
    int changes_ = 0;
};

TEST_F(PlayerDraftOfflineTest, OnlyNewBlueprintsAreLearned) {
    // The rows build on each other: the second DraftBath fails because the first one taught it,
    // and Planks is not a blueprint.
    const struct {
        ItemType id;
        bool learned;
    } cases[]{{ItemType::DraftBath, true},
              {ItemType::DraftBath, false},
              {ItemType::Planks, false},
              {ItemType::DraftSofa, true}};
    int expectedChanges = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        EXPECT_EQ(drafts_->TryLearnDraft(c.id), c.learned);
        if (c.learned) ++expectedChanges;
        EXPECT_EQ(changes_, expectedChanges);
        // This holds for the repeated DraftBath too, since it asks about the list and not about
        // the last call.
        EXPECT_EQ(drafts_->IsAlreadyLearned(c.id), c.id != ItemType::Planks);
    }
    EXPECT_EQ(*player_->Stats->learnedDrafts, (Drafts{ItemType::DraftBath, ItemType::DraftSofa}));
}

TEST_F(PlayerDraftOfflineTest, ARecipeLearnsEachOfItsBlueprintsAndOneWithoutNeedsNone) {
    // The result is true when something was learned or nothing was needed. Knowing one of two
    // drafts still gives true, while knowing the single needed one gives false.
    const struct {
        Drafts needed;
        Drafts known;
        bool result;
    } cases[]{{{}, {}, true},
              {{ItemType::DraftBath, ItemType::DraftSofa}, {ItemType::DraftBath}, true},
              {{ItemType::DraftBath}, {ItemType::DraftBath}, false}};
    for (const auto& c : cases) {
        player_->Stats->learnedDrafts = std::make_shared<Drafts>(c.known);
        Torvane::Database::BuildingReceipt receipt;
        receipt.drafts = c.needed;
        EXPECT_EQ(drafts_->TryLearn(receipt), c.result);
        EXPECT_TRUE(drafts_->IsAllDraftLearned(c.needed));
    }
}

TEST_F(PlayerDraftOfflineTest, LearningFromACellEmptiesItOnlyOnSuccess) {
    engine::SceneObject& object = engine::SceneObject::Create("Slot");
    auto& cell = object.AddComponent<Torvane::UI::Slots::SlotModel>();
    cell.Init(1);
    auto& view = object.AddComponent<Torvane::UI::Slots::BaseSlotUI>();
    view.slotModel = cell;
    cell.AddToModel(0, ItemType::DraftBath, 1);
    EXPECT_TRUE(drafts_->TryLearn(view));
    EXPECT_TRUE(cell.IsEmpty());
    // The same blueprint is put back so that the refused attempt has an item to leave in place.
    cell.AddToModel(0, ItemType::DraftBath, 1);
    EXPECT_FALSE(drafts_->TryLearn(view)) << "known already";
    EXPECT_TRUE(cell.IsItemType(ItemType::DraftBath));
}

TEST_F(PlayerDraftOfflineTest, LearnAllAndClearRaiseTheChange) {
    drafts_->LearnAllDrafts();
    EXPECT_EQ(player_->Stats->learnedDrafts->size(), Torvane::Database::DatabaseItem::draftItems.size());
    drafts_->ClearLearnedDrafts();
    EXPECT_TRUE(player_->Stats->learnedDrafts->empty());
    EXPECT_EQ(changes_, 2);
    // LearnAllDraft is a method separate from LearnAllDrafts, and it must fill the emptied list
    // just as fully.
    drafts_->LearnAllDraft();
    EXPECT_EQ(player_->Stats->learnedDrafts->size(), Torvane::Database::DatabaseItem::draftItems.size());
}

}  // namespace
}  // namespace player_test
