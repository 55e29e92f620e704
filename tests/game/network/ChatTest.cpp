// The chat object and window on booted games in the rig's loopback room: messages, the unread
// counter, the input's edits, log lines and their checks, and the chat object in PvP rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/network/chat/ChatManagerUI.hpp"
#include "game/network/chat/ChatRows.hpp"
#include "game/network/friends/FriendListController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/InGameWindow.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/Rooms.hpp"

namespace network_test {

using testing_support::Rooms;

namespace {

using testing_support::BootedRoomRig;

// Looked up afresh at each call, so the same expression gives the guest's window inside
// rig_.On(guest_, ...) and the host's outside it.
ChatManagerUI& Window() {
    return *BaseUIManager::Instance()->ChatManagerUI;
}

// Rows come in child order, so a later message has a higher index. Children without a Row
// component and rows already destroyed are passed over. The pointers are plain, so fetch them
// again after stepping.
template <class Row>
std::vector<Row*> RowsOf(const engine::Ref<engine::ui::RectTransform>& container) {
    std::vector<Row*> rows;
    for (engine::Transform* child : container->transform().children())
        if (Row* row = child->gameObject().GetComponent<Row>(); row && !child->gameObject().IsDestroyed())
            rows.push_back(row);
    return rows;
}

// The name this game shows for the room's player with that actor number.
std::string NameOf(int32_t actor) {
    return TorvanePlayerManager::GetNickName(actor);
}

// The host created the room and is its master, so this gives the same number whichever game asks.
int32_t HostActor() {
    return Rooms().currentRoom()->masterClientId();
}

// The marker separates a column that a row does not use from one that shows an empty text. Only
// the text's own switch is looked at, so rows in a closed window can still be read.
std::string TextOf(const engine::Ref<engine::ui::Text>& text) {
    return text && text->gameObject().activeSelf() ? text->text() : "<hidden>";
}

// Each test builds its games on one rig. Code inside rig_.On acts as the given game; in the co-op
// tests, code outside it acts as the host.
class ChatTest : public ::testing::Test {
protected:
    // A booted game connected to "eu" under the nick name, optionally in the PvP lobby.
    size_t Connected(const std::string& nickName, bool pvp = false) {
        // The static calls that follow are made without rig_.On, so they rely on the new game
        // being the current one right after it is added.
        const size_t game = rig_.AddGame();
        FriendListController::SetNickName(nickName);
        LobbyController::SetIsPvPMode(pvp);
        LobbyController::Connect("eu");
        // A fatal assertion cannot be used in a function that returns a value, so a failed
        // connection is recorded and the test goes on.
        EXPECT_TRUE(rig_.StepUntil([&] { return rig_.On(game, [] { return Rooms().InLobby(); }); }, 300));
        return game;
    }

    // Host and guest in a co-op room, each with the chat object the host made.
    void CoopRoom() {
        // A fatal failure in here leaves just this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The room must exist before the guest is told to join it.
        host_ = Connected("Host");
        LobbyController::CreateRoom("ChatRoom");
        ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InRoom(); }, 300));
        guest_ = Connected("Guest");
        rig_.On(guest_, [] { LobbyController::JoinRoom("ChatRoom", {}); });
        // Being in the room is not enough: the guest's chat object arrives over the network, so
        // the wait ends when both games have one.
        ASSERT_TRUE(rig_.StepUntil(
            [&] {
                return ChatManager::Instance() &&
                       rig_.On(guest_, [] { return Rooms().InRoom() && ChatManager::Instance() != nullptr; });
            },
            600))
            << rig_.LogOf(guest_);
    }

    BootedRoomRig rig_;
    size_t host_ = 0;
    size_t guest_ = 0;
};

TEST_F(ChatTest, AMessageShowsOnTheOtherGameWithItsSenderAndCountsAsUnreadOnlyThere) {
    ASSERT_NO_FATAL_FAILURE(CoopRoom());
    EXPECT_TRUE(ChatManager::Instance()->photonView) << "the master made it over the network";

    // Opens the window on the host alone. The guest's stays closed, which is why the same message
    // counts as unread there.
    Window().Init({});
    Window().MessageInput->SetText("ahoy there");
    Window().Button_SendMessage();
    EXPECT_EQ(Window().MessageInput->text(), "");
    EXPECT_EQ(Window().NewMessagesCount, 0) << "own messages are never unread";
    // The guest's row appears some frames after sending, so the test steps until it is there, for
    // at most 100 steps.
    ASSERT_TRUE(rig_.StepUntil(
        [&] {
            return rig_.On(guest_, [] {
                return !RowsOf<ChatPlayerMessageUI>(Window().PlayerMessagesContainer).empty();
            });
        },
        100));
    rig_.On(guest_, [&] {
        const auto rows = RowsOf<ChatPlayerMessageUI>(Window().PlayerMessagesContainer);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(TextOf(rows[0]->Message), "ahoy there");
        EXPECT_EQ(TextOf(rows[0]->Sender), NameOf(HostActor()));
        EXPECT_FALSE(NameOf(HostActor()).empty());
        EXPECT_EQ(Window().NewMessagesCount, 1) << "another's message while the window is closed";
        const auto& badge = BaseUIManager::Instance()->InGameWindow->textMessageCounter->craftCounterText;
        EXPECT_TRUE(badge->gameObject().activeSelf());
        EXPECT_EQ(badge->text(), "1");
        // The last message of the host, for the plate over its head.
        engine::RoomPlayer host;
        // Just the actor number is filled in, so the last message must be found by that number.
        host.actorNumber = HostActor();
        EXPECT_EQ(ChatManager::Instance()->GetLastMessageByPlayer(host), "ahoy there");
    });

    // Another's message while the window is open is read at once; opening clears the count.
    rig_.On(guest_, [] {
        Window().Init({});
        EXPECT_EQ(Window().NewMessagesCount, 0);
        // The byte FF can occur nowhere in valid UTF-8, so this text tests the replacement of bad
        // bytes as well as the handling of markup.
        Window().MessageInput->SetText("<b>bold</b> \xff reply");
        Window().Button_SendMessage();
    });
    // The host has two rows by then: its own first message and the guest's reply, at index 1.
    ASSERT_TRUE(rig_.StepUntil(
        [] { return RowsOf<ChatPlayerMessageUI>(Window().PlayerMessagesContainer).size() == 2; }, 100));
    const auto rows = RowsOf<ChatPlayerMessageUI>(Window().PlayerMessagesContainer);
    const int32_t guestActor = rig_.On(guest_, [] { return Rooms().localPlayer().actorNumber; });
    EXPECT_EQ(TextOf(rows[1]->Sender), NameOf(guestActor));
    EXPECT_FALSE(NameOf(guestActor).empty());
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, and it takes the place of
    // the single bad byte.
    EXPECT_EQ(TextOf(rows[1]->Message), "<b>bold</b> \xEF\xBF\xBD reply") << "bad bytes replaced";
    EXPECT_FALSE(rows[1]->Message->supportRichText()) << "a peer's markup shows as typed";
    // The host's window has been open since the start of the test, so the reply counts as read on
    // arrival.
    EXPECT_EQ(Window().NewMessagesCount, 0);
}

TEST_F(ChatTest, TheInputJoinsLinesAndKeepsTheFirstSixtyCharacters) {
    rig_.AddGame();
    ChatManagerUI& window = Window();
    window.Init({});
    // An accented letter of two bytes shows whether the limit counts characters or bytes: 75 of
    // them are cut to 60 letters, which is 120 bytes. A limit in bytes would leave 30.
    const std::string e = "\xC3\xA9";
    std::string accented;
    for (int i = 0; i < 75; ++i) accented += e;
    // The number left is 60 less the characters kept, so "twowords" with 8 leaves 52 and
    // "carriagereturn" with 14 leaves 46. Line breaks are taken out before counting, and an empty
    // text cannot be sent.
    const struct {
        std::string typed;
        std::string kept;
        std::string left;
        bool sendable;
    } cases[] = {
        {"two\nwords", "twowords", "52", true},
        {"carriage\r\nreturn", "carriagereturn", "46", true},
        {std::string(75, 'x'), std::string(60, 'x'), "0", true},
        {accented, accented.substr(0, 60 * e.size()), "0", true},
        {"", "", "60", false},
    };
    // The field's own edits take no control characters; a pasted text reaches the window as typed.
    for (const auto& c : cases) {
        // The text is set without an event and the handler is then called by hand, so it runs
        // once, on exactly the typed text.
        window.MessageInput->SetTextWithoutNotify(c.typed);
        window.OnValueChangedMessageInput(c.typed);
        EXPECT_EQ(window.MessageInput->text(), c.kept) << c.typed;
        EXPECT_EQ(window.CharactersLeftText->text(), c.left) << c.typed;
        EXPECT_EQ(window.SendMessageButton->interactable(), c.sendable) << c.typed;
    }
    // With the window closed the same handler must leave the field alone, so all 75 characters
    // stay where an open window would cut them to 60.
    window.CloseWindow();
    window.MessageInput->SetTextWithoutNotify(std::string(75, 'y'));
    window.OnValueChangedMessageInput(std::string(75, 'y'));
    EXPECT_EQ(window.MessageInput->text(), std::string(75, 'y'))
        << "edits are handled only while the window is open";
}

TEST_F(ChatTest, ALogLineShowsTheItemsCountFromTwoAndOnlyTheSendersOwnDeedsArrive) {
    ASSERT_NO_FATAL_FAILURE(CoopRoom());
    // The name is read from the database rather than written out, so the test holds in any
    // language. A missing name becomes empty and stops the test, as comparing with it would prove
    // little.
    const std::string planks =
        Torvane::Database::DatabaseItem::Instance()->GetLocalizedName(Torvane::ItemType::Planks).value_or("");
    ASSERT_FALSE(planks.empty());
    // One item shows its bare name, while three add "(3)" to it. The death makes a row with no
    // item at all.
    ChatManager::Instance()->OnPlayerGotItem(Torvane::ItemType::Planks, 1);
    ChatManager::Instance()->OnPlayerGotItem(Torvane::ItemType::Planks, 3);
    ChatManager::Instance()->OnPlayerDying();
    ASSERT_TRUE(rig_.StepUntil(
        [&] {
            return rig_.On(guest_,
                           [] { return RowsOf<ChatLogMessageUI>(Window().GameLogContainer).size() == 3; });
        },
        100));
    rig_.On(guest_, [&] {
        const auto rows = RowsOf<ChatLogMessageUI>(Window().GameLogContainer);
        EXPECT_EQ(TextOf(rows[0]->Item), planks);
        EXPECT_EQ(TextOf(rows[1]->Item), planks + "(3)");
        EXPECT_EQ(TextOf(rows[1]->Sender), NameOf(HostActor()));
        EXPECT_EQ(TextOf(rows[1]->Victim), "<hidden>");
        EXPECT_EQ(TextOf(rows[2]->Item), "<hidden>");
    });

    // Forged lines from the guest: about another player, an unknown key, an item or count out of range.
    const int32_t hostActor = Rooms().localPlayer().actorNumber;
    // The calls go straight to the network view, around the chat object's own methods, so that the
    // host's checks on arrival decide what is shown.
    rig_.On(guest_, [&] {
        engine::NetworkView& view = *ChatManager::Instance()->photonView;
        const engine::RoomPlayer self = Rooms().localPlayer();
        engine::RoomPlayer host;
        host.actorNumber = hostActor;
        const std::string got = ChatManager::kLogGotItem;
        // The claim is about the host, but the guest sends it, so it is dropped although the key,
        // item and count are in order.
        view.RPC("RPC_ShowLogWithItem", engine::RpcTarget::Others, got, 1, 1, host);
        view.RPC("RPC_ShowLogWithItem", engine::RpcTarget::Others, std::string("Menu/Quit"), 1, 1, self);
        view.RPC("RPC_ShowLogWithItem", engine::RpcTarget::Others, got, 999999, 1, self);
        view.RPC("RPC_ShowLogWithItem", engine::RpcTarget::Others, got, 1, -2, self);
        view.RPC("RPC_ShowLogWithPlayer", engine::RpcTarget::Others, std::string(ChatManager::kLogDied),
                 host);
        // The killer comes before the victim in this call. A kill is the victim's to report, so
        // the guest may not announce the host's death, even with itself as the killer.
        view.RPC("RPC_ShowLogWithVictim", engine::RpcTarget::Others, std::string(ChatManager::kLogKilled),
                 self, host);
        // The guest's own death, with the host as killer, is its to tell.
        view.RPC("RPC_ShowLogWithVictim", engine::RpcTarget::Others, std::string(ChatManager::kLogKilled),
                 host, self);
    });
    // Most of these calls leave no row to wait for, so a fixed number of frames lets them all
    // arrive.
    rig_.StepFrames(30);
    const auto rows = RowsOf<ChatLogMessageUI>(Window().GameLogContainer);
    // Three rows are the host's own lines from above, and the fourth is the one guest call that
    // passed, its own death.
    ASSERT_EQ(rows.size(), 4u) << rig_.LogOf(host_);
    const int32_t guestActor = rig_.On(guest_, [] { return Rooms().localPlayer().actorNumber; });
    EXPECT_EQ(TextOf(rows[3]->Sender), NameOf(hostActor));
    EXPECT_EQ(TextOf(rows[3]->Victim), NameOf(guestActor));
    size_t dropped = 0;
    const std::string log = rig_.LogOf(host_);
    // Starting again one character past the last match counts each occurrence in the log once.
    for (size_t at = log.find("is dropped"); at != std::string::npos; at = log.find("is dropped", at + 1))
        ++dropped;
    // Each of the six refused calls leaves one such line; the seventh call is valid and leaves
    // none.
    EXPECT_EQ(dropped, 6u) << log;
}

// The two rooms are set up alike and differ in name alone, so the name decides whether the chat
// object stays.
TEST_F(ChatTest, APvPMatchRoomsMasterRemovesTheChatObjectEverywhereButAPartyRoomKeepsIt) {
    const struct {
        const char* room;
        bool kept;
    } cases[] = {{"CTF1_7", false}, {"PARTY_5", true}};
    for (const auto& c : cases) {
        // Each round adds two new games to the rig; those of the round before have been
        // disconnected but are still there.
        const size_t master = Connected("Leader", true);
        engine::RoomOptions options;
        options.maxPlayers = 6;
        ASSERT_TRUE(rig_.On(
            master, [&] { return Rooms().CreateRoom(c.room, options, LobbyController::PVP_LOBBY_NAME); }));
        ASSERT_TRUE(rig_.StepUntil([&] { return rig_.On(master, [] { return Rooms().InRoom(); }); }, 300));
        const size_t member = Connected("Member", true);
        rig_.On(member, [&] { LobbyController::JoinRoom(c.room, {}); });
        ASSERT_TRUE(rig_.StepUntil([&] { return rig_.On(member, [] { return Rooms().InRoom(); }); }, 300));
        // The master makes the object over the network itself, so both games would hold one if
        // nothing removed it.
        rig_.On(master, [] {
            Rooms().Instantiate(ChatManager::kTemplate, engine::Vector3{0.0f}, engine::kIdentityRotation);
        });
        // The kept case has no event to wait for, so both cases run the same number of frames,
        // enough for the object to appear and, in the match room, to be removed.
        rig_.StepFrames(30);
        for (const size_t game : {master, member})
            EXPECT_EQ(rig_.On(game, [] { return ChatManager::Instance() != nullptr; }), c.kept)
                << c.room << " " << game;
        // The member leaves first, so the master's role does not pass to it while the room is
        // being emptied.
        for (const size_t game : {member, master})
            rig_.On(game, [] { LobbyController::Disconnect(true, false); });
        rig_.StepFrames(10);
    }
}

}  // namespace
}  // namespace network_test
