// Two booted games in a deathmatch on a driftwood-server process: a killing hit shows the kill on
// both games' feeds, and the victim's death screen names the killer, watches him for a moment and
// respawns the victim on a spawn point with the match's HUD back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Find.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"
#include "game/pvp/death/PvPRespawnWindow.hpp"
#include "game/pvp/death/PvPSpectatorObjects.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPKillerVictimLine.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/pvp/results/PvPMatchResultsTable.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/InGameWindow.hpp"
#include "tests/support/PvPMatchRig.hpp"

namespace {

using testing_support::BootedRoomRig;
using testing_support::PvPMatchRig;

// This game's copy of the player object that the user owns.
PlayerDamagable* ReplicaOf(const std::string& userId) {
    // Searches the player list of whichever game is current, so the test calls it inside rig.On.
    // Empty entries, players without a network view and views without an owner are passed over.
    for (Player* player : TorvanePlayerManager::Players()) {
        const auto* view = player ? player->GetComponent<engine::NetworkView>() : nullptr;
        if (view && view->owner() && view->owner()->userId == userId)
            return player->GetComponent<PlayerDamagable>();
    }
    // Null means that the other player has not arrived in this game yet; the test waits on that
    // before it deals the hit.
    return nullptr;
}

// The newest line of the game's kill feed as "killer>victim"; empty without one.
std::string NewestKill() {
    const PvPKillerVictimWindow* feed = BaseUIManager::Instance()->PvPKillerVictimWindow.get();
    // Every link to the feed may be missing while a game is starting, and an empty result lets the
    // caller keep waiting.
    if (!feed || !feed->Group || feed->Group->childCount() == 0) return {};
    // The first child is the newest line, so an older kill further down is not mistaken for the
    // one awaited.
    const auto* line = feed->Group->GetChild(0).gameObject().GetComponent<PvPKillerVictimLine>();
    return line->KillerNameText->text() + ">" + line->VictimNameText->text();
}

TEST(BootedPvPDeathTest, AKillingHitShowsOnBothFeedsAndTheVictimRespawnsOnASpawnPoint) {
    PvPMatchRig match(BootedRoomRig::Server::Process);
    // Join returns the index by which the rig addresses a game; On(index, ...) then runs code
    // inside that game.
    const size_t killer = match.Join();
    const size_t victim = match.Join();
    match.MakeMatch(PvPMode::DM);
    // The order matters: both players join, the match is made, and only then is the arena loaded
    // on every game and the start awaited.
    ASSERT_TRUE(match.LoadArenaOnEveryGame()) << match.rig.LogOf(killer);
    ASSERT_TRUE(match.rig.StepUntil([&] { return match.StartedOnEveryGame(); }, 2000))
        << match.rig.LogOf(victim);
    // Both players' details are copied out here, so they can be used inside either game's calls
    // without asking the room again.
    const engine::RoomPlayer killerPlayer = match.PlayerOf(killer);
    const engine::RoomPlayer victimPlayer = match.PlayerOf(victim);
    // The hit below names the killer's replica as its source, so that replica must exist in the
    // victim's game first.
    ASSERT_TRUE(match.rig.StepUntil(
        [&] { return match.rig.On(victim, [&] { return ReplicaOf(killerPlayer.userId) != nullptr; }); },
        600));
    // The crosshair stands for the match's HUD; seeing it open now gives meaning to finding it
    // closed behind the death screen and open again after the respawn.
    EXPECT_TRUE(match.rig.StepUntil(
        [&] {
            return match.rig.On(victim, [] { return BaseUIManager::Instance()->PvPCrosshair->isOpen(); });
        },
        300))
        << "the match's HUD is up";

    match.rig.On(victim, [&] {
        Player& local = *Player::Instance();
        // Full health is 1.0, as the check after the respawn shows, so with 0.01 left a single
        // katana hit is enough to kill.
        local.Stats->currentHealth = 0.01f;
        // The damage is applied in the victim's own game to the local player, and the kill then
        // has to travel over the network to reach the killer's feed.
        local.GetComponent<PlayerDamagable>()->TakeDamage(AbstractDamagable::DamageType::Katana,
                                                          ReplicaOf(killerPlayer.userId),
                                                          local.transform().position(), {0.0f, 1.0f, 0.0f});
    });
    // Used for both waits, first for the death screen to open and later, negated, for it to close.
    const auto deathScreenOpen = [&] {
        return match.rig.On(victim, [] { return BaseUIManager::Instance()->PvPRespawnWindow->isOpen(); });
    };
    ASSERT_TRUE(match.rig.StepUntil(deathScreenOpen, 300)) << match.rig.LogOf(victim);
    match.rig.On(victim, [&] {
        const PvPRespawnWindow& window = *BaseUIManager::Instance()->PvPRespawnWindow;
        EXPECT_TRUE(window.KillerContainer->activeSelf());
        const std::string name = NetPlayersManager::GetNickName(killerPlayer.userId);
        // An empty name would be found in any text, so without this check the next line could pass
        // without proving anything.
        EXPECT_FALSE(name.empty());
        EXPECT_NE(window.KillerText->text().find(name), std::string::npos) << window.KillerText->text();
        EXPECT_FALSE(BaseUIManager::Instance()->PvPCrosshair->isOpen()) << "hidden behind the death screen";
    });
    // Built in the same form as NewestKill returns, so one comparison covers both names and their
    // order.
    const std::string kill = killerPlayer.nickName + ">" + victimPlayer.nickName;
    // The games are waited on one after the other, as the line may reach them in different frames.
    for (size_t game : {killer, victim})
        EXPECT_TRUE(match.rig.StepUntil([&] { return match.rig.On(game, NewestKill) == kill; }, 300))
            << "game " << game << ": " << match.rig.On(game, NewestKill);

    // The watched player is set some time after the death screen opens, so a null result means
    // that watching has not begun.
    const auto watchedPlayer = [] { return BaseUIManager::Instance()->PvPRespawnWindow->lastPlayer.get(); };
    ASSERT_TRUE(match.rig.StepUntil([&] { return match.rig.On(victim, watchedPlayer) != nullptr; }, 600))
        << "the killer is watched";
    // The pointer is kept beyond the death screen, so that the same object's camera can be checked
    // again once the watching has ended.
    PvPSpectatorObjects* watched = match.rig.On(victim, [&] {
        Player* player = watchedPlayer();
        // Comparing the component itself shows that the victim watches this game's copy of the
        // killer and not another player.
        EXPECT_EQ(player->GetComponent<PlayerDamagable>(), ReplicaOf(killerPlayer.userId));
        EXPECT_TRUE(BaseUIManager::Instance()->PvPRespawnWindow->Nameplate->gameObject().activeSelf());
        return player->GetComponent<PvPSpectatorObjects>();
    });
    ASSERT_NE(watched, nullptr);
    EXPECT_TRUE(match.rig.On(victim, [&] { return watched->SpectatorObjects.front()->activeSelf(); }))
        << "his view's camera is live";
    // Nothing is pressed here: the death screen must close by itself when the respawn comes.
    ASSERT_TRUE(match.rig.StepUntil([&] { return !deathScreenOpen(); }, 600)) << match.rig.LogOf(victim);
    EXPECT_FALSE(match.rig.On(victim, [&] { return watched->SpectatorObjects.front()->activeSelf(); }))
        << "the camera stops with the spectating";
    match.rig.On(victim, [] {
        // Back from the 0.01 set before the hit to full health, so the respawn restored the player
        // and did not merely hide the screen.
        EXPECT_FLOAT_EQ(Player::Instance()->Stats->currentHealth, 1.0f);
        EXPECT_TRUE(PvPMatchRig::OnASpawnPoint());
        EXPECT_TRUE(BaseUIManager::Instance()->PvPCrosshair->isOpen());
        EXPECT_TRUE(Player::Instance()->fpsController->gameObject().activeSelf());
    });

    // In play, L (or the HUD's scores button, shown in the match) opens the match's table with both
    // players and its close buttons; L again closes it.
    const auto table = [] { return BaseUIManager::Instance()->PvPMatchResultsTable.get(); };
    // The key stays down for two frames so that the game can notice it, and is released so that
    // the next call counts as a new press.
    const auto tapL = [&] {
        match.rig.On(killer, [] { engine::ScriptedInput::PressKey(engine::KeyCode::L); });
        match.rig.StepFrames(2);
        match.rig.On(killer, [] { engine::ScriptedInput::ReleaseKey(engine::KeyCode::L); });
    };
    EXPECT_TRUE(match.rig.On(killer, [] {
        return BaseUIManager::Instance()->InGameWindow->ButtonMatchStatistics->activeSelf();
    })) << "the scores button shows in a PvP room";
    tapL();
    ASSERT_TRUE(
        match.rig.StepUntil([&] { return match.rig.On(killer, [&] { return table()->isOpen(); }); }, 60))
        << "L opens the match's table";
    match.rig.On(killer, [&] {
        // Two players joined, so a deathmatch table must have exactly two rows, the killer's and
        // the victim's.
        EXPECT_EQ(table()->RowsDM->transform().childCount(), 2u) << "one row per player";
        EXPECT_TRUE(table()->CloseButtons.front()->activeSelf()) << "the in-match table closes";
    });
    // The same key must now close the table, which shows that it toggles and that the open table
    // does not swallow the input.
    tapL();
    EXPECT_TRUE(
        match.rig.StepUntil([&] { return match.rig.On(killer, [&] { return !table()->isOpen(); }); }, 60))
        << "L again closes it";
}

}  // namespace
