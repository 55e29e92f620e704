/*
 * Checks which items the craft and building badge stores list as new, and that a craft badge comes
 * back from the saved file. A test makes a store first and then raises the load event for a slot,
 * which decides whose entries the store works on. Registering lists an item unless it is already
 * known, and known entries are counted by occurrence.
 */
#include <gtest/gtest.h>

#include "engine/storage/Files.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/notifications/BuildingNotificationController.hpp"
#include "game/ui/notifications/CraftNotificationController.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/savable/z_SavableVarManager.hpp"
#include "tests/support/TestApp.hpp"

namespace ui_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::BuildingNotificationController;
using Torvane::UI::CraftNotificationController;

// The badge stores of a player whose unsynced folder is "p1".
class NewItemBadgeTest : public testing_support::AppTest {
protected:
    NewItemBadgeTest() { z_FileSystemManager::Instance()->SetPlayerFolder("p1"); }
    template <class Store>
    Store& MakeStore() {
        return engine::SceneObject::Create("Badges").AddComponent<Store>();
    }
    static void LoadSlot(int32_t slot) { SaveLoadManager::GameStartedLoaded().Raise(slot); }
    // Saves, then drops the store and the variables' service, as quitting does.
    template <class Store>
    void Restart(Store& store) {
        // Saving comes first because the service that holds the variables is destroyed right
        // after; a badge found later has then been through the file.
        z_SavableVarManager::Instance()->Save();
        engine::DestroyImmediate(store.gameObject());
        engine::DestroyImmediate(z_SavableVarManager::Instance()->gameObject());
    }
};

TEST_F(NewItemBadgeTest, ABadgeSurvivesARestartInItsSlotOnly) {
    auto& craft = MakeStore<CraftNotificationController>();
    LoadSlot(0);
    craft.Register(ItemType::Snails);
    craft.Register(ItemType::Snails);
    EXPECT_EQ(craft.GetCount(), 1);
    Restart(craft);
    // The entry is keyed by slot "0" and holds a single number, although the item was registered
    // twice.
    EXPECT_NE(engine::files::ReadAllText(data_.path() / "Game/p1/NotSynced/savable_vars.json")
                  .value_or("")
                  .find(R"("CraftNotificationController.notificationForItemTypes":{"0":[86]})"),
              std::string::npos);

    auto& again = MakeStore<CraftNotificationController>();
    LoadSlot(0);
    EXPECT_TRUE(again.HasNotification(ItemType::Snails));
    // The same store object is switched to another slot, so the badge listed under slot 0 must no
    // longer show.
    LoadSlot(1);
    EXPECT_FALSE(again.HasNotification(ItemType::Snails));
    EXPECT_EQ(again.GetCount(), 0);
}

TEST_F(NewItemBadgeTest, KnownEntriesAreNeverListedAndSeenOnesBecomeKnown) {
    auto& building = MakeStore<BuildingNotificationController>();
    LoadSlot(0);
    building.AddKnowBuild(ItemType::Planks);
    building.Register(ItemType::Planks);
    EXPECT_FALSE(building.HasNotification(ItemType::Planks));
    building.Register(ItemType::Rope);
    EXPECT_TRUE(building.HasNotification(ItemType::Rope));
    building.Unregister(ItemType::Rope);
    EXPECT_FALSE(building.HasNotification(ItemType::Rope));
    // Unregister made Rope known, so this Register is ignored until RemoveKnowBuild takes the
    // entry out again.
    building.Register(ItemType::Rope);
    EXPECT_FALSE(building.HasNotification(ItemType::Rope)) << "selected entries stay seen";
    building.RemoveKnowBuild(ItemType::Rope);
    building.Register(ItemType::Rope);
    EXPECT_TRUE(building.HasNotification(ItemType::Rope)) << "a locked and reopened entry is new again";

    auto& craft = MakeStore<CraftNotificationController>();
    LoadSlot(0);
    // Two additions less one removal leave one occurrence, which is enough to keep Register from
    // listing the item.
    craft.AddKnowCraft(ItemType::Scrap);
    craft.AddKnowCraft(ItemType::Scrap);
    craft.RemoveKnowCraft(ItemType::Scrap);
    craft.Register(ItemType::Scrap);
    EXPECT_FALSE(craft.HasNotification(ItemType::Scrap)) << "one of two occurrences is still known";
}

}  // namespace
}  // namespace ui_test
