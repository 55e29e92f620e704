/*
 * Drives two paths from a use to a window: from the inventory's buy button through the offer of
 * extra cells to the shop, and from a storage's use point to the chest window. Both go through the
 * real click events or interaction calls, then check the windows and the game state that result.
 * The second builds its own storage and so depends on no placed building.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/devices/storage/ChestInteractionObject.hpp"
#include "game/items/BuyAdditionalSlotWindow.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/slots/SlotCreators.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

// The booted game in a new survival world, driven through its windows' handlers.
class BootedStorageAndCellsTest : public booted_test::BootedInGameTest {};

TEST_F(BootedStorageAndCellsTest, TheInventorysBuyButtonOffersExtraCellsAndSendsAShortPlayerToThePearls) {
    Ui().InGameWindow->Button_Inventory();
    app().Step();
    ASSERT_TRUE(IsOpen(Ui().InventoryWindow));
    Torvane::UI::Slots::BuyAdditionalSlot* buy =
        Ui().InventoryWindow->gameObject().GetComponentInChildren<Torvane::UI::Slots::BuyAdditionalSlot>();
    ASSERT_NE(buy, nullptr) << "a fresh player can buy extra cells";
    // Raises the button's own click event, so the link from button to offer is tested along with
    // the offer.
    buy->buyButton->onClick().Raise();
    BuyAdditionalSlotWindow* offer = Ui().BuyAdditionalSlotWindow.get();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->IsOpenWindow());
    EXPECT_NE(offer->buyOneButtonText->text().find("320"), std::string::npos)
        << offer->buyOneButtonText->text();
    EXPECT_NE(offer->buyAllButtonText->text().find("2400"), std::string::npos)
        << offer->buyAllButtonText->text();

    // The player cannot pay the 320, so the offer closes and the shop is turned to its pearls
    // page.
    offer->buyOneButton->onClick().Raise();  // no pearls yet
    EXPECT_FALSE(offer->IsOpenWindow());
    EXPECT_EQ(Ui().shopWindow->currentPage, ShopPage::Perls);
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedStorageAndCellsTest, AStoragesUsePointOpensTheChestWindowOnItsCells) {
    engine::SceneObject& object = engine::SceneObject::Create("Storage");
    ::Chest& storage = object.AddComponent<::Chest>();
    for (int i = 0; i < 3; ++i) {
        auto& cell = engine::SceneObject::Create("Cell", &object.transform())
                         .AddComponent<Torvane::UI::Slots::SlotModel>();
        cell.Init(1);
        // The cells are in place before the use point is touched, because the window is expected
        // to show one slot for each of them.
        storage.slots.emplace_back(cell);
    }
    auto& use = object.AddComponent<ChestInteractionObject>();
    // The use point finds its storage through this reference, so it has to be set before Interact.
    use.Chest = engine::Ref<::Chest>(storage);
    use.Interact(*Player::Instance(), true);
    app().Step();
    EXPECT_EQ(State(), GameState::ChestInventory);
    auto* window = dynamic_cast<ChestInventoryWindow*>(Ui().ChestInventoryWindow.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpenWindow());
    EXPECT_EQ(window->chestSlots.size(), 3u);

    window->Button_Close();
    app().Step();
    EXPECT_EQ(State(), GameState::InGame);
    // Closing must release the storage, or it would still count the player as its user.
    EXPECT_EQ(storage.ActiveUser.get(), nullptr);
}

}  // namespace
