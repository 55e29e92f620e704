/*
 * Drives several booted games through the PvP party flow, from opening a party to a match shared
 * with a third player. Each action runs inside rig.On, where Rooms() means that game's own
 * service, and rig.StepUntil then advances until a condition holds or its step limit runs out.
 * Only plain values such as user ids and room names are carried from one game to another.
 */
#include "tests/support/PvPPartyRig.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "tests/support/Rooms.hpp"

namespace testing_support {

bool PvPPartyRig::OpenParty(size_t game) {
    rig.On(game, [] { BaseUIManager::Instance()->MainMenuWindow->Button_PvP(); });
    return rig.StepUntil([&] { return rig.On(game, [] { return LobbyController::IsPartyRoom(); }); }, 900);
}

bool PvPPartyRig::Invite(size_t leader, size_t friendGame, bool left) {
    rig.On(friendGame, [] {
        LobbyController::SetIsPvPMode(true);
        LobbyController::Connect("eu");
    });
    if (!rig.StepUntil([&] { return rig.On(friendGame, [] { return Rooms().InLobby(); }); }, 600))
        return false;
    const std::string userId = rig.On(friendGame, [] { return Rooms().localPlayer().userId; });
    // The clipboard works both ways: it holds the friend's user id when the button is pressed and
    // is read back afterwards as the room name.
    const std::string room = rig.On(leader, [&] {
        engine::App::Current().application().clipboardText = userId;
        PvPManagerUI& screen = *PvPManagerUI::Instance();
        left ? screen.Button_InviteLeft() : screen.Button_InviteRight();
        return engine::App::Current().application().clipboardText;
    });
    // The outcome of the join is not checked here; true only says that the user id was not empty,
    // so callers step on until SlotOn shows the friend's place.
    rig.On(friendGame, [&] { LobbyController::JoinRoom(room, {}); });
    return !userId.empty();
}

PartySlot PvPPartyRig::SlotOn(size_t game) {
    return rig.On(game, [] {
        const PvPManagerUI* screen = PvPManagerUI::Instance();
        return screen ? screen->myPartySlot : PartySlot::None;
    });
}

void PvPPartyRig::PartyOfTwoAndASingleMeet() {
    const size_t leader = rig.AddGame();
    const size_t member = rig.AddGame();
    const size_t single = rig.AddGame();
    for (size_t game : {leader, member, single})
        rig.On(game, [] { RemoteConfig::SetVariables({{"pvp_player_required", "3"}}); });
    ASSERT_TRUE(OpenParty(leader)) << rig.LogOf(leader);
    ASSERT_TRUE(Invite(leader, member, true));
    ASSERT_TRUE(rig.StepUntil([&] { return SlotOn(member) == PartySlot::Left; }, 600)) << rig.LogOf(member);
    const std::string leaderId = rig.On(leader, [] { return Rooms().localPlayer().userId; });
    const std::string memberId = rig.On(member, [] { return Rooms().localPlayer().userId; });

    for (size_t game : {leader, member}) rig.On(game, [] { PvPManagerUI::Instance()->Button_SearchGame(); });
    // InRoom() is needed too, since a member between two rooms is not in a party room either. The
    // single player searches only after this, when the party is already together.
    ASSERT_TRUE(rig.StepUntil(
        [&] { return rig.On(member, [] { return Rooms().InRoom() && !LobbyController::IsPartyRoom(); }); },
        1500))
        << "the member follows his leader into the leader's match room\n"
        << rig.LogOf(member);

    ASSERT_TRUE(OpenParty(single)) << rig.LogOf(single);
    rig.On(single, [] { PvPManagerUI::Instance()->Button_SearchGame(); });
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            for (size_t game : {leader, member, single})
                if (!rig.On(game, [] { return PvPArena::Instance() != nullptr; })) return false;
            return true;
        },
        1500))
        << rig.LogOf(single);
    for (size_t game : {leader, member, single}) {
        SCOPED_TRACE("game " + std::to_string(game));
        rig.On(game, [&] {
            const PvPGameMode* match = PvPGameMode::Instance();
            // A fatal assertion leaves only this lambda, so a null match is never dereferenced and
            // the next game is still checked.
            ASSERT_NE(match, nullptr) << rig.LogOf(game);
            // The order counts: the leader's id must come before the member's.
            EXPECT_EQ(match->match.team1, (std::vector<std::string>{leaderId, memberId}));
            ASSERT_EQ(match->match.team2.size(), 1u);
            EXPECT_EQ(PvPManagerUI::Instance(), nullptr);
            EXPECT_TRUE(Rooms().InRoom());
        });
    }
}

}  // namespace testing_support
