/*
 * Builds a save record from a live player. A missing controller, statistics or inventory leaves
 * its part of the record at the defaults, and the nickname is not filled in here.
 */
#include "game/saveload/BSIPlayerData.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/player/Player.hpp"

BSIPlayerData::BSIPlayerData(const Player& player) {
    if (player.fpsController) {
        WritePlayerPos(player.fpsController->transform().position());
        WritePlayerRotation(player.fpsController->GetPlayerRotation());
    }
    if (player.Stats) WritePlayerStats(*player.Stats);
    if (player.Inventory) {
        WriteMainPlayerSlots(player.Inventory->inventoryCells);
        WriteAdditionalSlots(player.Inventory->additionalInventory);
    }
}

void BSIPlayerData::WritePlayerStats(const CharacterStats& stats) {
    playerStats.currentHealth = stats.currentHealth;
    playerStats.currentFood = stats.currentFood;
    playerStats.currentWater = stats.currentWater;
    playerStats.lvl = stats.lvl;
    playerStats.currentExp = stats.currentExp;
    playerStats.currentStamina = stats.currentStamina;
    playerStats.completeTutorialSailman = stats.completeTutorialSailman;
    // The numbers above are frozen at this moment, but a shared list lets drafts learned later
    // show up in the record too.
    playerStats.learnedDrafts = stats.learnedDrafts;
}
