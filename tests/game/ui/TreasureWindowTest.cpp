/*
 * Opens the treasure chest window with pearls, shells and cosmetic items, then checks the
 * balances, toasts, game state and slot views that result. The fixture creates the managers and
 * the window as members; its constructor then supplies the templates, the toast pool and the
 * layout, and runs one frame. OpenWindow takes pearls first, shells second and the unlocked items
 * last. Balances are read straight after that call, while text on the window is read after game
 * time has passed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/InventoryLayout.hpp"
#include "content/scenes/IslandChestWindows.hpp"
#include "content/text/LocalizationContent.hpp"
#include "content/ui/ToastContent.hpp"
#include "engine/core/Find.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/messages/MessageInfoKinds.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindowGamepadSupport.hpp"
#include "game/world/rewards/Rewards.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;

// The treasure window of the game's layout over the local player, with the currency store and the
// toasts of the game's templates.
class TreasureWindowTest : public SlotTestWorld {
protected:
    // The members declared below are initialised before this body runs, so window, toasts and ui
    // already exist here. The closing step gives the new components a frame before a test opens
    // the window.
    TreasureWindowTest() {
        content::RegisterInventoryTemplates(app());
        content::RegisterLocalization(app());
        content::RegisterToastTemplates(app());
        engine::ObjectPool& pool =
            engine::SceneObject::Create("ObjectPool").AddComponent<engine::ObjectPool>();
        pool.SetItems(content::ToastPoolItems());
        pool.Initialize();
        content::AddToastContainers(toasts, canvas());
        content::AddTreasureChestLayout(window);
        ui.TreasureChestInventoryWindow = engine::Ref<TreasureChestInventoryWindow>(window);
        app().Step();
    }
    // The open toasts of unlocked items.
    static size_t UnlockToasts() {
        // The isOpen check keeps toasts that exist without being shown, such as idle pooled ones,
        // out of the count.
        size_t count = 0;
        for (const ClickableMessageInfoUI* toast : engine::FindObjectsOfType<ClickableMessageInfoUI>())
            if (toast->isOpen()) ++count;
        return count;
    }
    const std::string& PearlsShown() const { return window.pearlCounter->counterText->text(); }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    TopMessagingInfoController& toasts =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    TreasureChestInventoryWindow& window =
        Window<TreasureChestInventoryWindow>("TreasureChestInventoryWindow");
};

TEST_F(TreasureWindowTest, NoAmountsAndTwoCosmeticItemsGrantNoCurrencyAndShowTwoUnlockToasts) {
    for (const char* id : {"HatStraw", "ShirtStriped"}) {
        auto picture =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f});
        // The sprite is named Preview/HatStraw but registered as CustomizationPreview/HatStraw. A
        // toast that reports the first name must have found its picture by looking up the second.
        picture->SetName(std::string("Preview/") + id);
        engine::NamedImages::RegisterSprite(std::string("CustomizationPreview/") + id, picture);
    }
    std::vector<CustomizationItem> items(2);
    items[0].id = "HatStraw";
    items[1].id = "ShirtStriped";
    window.OpenWindow(0, 0, items);
    // A set makes the order of the toasts irrelevant. It would also merge two toasts with the same
    // picture, which the separate count of two further down rules out.
    std::set<std::string> pictures;
    for (const ClickableMessageInfoUI* toast : engine::FindObjectsOfType<ClickableMessageInfoUI>())
        if (toast->isOpen()) pictures.insert(toast->iconMessage->spriteName());
    EXPECT_EQ(pictures, (std::set<std::string>{"Preview/HatStraw", "Preview/ShirtStriped"}))
        << "each toast shows its item's picture";
    EXPECT_TRUE(window.IsOpenWindow());
    EXPECT_EQ(manager.gameState(), GameState::ChestTreasureInventory);
    EXPECT_EQ(money.GetMoneyPearl(), 0);
    EXPECT_EQ(money.GetMoneyShell(), 0);
    EXPECT_EQ(UnlockToasts(), 2u);
    EXPECT_EQ(toasts.registeredMessages.size(), 2u) << "no currency toast beside the two";
}

TEST_F(TreasureWindowTest, ADoubledRewardOfFiftyShowsAndAddsAHundredPearls) {
    Torvane::Island::CurrencyReward reward;
    reward.currencyType = Torvane::Island::CurrencyType::Money;
    reward.count = 50;
    reward.Double();
    // The reward already holds 50 doubled, so 100 goes in as pearls. A balance of 100 rather than
    // 200 shows that the window does not double again.
    window.OpenWindow(reward.count, 0, {});
    EXPECT_EQ(money.GetMoneyPearl(), 100);
    // The balance is complete at once, but the counter's text gets four seconds of game time to
    // arrive at it.
    StepSeconds(4.0f);
    EXPECT_EQ(PearlsShown(), "100");
    EXPECT_EQ(money.GetMoneyShell(), 0);
}

TEST_F(TreasureWindowTest, TheInventorySideEndsWithTheOfferOfExtraCells) {
    // With no cell left to buy, the last view could not be expected to be an offer, so the test
    // stops here in that case.
    ASSERT_GT(inventory().GetAvailableToBuySlotsCount(), 0);
    window.OpenWindow(0, 0, {});
    const auto& views = window.InventorySlotCreator->container->transform().children();
    ASSERT_FALSE(views.empty());
    EXPECT_NE(views.back()->gameObject().GetComponent<Torvane::UI::Slots::BuyAdditionalSlot>(), nullptr);
    EXPECT_FALSE(log().Contains("makes no", engine::LogLevel::Error));
}

TEST_F(TreasureWindowTest, ClosingReturnsToPlayAndReleasesTheChest) {
    window.OpenWindow(0, 25, {});
    EXPECT_EQ(money.GetMoneyShell(), 25);
    window.Button_Close();
    app().Step();
    EXPECT_FALSE(window.IsOpenWindow());
    EXPECT_EQ(manager.gameState(), GameState::InGame);
}

TEST_F(TreasureWindowTest, AGamepadPickOnAnEmptyViewOrTheSameViewTwiceMovesNothing) {
    window.OpenWindow(0, 0, {});
    auto* gamepad = window.GetComponent<TreasureChestInventoryWindowGamepadSupport>();
    ASSERT_NE(gamepad, nullptr) << "the layout carries the window's gamepad support";
    // Views 0 and 2 are dereferenced below, so at least three must exist.
    ASSERT_GE(window.inventorySlots.size(), 3u);
    auto& first = *window.inventorySlots[0];
    auto& third = *window.inventorySlots[2];
    Put(*first.slotModel, ItemType::Planks, 4, 20);

    // Moving takes two calls: the first selects a source view, the second names the target. An
    // empty view has nothing to move, so it does not become the source.
    gamepad->TryMoveItem(&third);
    EXPECT_FALSE(gamepad->_lastSelectedSlot) << "an empty view is not picked";
    gamepad->TryMoveItem(&first);
    // Naming the selected view again drops the selection, and its 4 planks stay where they are.
    gamepad->TryMoveItem(&first);
    EXPECT_FALSE(gamepad->_lastSelectedSlot);
    EXPECT_FALSE(first.Dragged());
    EXPECT_EQ(first.slotModel->GetCount(), 4);

    // With no selection left over, this call selects the first view again and the next one targets
    // the empty third. The 4 planks end up there and the first view becomes empty.
    gamepad->TryMoveItem(&first);
    gamepad->TryMoveItem(&third);
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(third.slotModel->GetCount(), 4) << "a pick then another view exchanges the two";
}

}  // namespace
}  // namespace ui_test
