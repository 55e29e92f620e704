// The friends list on booted games in the rig's loopback room: batched lookups, what the answers
// and property changes refresh, the saved file, and the friends window's rows and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/storage/Files.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/network/friends/FriendListController.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/Rooms.hpp"

namespace network_test {

using testing_support::Rooms;

namespace {

using testing_support::BootedRoomRig;
using FriendData = FriendListController::FriendData;

FriendListController& Friends() {
    return *FriendListController::Instance();
}

// Fills in the ids alone. The other fields keep their defaults, so a test can tell what a lookup
// or a property change has written.
FriendData Saved(const std::string& userId, uint64_t desktopStoreId = 0) {
    FriendData record;
    record.UserId = userId;
    record.DesktopStoreID = desktopStoreId;
    return record;
}

// The numbers logged after "OnFriendListUpdate ", in order.
std::vector<int> AnswerSizes(const std::string& log) {
    // Each search starts one character after the last hit, so every occurrence is found once. stoi
    // stops at the first character that is no digit and throws if no number follows the text.
    std::vector<int> sizes;
    const std::string line = "OnFriendListUpdate ";
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        sizes.push_back(std::stoi(log.substr(at + line.size())));
    return sizes;
}

class FriendListTest : public ::testing::Test {
protected:
    // Returns the game's index for rig_.On and rig_.LogOf. The wait asks the new game by that
    // index, since other games may be running in the rig. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    size_t Connected() {
        const size_t game = rig_.AddGame();
        LobbyController::Connect("eu");
        EXPECT_TRUE(rig_.StepUntil([&] { return rig_.On(game, [] { return Rooms().InLobby(); }); }, 300));
        return game;
    }
    // The first game's records, as saved.
    std::vector<FriendData> Records() {
        std::vector<FriendData> records;
        // The vector is passed as a parameter and not captured: the lambda object is a temporary,
        // and a coroutine that outlived it would lose its captures. No frame is stepped before the
        // return, so this relies on GetFriends finishing at once, as it does when the list is
        // already loaded.
        [](std::vector<FriendData>& out)
            -> engine::Task<> { out = co_await Friends().GetFriends(); }(records).Forget();
        return records;
    }
    BootedRoomRig rig_;
};

// The list holds 1099 made-up ids, one real id and one record without a user id, 1101 in all. The
// 1100 with an id split into 512, 512 and 76.
TEST_F(FriendListTest, ElevenHundredSavedIdsGoOutAsThreeRequestsEachAfterTheLastAnswer) {
    const size_t me = Connected();
    const size_t other = Connected();
    const std::string otherId = rig_.On(other, [] { return Rooms().userId(); });
    std::vector<FriendData> saved;
    for (int i = 0; i < 1099; ++i) saved.push_back(Saved("user-" + std::to_string(i)));
    // Counted in list order, index 700 lies past the first 512 ids, so the real player is found
    // only if a later request is sent and its answer is matched to the right record.
    saved.insert(saved.begin() + 700, Saved(otherId));
    saved.push_back(Saved("", 76561198000000001ull));  // known only by its desktop store id
    rig_.On(me, [&] {
        Friends().friends = saved;
        Friends().FindFriends().Forget();
        // Checked in the same call, before any frame, so the flag must be up as soon as the
        // request has gone out.
        EXPECT_TRUE(Friends().waitOnFriendListUpdate);
    });
    std::vector<int> seen;
    ASSERT_TRUE(rig_.StepUntil(
        [&] {
            const std::vector<int> sizes = AnswerSizes(rig_.LogOf(me));
            // One request is out at a time: an answer has come for every request but the one waited for.
            if (sizes.size() != seen.size() && sizes.size() < 3) {
                EXPECT_TRUE(Friends().waitOnFriendListUpdate);
            }
            // Remembering the sizes makes the check above run once for each new answer. After the
            // third answer the wait ends only when the flag has dropped as well.
            seen = sizes;
            return sizes.size() >= 3 && !Friends().waitOnFriendListUpdate;
        },
        300));
    // Gives a fourth request time to show up in the log, which the exact comparison below would
    // then catch.
    rig_.StepFrames(10);
    EXPECT_EQ(AnswerSizes(rig_.LogOf(me)), (std::vector<int>{512, 512, 76}));
    const std::vector<FriendData> records = Records();
    ASSERT_EQ(records.size(), 1101u);
    EXPECT_TRUE(records[700].IsOnline);
    EXPECT_EQ(records[700].LastRegion.value_or(""), "eu");
    EXPECT_FALSE(records[0].IsOnline);
    EXPECT_FALSE(records.back().IsOnline) << "the desktop-only friend is not looked up";
}

// Only "known" is saved, while the lookup asks for a stranger and the game's own id. The own id
// belongs to a connected player, so a record wrongly added or changed would show.
TEST_F(FriendListTest, AnAnswerAboutUnsavedIdsChangesNoRecordButIsPassedOn) {
    Connected();
    Friends().friends = std::vector<FriendData>{Saved("known")};
    std::vector<std::string> passedOn;
    FriendListController::FriendListUpdate().Subscribe([&](const std::vector<engine::FriendInfo>& infos) {
        for (const auto& info : infos) passedOn.push_back(info.userId);
    });
    // Goes to the room service directly, past the controller's own FindFriends, so the controller
    // meets an answer it did not ask for.
    ASSERT_TRUE(Rooms().FindFriends({"stranger", Rooms().userId()}));
    ASSERT_TRUE(rig_.StepUntil([&] { return !passedOn.empty(); }, 100));
    // Subscribers get the whole answer in the order of the request, whether or not an id is saved.
    EXPECT_EQ(passedOn, (std::vector<std::string>{"stranger", Rooms().userId()}));
    const std::vector<FriendData> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].UserId, "known");
    EXPECT_FALSE(records[0].IsOnline);
}

// The host starts with the guest's id already saved, offline and with a push id. Joining must
// update that one record, and later property changes must do the same without adding a second.
TEST_F(FriendListTest, AMetPlayerIsSavedOnceRefreshedByItsPropertiesAndANonTextPushIdIsIgnored) {
    const size_t host = Connected();
    LobbyController::CreateRoom("ID5151515100");
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InRoom(); }, 300));
    const size_t guest = Connected();
    const std::string guestId = rig_.On(guest, [] { return Rooms().userId(); });
    FriendData known = Saved(guestId);
    known.PushUserId = "push-1";
    Friends().friends = std::vector<FriendData>{known};
    rig_.On(guest, [] {
        FriendListController::SetNickName("Rowan");
        LobbyController::JoinRoom("ID5151515100", {});
    });
    ASSERT_TRUE(rig_.StepUntil(
        [&] {
            const auto records = Records();
            return records.size() == 1 && records[0].IsOnline;
        },
        300))
        << rig_.LogOf(host);
    // More frames let late updates arrive, so a duplicate record or an overwritten field would be
    // visible in the records read next.
    rig_.StepFrames(60);
    std::vector<FriendData> records = Records();
    const int32_t guestActor = rig_.On(guest, [] { return Rooms().localPlayer().actorNumber; });
    // The expected name is taken from the guest's properties as the host sees them, so the check
    // compares the saved record with what was really published.
    const std::string published =
        FriendListController::GetNickName(Rooms().currentRoom()->GetPlayer(guestActor));
    EXPECT_FALSE(published.empty());
    EXPECT_EQ(records[0].NickName.value_or(""), published) << "the name the guest published";
    EXPECT_EQ(records[0].LastRegion.value_or(""), "eu");
    EXPECT_EQ(records[0].PushUserId, "push-1");

    // The cases build on each other. The number 5 must leave "push-1" from the join in place, and
    // the text "push-2" must then replace it.
    const struct {
        engine::NetValue push;
        std::string kept;
    } cases[] = {{engine::NetValue(int32_t{5}), "push-1"},
                 {engine::NetValue(std::string("push-2")), "push-2"}};
    for (const auto& c : cases) {
        rig_.On(guest, [&] {
            // The name travels in the same change as the push id, so once "Ro" shows up in the
            // record the push id has arrived too. It is sent as bytes, which must also be read as
            // text.
            Rooms().SetLocalPlayerProperties(
                {{"PushUserId", c.push}, {"NickName", engine::NetValue(engine::Bytes{'R', 'o'})}});
        });
        ASSERT_TRUE(rig_.StepUntil([&] { return Records()[0].NickName.value_or("") == "Ro"; }, 100))
            << rig_.LogOf(host);
        // Both rounds send the same name, so without this reset the second wait would end at once
        // on the value left by the first.
        Friends().friends->at(0).NickName = "before";
        EXPECT_EQ(Records()[0].PushUserId, c.kept);
        EXPECT_EQ(Records().size(), 1u) << "a saved player is refreshed, never added again";
    }
    EXPECT_NE(rig_.LogOf(host).find("is not text and is ignored"), std::string::npos);
    EXPECT_TRUE(Records()[0].IsOnline);
}

// The saved list has one friend with a user id and one known only by store id 42, so saving,
// loading and removing are each tried with both kinds.
TEST_F(FriendListTest, TheListIsSavedEncryptedAnEmptyOneIsDeletedAndAnUnreadableOneStartsEmpty) {
    rig_.AddGame();
    const char* key = FriendListController::FRIEND_LIST_KEY;
    Friends().friends = std::vector<FriendData>{Saved("a"), Saved("", 42)};
    Friends().SaveFriends().Forget();
    ASSERT_TRUE(Torvane::z_SaveStore::Exists(key));
    // A readable file would contain the field name, so its absence shows that the content is not
    // stored as plain text.
    EXPECT_EQ(engine::files::ReadAllText(Torvane::z_SaveStore::FileOf(key)).value_or("").find("UserId"),
              std::string::npos)
        << "the file is encrypted";
    // Dropping the list in memory forces the next GetFriends to load it from the file.
    Friends().friends.reset();
    std::vector<FriendData> first;
    std::vector<FriendData> second;
    // Two reads start back to back with no frame between them, so the second may begin while the
    // first is still loading. Both must end with the two saved records. The vectors are declared
    // outside because the tasks write to them after these statements.
    [](std::vector<FriendData>& out)
        -> engine::Task<> { out = co_await Friends().GetFriends(); }(first).Forget();
    [](std::vector<FriendData>& out)
        -> engine::Task<> { out = co_await Friends().GetFriends(); }(second).Forget();
    rig_.StepFrames(2);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(first[1].DesktopStoreID, 42u);
    EXPECT_FALSE(first[0].NickName) << "a name not yet known stays null";

    Friends().RemoveFriend(first[0]).Forget();
    // This record has an empty user id, so it has to be found by its store id. It is the last one
    // left, and removing it empties the list.
    Friends().RemoveFriend(first[1]).Forget();
    EXPECT_FALSE(Torvane::z_SaveStore::Exists(key)) << "an empty list is deleted, not written";

    // Written through the same store and under the same key, so the next load finds a file there
    // whose content is not a list.
    Torvane::z_SaveStore::Save(std::string_view("not a list"), key);
    Friends().friends.reset();
    EXPECT_TRUE(Records().empty());
    EXPECT_NE(rig_.LogOf(0).find("The friends list could not be read"), std::string::npos);
}

// One row of the friends window, made from its template.
FriendListItem& Item() {
    // Each call makes a new row, so no button state carries over from one case to the next.
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(
        BaseUIManager::Instance()->FriendListWindow->itemTemplate);
    return *made->GetComponent<FriendListItem>();
}

// Reads the button's own active flag, so the answer does not depend on whether its parents are
// shown.
bool Shown(const engine::Ref<engine::ui::Button>& button) {
    return button->gameObject().activeSelf();
}

// Each case sets up a fresh row for one mix of game state and friend state and checks all three
// buttons. For example, outside a game an online friend in room "ID1" gets Join, but the same
// friend with an empty room gets no button.
TEST_F(FriendListTest, AFriendsRowShowsJoinInviteOrInviteToPartyAsTheGameAndTheFriendAllow) {
    rig_.AddGame();
    const struct {
        bool inGame;
        bool online;
        std::string room;
        std::string push;
        bool party;
        bool join, invite, inviteToParty;
    } cases[] = {
        {true, true, "ID1", "", false, false, false, false},  // in a game, inviting needs a push id
        {true, true, "ID1", "p", false, false, true, false},
        {false, true, "ID1", "p", false, true, false, false},  // outside one, join an online friend in a room
        {false, false, "ID1", "p", false, false, false, false},
        {false, true, "", "p", false, false, false, false},
        {false, true, "ID1", "p", true, false, false, true},  // the party flow has only its own button
        {true, true, "ID1", "p", true, false, false, true},
    };
    std::vector<std::string> invited;
    for (const auto& c : cases) {
        FriendData record = Saved("friend-1");
        record.IsOnline = c.online;
        record.Room = c.room;
        record.PushUserId = c.push;
        FriendListItem& item = Item();
        // Left empty in the ordinary cases. Init tells the party flow from the ordinary one by
        // whether this callback is set.
        std::function<void(const std::string&)> party;
        if (c.party) party = [&](const std::string& id) { invited.push_back(id); };
        item.Init(0, record, {}, c.inGame, party);
        // The position of the case in the table, printed on failure. The subtraction works because
        // c is a reference into the array and not a copy.
        const std::string what = std::to_string(&c - cases);
        EXPECT_EQ(Shown(item.joinButton), c.join) << what;
        EXPECT_EQ(Shown(item.inviteButton), c.invite) << what;
        EXPECT_EQ(Shown(item.inviteToPvPPartyButton), c.inviteToParty) << what;
        // The click must hand over the friend's user id. Two cases use the party flow, so the id
        // is expected twice at the end.
        if (c.party) item.inviteToPvPPartyButton->onClick().Raise();
    }
    EXPECT_EQ(invited, (std::vector<std::string>{"friend-1", "friend-1"}));
}

TEST_F(FriendListTest, ClosingTheWindowOutsideAGameDisconnectsUnlessItInvitesToAParty) {
    rig_.AddGame();
    FriendListWindow& window = *BaseUIManager::Instance()->FriendListWindow;
    // The order matters: the ordinary window leaves the game disconnected, so the party window has
    // to connect by itself too. The other way round, the second wait would pass on the connection
    // left open.
    const struct {
        bool party;
        bool connectedAfter;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        if (c.party)
            window.InitInviteToPvPParty([](const std::string&) {});
        else
            window.OpenWindow();
        EXPECT_FALSE(window.inGame);
        ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 300)) << "it connects by itself";
        window.CloseWindow();
        // Leaves time for a disconnect to take effect, so that the party case is not passed merely
        // because the check came too early.
        rig_.StepFrames(10);
        EXPECT_EQ(Rooms().IsConnected(), c.connectedAfter) << c.party;
        // Closing clears the callback, so a later ordinary opening does not inherit the party
        // flow.
        EXPECT_FALSE(window.onInviteToPvPParty);
    }
}

}  // namespace
}  // namespace network_test
