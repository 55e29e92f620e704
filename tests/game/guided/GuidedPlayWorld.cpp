/*
 * Assembles the play scene shared by the seasonal and cheat tests and offers helpers to fill and
 * inspect its inventory and log. The manager members are created by their own initializers before
 * the constructor body runs. The body then picks a player folder, defines the items, instantiates
 * the database and finally the player, and enters the in-game state last, when everything it may
 * need exists.
 */
#include "tests/game/guided/GuidedPlayWorld.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/stats/CharacterStats.hpp"

namespace guided_test {

using Torvane::Database::DatabaseItem;
using Torvane::UI::Database::BaseItem;

GuidedPlayWorld::GuidedPlayWorld() {
    z_FileSystemManager::Instance()->SetPlayerFolder("Guided01");
    using enum Torvane::ItemType;
    const struct {
        ItemType item;
        int32_t maxStack;
    } stacks[] = {{Planks, 20},
                  {Stone, 10},
                  {IslandScannerSupplyPower, 5},
                  {IslandScannerSupplyPowerDischarged, 5},
                  {IslandScannerRoutePageSmall, 1},
                  {IslandScannerRoutePageMedium, 1},
                  {IslandScannerRoutePageBig, 1},
                  {IslandScannerRoutePageChristmas, 1},
                  {IslandScannerMicrowave, 1},
                  {IslandScannerMonitor, 1},
                  {IslandScannerPrinter, 1},
                  {IslandScannerUmbrella, 1},
                  {IslandScannerRadio, 1}};
    // Turns each row into an item definition. The fixture keeps the definitions in a member, which
    // the database template reads below.
    for (const auto& stack : stacks) {
        auto item = std::make_shared<BaseItem>();
        item->itemType = stack.item;
        item->localizedKey = "Items/" + engine::EnumName(stack.item);
        item->maxStack = stack.maxStack;
        definitions_.push_back(item);
    }
    // The callback captures this fixture and copies the definitions when the template is
    // instantiated, not when it is registered, so the list must be complete before Instantiate.
    app().templates().Register("GuidedDatabase", [this](engine::SceneObject& root) {
        root.AddComponent<DatabaseItem>().items = definitions_;
    });
    app().templates().Instantiate("GuidedDatabase");
    app().templates().Register("GuidedPlayer", [](engine::SceneObject& root) {
        root.AddComponent<Player>();
        root.AddComponent<ActiveItem>();
        root.AddComponent<PlayerDraftController>();
        root.AddComponent<CharacterStats>();
        root.AddComponent<Torvane::UI::PlayerInventory>();
        root.AddComponent<Interactions>();
        // Present for code that looks it up, but disabled so that it does not drive the player
        // while frames are stepped.
        root.AddComponent<FirstPersonController>().SetEnabled(false);
    });
    player = app().templates().Instantiate("GuidedPlayer")->GetComponent<Player>();
    Player::SetInstance(player);
    game.SetGameState(Torvane::GameState::InGame);
}

// The first `free` existing cells are skipped as they are, not emptied, so the count of free cells
// holds for an inventory that starts empty. With 2, the first two keep their content and the rest
// get stone.
void GuidedPlayWorld::FillInventory(int free) {
    for (const auto& cell : inventory().AllInventoryCells()) {
        if (!cell) continue;
        if (free > 0) {
            --free;
            continue;
        }
        // Ten is the stack limit defined for stone above, so no further stone fits into the cell.
        cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Stone), 0, 10, 10, {});
    }
}

std::vector<std::string> GuidedPlayWorld::DataOf(ItemType item) {
    std::vector<std::string> data;
    for (const auto& cell : inventory().AllInventoryCells()) {
        const auto record = cell ? cell->GetSlotModelAt(0) : std::nullopt;
        // A cell holding three units adds its text three times, and a record without data adds
        // empty strings, so the size of the result equals the number of units found.
        if (record && record->itemType() == item)
            for (int32_t i = 0; i < record->quantity; ++i) data.push_back(record->data.value_or(""));
    }
    return data;
}

std::string GuidedPlayWorld::Problems() {
    std::string problems;
    // Keeps the order of logging; an empty result means that no warning or error was captured.
    for (const engine::LogEntry& entry : log().captured())
        if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Warning)
            problems += entry.message + "\n";
    return problems;
}

}  // namespace guided_test
