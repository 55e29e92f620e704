/*
 * Builds the window in which the player sells, drops or destroys items, and a small balance
 * counter with a window of its own. The sell window is stacked from the top down: each part's top
 * is computed from the part above it, so a changed height or row count moves what follows. The
 * cells are left to two creator components, which get their grids and templates here.
 * AddTraderWindows stores both windows in the UI manager.
 */
#include "content/scenes/TrasherWindowLayout.hpp"

#include <vector>

#include "content/scenes/CellGrid.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/world/OceanEffects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/ui/trade/TrashZoneCellsCreator.hpp"
#include "game/ui/trade/TrasherInventoryWindowGamepadSupport.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr int kColumns = 10;
constexpr float kTopTextsTop = 90.0f;  // the counts' row under the title
constexpr float kTopTextsHeight = 40.0f;
// 90 + 40 = 130 units from the window's top, right where the row of texts ends.
constexpr float kTrashTop = kTopTextsTop + kTopTextsHeight;
constexpr float kGap = 12.0f;
constexpr int kTrashRows = 2;
constexpr int kInventoryRows = 2;
constexpr int kFontSize = 26;

// A text in the row under the title, left of the centre (x < 0) or right of it.
engine::ui::Text& TopText(WindowPopup& window, const char* name, float x) {
    engine::ui::Text& text = Label(window.gameObject(), name, "", kFontSize, kInk);
    engine::ui::RectTransform& rect = RectOf(text.gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({320.0f, kTopTextsHeight});
    // The pivot is the text's top centre and the width 320, so x = -220 spans -380 to -60 and x =
    // 220 spans 60 to 380, with 120 units free between them. The y is negative because offsets
    // grow upwards from the top anchor.
    rect.SetAnchoredPosition({x, -kTopTextsTop});
    return text;
}

void AddTrasherLayout(TrasherInventoryWindow& window) {
    Panel(window, "TrasherWindow/Title");
    // Made before the cells, because AddInventoryCells below takes the group from the window's
    // field.
    auto& toggles = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);

    // The creator's own object holds the cells it makes.
    engine::SceneObject& trashGrid =
        CellGrid(window.gameObject(), "TrashZone", kTrashTop, kTrashRows, kColumns);
    auto& trash = trashGrid.AddComponent<TrashZoneCellsCreator>();
    trash.containerForItems = engine::Ref<engine::SceneObject>(trashGrid);
    trash.TrasherSlotUiTemplate = kTrasherSlotTemplate;
    window.trashZoneCreator = engine::Ref<TrashZoneCellsCreator>(trash);

    // Leaves 12 units under the trash rows: 130 + the height of two rows + 12.
    const float inventoryTop = kTrashTop + CellRowsHeight(kTrashRows) + kGap;
    engine::SceneObject& inventoryGrid =
        CellGrid(window.gameObject(), "InventoryCells", inventoryTop, kInventoryRows, kColumns);
    // The width is ten cells, each counted with its spacing. The second number is the bottom edge
    // of the inventory rows, without the gap and the button bar that follow.
    HoldContent(window, kColumns * (kCellSide + kCellSpacing), inventoryTop + CellRowsHeight(kInventoryRows));
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(AddInventoryCells(
        window.gameObject(), inventoryGrid, kInventoryTradeSlotTemplate, window.ToggleGroup));

    window.countGetResourceText = engine::Ref<engine::ui::Text>(TopText(window, "CountGetResource", -220.0f));
    engine::ui::Text& balance = TopText(window, "ShellPearlCounter", 220.0f);
    auto& counter = balance.gameObject().AddComponent<ShellPearlCounterUI>();
    counter.counterText = engine::Ref<engine::ui::Text>(balance);
    window.ShellPearCounterUi = engine::Ref<ShellPearlCounterUI>(counter);
    window.sourceFly = engine::Ref<engine::ui::RectTransform>(RectOf(trashGrid));
    window.shellPearlIconTemplate = kShellPearlFlyIconTemplate;

    // Each button is given this reference together with the window's member function that it
    // calls.
    const engine::Ref<TrasherInventoryWindow> ref(window);
    const std::vector<engine::ui::Button*> buttons = ButtonBar(
        window, inventoryTop + CellRowsHeight(kInventoryRows) + kGap,
        {HandlerBarButton(ref, "SellButton", "TrasherWindow/Sell",
                          &TrasherInventoryWindow::Button_ExchangeResource),
         HandlerBarButton(ref, "DropButton", "Common/Drop", &TrasherInventoryWindow::Button_DropItem),
         HandlerBarButton(ref, "DeleteButton", "Common/Destroy", &TrasherInventoryWindow::Button_DeleteItem),
         HandlerBarButton(ref, "CloseButton", "Common/Close", &TrasherInventoryWindow::Button_Close)});
    // The first button of the bar is taken for the sell button, so "SellButton" must stay at the
    // head of the list above. Otherwise the gamepad button and the label reference below would
    // land on another button.
    engine::ui::Button& sell = *buttons.front();
    auto& gamepad = window.gameObject().AddComponent<TrasherInventoryWindowGamepadSupport>();
    gamepad._window = ref;
    gamepad._exchangeButton = engine::Ref<GamepadButtonUI>(sell.gameObject().AddComponent<GamepadButtonUI>());
    // The label is looked up below the button's object, since ButtonBar returns the buttons and
    // not their texts.
    window._sellButtonText =
        engine::Ref<engine::ui::Text>(sell.gameObject().GetComponentInChildren<engine::ui::Text>());
}

// Reuses the text row of the sell window with x = 0, so the counter is centred, spans -160 to 160
// and starts 90 units below the top of its own window.
engine::Ref<ShellCounterInGameWindow> AddShellCounter(engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ShellCounterInGameWindow>(canvas, "ShellCounterInGameWindow");
    engine::ui::Text& balance = TopText(window, "ShellPearlCounter", 0.0f);
    auto& counter = balance.gameObject().AddComponent<ShellPearlCounterUI>();
    counter.counterText = engine::Ref<engine::ui::Text>(balance);
    return engine::Ref<ShellCounterInGameWindow>(window);
}

}  // namespace

void AddTraderWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    auto& trasher = AddWindowObject<TrasherInventoryWindow>(canvas, "TrasherInventoryWindow");
    // Laid out before the manager gets its reference, so the window it receives already has its
    // parts connected.
    AddTrasherLayout(trasher);
    ui.TrasherInventoryWindow = engine::Ref<TrasherInventoryWindow>(trasher);
    ui.ShellCounterInGameWindow = AddShellCounter(canvas);
}

}  // namespace content
