// The console glue beside the lobby controller of booted games on the rig's loopback room, over a
// stand-in activity service: the room of the slot in play as the activity, and console invites.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"
#include "game/modules/social/ConsoleServices.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyControllerConsole.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/Rooms.hpp"

namespace network_test {

using testing_support::Rooms;

namespace {

using testing_support::BootedRoomRig;

// A console runtime that the test drives: privileges on demand, invites as they arrive.
class StandInActivity final : public Kestrix::Utils::Console::UserActivityAndInviteMechanism {
public:
    // Setting this flag directly changes what the glue is told when it asks, but raises no event;
    // Grant does both. It starts false, so a test that needs multiplayer has to say so.
    bool privileges = false;
    std::string activity;
    uint32_t players = 0;
    uint32_t maxPlayers = 0;
    // Counts the clears rather than noting that one happened, so a handler subscribed twice shows
    // up as a step of two.
    int cleared = 0;

    bool HasMultiplayerPrivileges() const override { return privileges; }
    // The flag is set before the event is raised, so a listener that asks HasMultiplayerPrivileges
    // from inside its handler already gets true.
    void Grant() {
        privileges = true;
        OnRequestPrivilegesComplete.Raise();
    }
    // The invite is stored first and announced second, so a handler can read it during the raise.
    // With nobody subscribed the event is lost, but the stored invite stays for a listener that
    // comes later.
    void Receive(std::string invite) {
        SetMostRecentReceivedInviteData(std::move(invite));
        OnInviteReceived.Raise();
    }

    void Initialize() override {}
    void Cleanup() override {}
    void SendInvitesToFriends(const std::string&) override {}
    // The text is emptied as well as counted; players and maxPlayers keep their last values.
    void CleanUserActivity() override {
        activity.clear();
        ++cleared;
    }
    void SetUserActivity(const std::string& data, uint32_t current, uint32_t max) override {
        activity = data;
        players = current;
        maxPlayers = max;
    }
};

class LobbyConsoleTest : public ::testing::Test {
protected:
    // Puts the glue beside the current game's lobby controller, over `activity`.
    static void AddGlue(StandInActivity& activity) {
        // Works on the game that is current at the call, so it must follow the AddGame of the game
        // that should get the glue. A failed assertion leaves just this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        LobbyController* lobby = LobbyController::Instance();
        ASSERT_NE(lobby, nullptr);
        lobby->gameObject().AddComponent<LobbyControllerConsole>().activitySource = [&activity] {
            return &activity;
        };
    }
    // The room of the current game's slot in play.
    static std::string SlotRoom() { return LobbyController::GetRoomName(SaveLoadManager::CurrentSaveSlot()); }
    // The current game connects and hosts that room in "eu".
    void HostItsSlot() {
        // Connecting and creating both finish over later steps: the room is asked for once the
        // lobby is reached, and the helper returns with the game inside the room.
        LobbyController::Connect("eu");
        ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 200));
        LobbyController::CreateRoom(SlotRoom());
        ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InRoom(); }, 200));
    }

    // Declared before the rig: the games' glue unsubscribes from them when the games go.
    StandInActivity hostActivity_;
    StandInActivity guestActivity_;
    BootedRoomRig rig_;
};

TEST_F(LobbyConsoleTest, WithPrivilegesTheHostedRoomIsTheActivityUntilThePlayerLeaves) {
    rig_.AddGame();
    ASSERT_NO_FATAL_FAILURE(AddGlue(hostActivity_));
    // Lets the new component start and subscribe before the room is made.
    rig_.StepFrames(2);
    ASSERT_NO_FATAL_FAILURE(HostItsSlot());
    rig_.StepFrames(5);
    EXPECT_EQ(hostActivity_.activity, "") << "nothing is published without multiplayer privileges";
    // The room is left and made again after the grant, so the activity is checked for a join that
    // comes after the privileges.
    Rooms().LeaveRoom();
    ASSERT_TRUE(rig_.StepUntil([] { return !Rooms().InRoom(); }, 200));

    hostActivity_.Grant();
    hostActivity_.Grant();  // a second report subscribes nothing twice
    LobbyController::CreateRoom(SlotRoom());
    ASSERT_TRUE(rig_.StepUntil([&] { return !hostActivity_.activity.empty(); }, 300)) << rig_.LogOf(0);
    // The activity is the room name, a colon and the region, the same form that the invite tests
    // below hand to Receive.
    EXPECT_EQ(hostActivity_.activity, SlotRoom() + ":eu");
    EXPECT_EQ(hostActivity_.players, 1u);
    EXPECT_EQ(hostActivity_.maxPlayers, 5u);

    // Compared as a difference, since clears from before this activity was published do not matter
    // here.
    const int clearedBefore = hostActivity_.cleared;
    Rooms().LeaveRoom();
    ASSERT_TRUE(rig_.StepUntil([] { return !Rooms().InRoom(); }, 200));
    // The extra frames give a second, unwanted clear the time to show up in the count.
    rig_.StepFrames(2);
    EXPECT_EQ(hostActivity_.cleared, clearedBefore + 1) << "one subscription, one clear";
    EXPECT_EQ(hostActivity_.activity, "");
}

TEST_F(LobbyConsoleTest, AConsoleInviteJoinsItsRoomOnlyWithPrivilegesAndOnlyForACoopRoomOfAListedRegion) {
    rig_.AddGame();
    ASSERT_NO_FATAL_FAILURE(HostItsSlot());
    // SlotRoom asks the current game, so the name is taken before AddGame makes the guest the
    // current one.
    const std::string room = SlotRoom();
    const size_t guest = rig_.AddGame();
    ASSERT_NO_FATAL_FAILURE(AddGlue(guestActivity_));
    rig_.StepFrames(2);
    const auto guestIn = [&] { return rig_.On(guest, [] { return Rooms().InRoom(); }); };

    struct Refused {
        const char* invite;
        bool privileges;
        const char* why;
    };
    // The guest must stay outside through the whole list. A null invite stands for one built from
    // the host's real room name, which is known only at run time.
    for (const Refused& refused :
         {Refused{"", true, "an empty invite"}, Refused{"ID", true, "no digits"},
          Refused{"IDx1234:eu", true, "a letter after ID"}, Refused{"PARTY1:eu", true, "not a co-op room"},
          Refused{nullptr, true, "an unlisted region"},
          Refused{nullptr, false, "no multiplayer privileges"}}) {
        // With privileges the null case becomes the real room with ":mars", so the region alone is
        // wrong. Without them it becomes the real room with ":eu", a good invite that fails on the
        // privileges alone.
        const std::string invite =
            refused.invite ? refused.invite : room + (refused.privileges ? ":mars" : ":eu");
        // The privileges are set before the invite arrives, because the glue may ask for them
        // while the event is being raised.
        rig_.On(guest, [&] {
            guestActivity_.privileges = refused.privileges;
            guestActivity_.Receive(invite);
        });
        // A refusal gives nothing to wait for, so the test leaves 60 frames in which a wrongly
        // started join could finish.
        rig_.StepFrames(60);
        EXPECT_FALSE(guestIn()) << refused.why;
    }

    // The same invite as the last refused one, now with privileges. Its success shows that the
    // room could be joined and that the refusals came from the cases themselves.
    rig_.On(guest, [&] {
        guestActivity_.privileges = true;
        guestActivity_.Receive(room + ":eu");
    });
    ASSERT_TRUE(rig_.StepUntil(guestIn, 600)) << rig_.LogOf(guest);
    rig_.On(guest, [&] { EXPECT_EQ(Rooms().currentRoom()->name(), room); });
}

TEST_F(LobbyConsoleTest, AnInviteWaitingBeforeTheGlueStartsIsFollowedOnceItListens) {
    rig_.AddGame();
    ASSERT_NO_FATAL_FAILURE(HostItsSlot());
    const std::string room = SlotRoom();
    const size_t guest = rig_.AddGame();
    guestActivity_.privileges = true;
    // No glue exists yet, so the event reaches nobody and the privileges were set without one. The
    // glue can learn of this invite only by looking at the stored data when it starts.
    guestActivity_.Receive(room + ":eu");
    ASSERT_NO_FATAL_FAILURE(AddGlue(guestActivity_));
    EXPECT_TRUE(rig_.StepUntil([&] { return rig_.On(guest, [] { return Rooms().InRoom(); }); }, 600))
        << rig_.LogOf(guest);
}

TEST_F(LobbyConsoleTest, WithoutAConsoleManagerTheGlueLogsAnErrorAndStaysInactive) {
    rig_.AddGame();
    LobbyController* lobby = LobbyController::Instance();
    ASSERT_NE(lobby, nullptr);
    // No activitySource is set here, unlike in AddGlue, so the glue falls back on its own default
    // and finds no service.
    lobby->gameObject().AddComponent<LobbyControllerConsole>();
    rig_.StepFrames(5);
    EXPECT_NE(rig_.LogOf(0).find("[LobbyControllerConsole] No multiplayer activity service"),
              std::string::npos)
        << rig_.LogOf(0);
    ASSERT_NO_FATAL_FAILURE(HostItsSlot());
    EXPECT_NE(rig_.LogOf(0).find("Joined the room"), std::string::npos) << "the lobby works on without it";
}

}  // namespace
}  // namespace network_test
