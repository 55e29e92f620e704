/*
 * Changes the local player: position, level, experience, damage, creative mode and stored offers.
 * Most handlers look up the object they need, change it and do nothing when it is absent. The
 * teleport alone keeps state between presses, an index in the panel that walks through the scene's
 * points in a circle. Creative mode touches several systems in one go, and its order matters
 * because the windows are synchronised with the level at the end.
 */
#include "game/guided/cheats/CheatPanel.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/rateus/RateUsManager.hpp"
#include "game/guided/cheats/Teleport.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CraftingWindow.hpp"

namespace {

CharacterStats* LocalStats() {
    Player* local = Player::Instance();
    return local && local->Stats ? local->Stats.get() : nullptr;
}

}  // namespace

void CheatPanel::OnTeleportAtPoint() {
    // The points are searched for on each press, so the list can grow or shrink between two
    // presses while the index is kept.
    const std::vector<Torvane::Teleport*> points = engine::FindObjectsOfType<Torvane::Teleport>();
    lastLengthTeleports = static_cast<int32_t>(points.size());
    if (points.empty()) {
        engine::LogInfo("<color=red>Cant find point for teleport</color>");
        return;
    }
    // Brings a kept index back into a shorter list: index 2 with only two points left becomes 1.
    // The empty list has returned above, so the upper bound is at least 0, as std::clamp requires.
    lastIndexTeleport = std::clamp(lastIndexTeleport, 0, static_cast<int32_t>(points.size()) - 1);
    if (Player* local = Player::Instance(); local && local->fpsController)
        local->fpsController->WarpToPosition(
            points[static_cast<size_t>(lastIndexTeleport)]->transform().position());
    // Moves on to the next point and wraps after the last: with three points, 2 becomes (2 + 1) %
    // 3 = 0.
    lastIndexTeleport = (lastIndexTeleport + 1) % static_cast<int32_t>(points.size());
}

void CheatPanel::OnMaxlevelCode() {
    if (CharacterStats* stats = LocalStats()) stats->SetPlayerLevel(CharacterStats::MAX_LEVEL, true);
    engine::LogInfo("<color=red>Cheat code activated</color>");
}

void CheatPanel::Button_OnAddExp() {
    // Aims ten points short of the next level, so the level-up itself can be watched in play: with
    // expToLvl 100 and currentExp 30, AddExp receives 60.
    if (CharacterStats* stats = LocalStats()) stats->AddExp(stats->expToLvl - stats->currentExp - 10.0f);
}

void CheatPanel::Button_GodmodeToggle() {
    CharacterStats* stats = LocalStats();
    if (!stats) return;
    // The flag is flipped first and then decides the rest, so damage and hunger with thirst are
    // switched off together and on together.
    stats->disableDamage = !stats->disableDamage;
    if (stats->disableDamage)
        stats->DisableHungerThirst();
    else
        stats->EnableHungerThirst();
}

void CheatPanel::OnUnlockcreativeCode() {
    // Sets the flag in the economy model only; Button_EnableCreative is the one that changes the
    // running game.
    if (z_EconomyManager* economy = z_EconomyManager::Instance()) economy->model().creativeModeEnabled = true;
    engine::LogInfo("<color=red>Cheat code activated OnUnlockcreativeCode</color>");
}

void CheatPanel::Button_EnableCreative() {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->IsCreativeMode = true;
    if (CharacterStats* stats = LocalStats()) stats->SetPlayerLevel(CharacterStats::MAX_LEVEL, false);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui) ui->SetCreateModeEnabled(true);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) {
        save->GameConfig.StartingResources = StartingResources::Infinity;
        save->GameConfig.DamageItemType = DamageItemType::None;
    }
    if (PlayerDraftController* drafts = PlayerDraftController::Local()) drafts->LearnAllDrafts();
    // Both windows are synchronised after the level is raised and the drafts are learned; done
    // earlier, they would work from the old level.
    if (ui && ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
    if (ui && ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
}

void CheatPanel::Button_ResetAllOffersData() {
    if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance()) offers->ResetSmartOffers();
    if (RateUsManager* rateUs = RateUsManager::Instance()) rateUs->ResetSaveData();
}
