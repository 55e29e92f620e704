#include "content/scenes/TrasherWindowLayout.hpp"

#include "content/scenes/CellGrid.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "content/ui/WindowLayout.hpp"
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
constexpr float kTrashTop = 90.0f;
constexpr int kTrashRows = 2;
constexpr int kInventoryRows = 2;
constexpr int kFontSize = 26;
constexpr engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};

// A text in the window's top band, left of the centre (x < 0) or right of it.
engine::ui::Text& TopText(WindowPopup& window, const char* name, float x) {
    engine::ui::Text& text = Label(window.gameObject(), name, "", kFontSize, kInk);
    engine::ui::RectTransform& rect = RectOf(text.gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({320.0f, 40.0f});
    rect.SetAnchoredPosition({x, -40.0f});
    return text;
}

void AddTrasherLayout(TrasherInventoryWindow& window) {
    Panel(window, "Trader");
    auto& toggles = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);

    // The creator's own object holds the cells it makes.
    engine::SceneObject& trashGrid =
        CellGrid(window.gameObject(), "TrashZone", kTrashTop, kTrashRows, kColumns);
    auto& trash = trashGrid.AddComponent<TrashZoneCellsCreator>();
    trash.containerForItems = engine::Ref<engine::SceneObject>(trashGrid);
    trash.TrasherSlotUiTemplate = kTrasherSlotTemplate;
    window.trashZoneCreator = engine::Ref<TrashZoneCellsCreator>(trash);

    engine::SceneObject& inventoryGrid =
        CellGrid(window.gameObject(), "InventoryCells",
                 kTrashTop + CellRowsHeight(kTrashRows) + kCellSide / 2.0f, kInventoryRows, kColumns);
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(AddInventoryCells(
        window.gameObject(), inventoryGrid, kInventoryTradeSlotTemplate, window.ToggleGroup));

    window.countGetResourceText = engine::Ref<engine::ui::Text>(TopText(window, "CountGetResource", -220.0f));
    engine::ui::Text& balance = TopText(window, "ShellPearlCounter", 220.0f);
    auto& counter = balance.gameObject().AddComponent<ShellPearlCounterUI>();
    counter.text = engine::Ref<engine::ui::Text>(balance);
    window.ShellPearCounterUi = engine::Ref<ShellPearlCounterUI>(counter);
    window.sourceFly = engine::Ref<engine::ui::RectTransform>(RectOf(trashGrid));
    window.shellPearlIconTemplate = kShellPearlFlyIconTemplate;

    const engine::Ref<TrasherInventoryWindow> ref(window);
    engine::ui::Button& sell = TextButton(window, "SellButton", 1, "Sell", [ref] {
        if (ref) ref->Button_ExchangeResource();
    });
    auto& gamepad = window.gameObject().AddComponent<TrasherInventoryWindowGamepadSupport>();
    gamepad._window = ref;
    gamepad._exchangeButton = engine::Ref<GamepadButtonUI>(sell.gameObject().AddComponent<GamepadButtonUI>());
    window._sellButtonText =
        engine::Ref<engine::ui::Text>(sell.gameObject().GetComponentInChildren<engine::ui::Text>());
    TextButton(window, "DropButton", 2, "Drop", [ref] {
        if (ref) ref->Button_DropItem();
    });
    TextButton(window, "DeleteButton", 3, "Destroy", [ref] {
        if (ref) ref->Button_DeleteItem();
    });
    TextButton(window, "CloseButton", 4, "Close", [ref] {
        if (ref) ref->Button_Close();
    });
}

engine::Ref<ShellCounterInGameWindow> AddShellCounter(engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ShellCounterInGameWindow>(canvas, "ShellCounterInGameWindow");
    engine::ui::Text& balance = TopText(window, "ShellPearlCounter", 0.0f);
    auto& counter = balance.gameObject().AddComponent<ShellPearlCounterUI>();
    counter.text = engine::Ref<engine::ui::Text>(balance);
    return engine::Ref<ShellCounterInGameWindow>(window);
}

}  // namespace

void AddTraderWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    auto& trasher = AddWindowObject<TrasherInventoryWindow>(canvas, "TrasherInventoryWindow");
    AddTrasherLayout(trasher);
    ui.TrasherInventoryWindow = engine::Ref<TrasherInventoryWindow>(trasher);
    ui.ShellCounterInGameWindow = AddShellCounter(canvas);
}

}  // namespace content
