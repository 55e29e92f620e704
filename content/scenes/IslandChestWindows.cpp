#include "content/scenes/IslandChestWindows.hpp"

#include <string>

#include "content/scenes/CellGrid.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/world/OceanEffects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindowGamepadSupport.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

// Registered with the inventory templates.
constexpr const char* kChestSlotTemplate = "ChestSlotUI";
constexpr int kColumns = 7;
constexpr float kCountersTop = 90.0f;  // the balances' row under the title
constexpr float kCountersHeight = 40.0f;
constexpr float kChestTop = kCountersTop + kCountersHeight;
constexpr float kGap = 12.0f;
constexpr int kChestRows = 2;
constexpr int kInventoryRows = 2;
constexpr int kCounterFontSize = 28;

// A balance text in the row under the title, left of the centre (x < 0) or right of it.
template <class Counter>
engine::Ref<Counter> AddCounter(TreasureChestInventoryWindow& window, const char* name, float x) {
    engine::ui::Text& text =
        Label(window.gameObject(), name, "0", kCounterFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
    engine::ui::RectTransform& rect = RectOf(text.gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({160.0f, kCountersHeight});
    rect.SetAnchoredPosition({x, -kCountersTop});
    auto& counter = text.gameObject().AddComponent<Counter>();
    counter.text = engine::Ref<engine::ui::Text>(text);
    return engine::Ref<Counter>(counter);
}

template <class W>
engine::Ref<W> AddPuzzleWindow(engine::ui::RectTransform& canvas, const char* name, const char* titleKey) {
    W& window = AddWindowObject<W>(canvas, name);
    Panel(window, titleKey);
    const engine::Ref<W> ref(window);
    TextButton(window, "SolveButton", 2, "PuzzleWindow/Solve", [ref] {
        if (ref) ref->Button_Solve();
    });
    TextButton(window, "CloseButton", 4, "Common/Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    return ref;
}

}  // namespace

void AddPuzzleWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.UnlockChestBarelyBreakWindow = AddPuzzleWindow<BarelyBreakPuzzleWindow>(
        canvas, "UnlockChestBarelyBreakWindow", "PuzzleWindow/SlidingTiles/Title");
    ui.JigsawPuzzleGameWindow = AddPuzzleWindow<JigsawPuzzleWindow>(canvas, "JigsawPuzzleGameWindow",
                                                                    "PuzzleWindow/JigsawRing/Title");
    ui.OneLinePuzzleGameWindow =
        AddPuzzleWindow<OneLinePuzzleWindow>(canvas, "OneLinePuzzleGameWindow", "PuzzleWindow/OneLine/Title");
}

void AddTreasureChestLayout(TreasureChestInventoryWindow& window) {
    Panel(window, "TreasureWindow/Title");
    auto& toggles = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);

    engine::SceneObject& chestGrid =
        CellGrid(window.gameObject(), "ChestCells", kChestTop, kChestRows, kColumns);
    auto& chest = window.gameObject().AddComponent<Torvane::UI::Slots::ChestCellsCreator>();
    chest.slotTemplate = kChestSlotTemplate;
    chest.container = engine::Ref<engine::SceneObject>(chestGrid);
    chest.ToggleGroup = window.ToggleGroup;
    window.ChestCells = engine::Ref<Torvane::UI::Slots::ChestCellsCreator>(chest);
    window.gameObject().AddComponent<TreasureChestInventoryWindowGamepadSupport>()._window =
        engine::Ref<TreasureChestInventoryWindow>(window);

    const float inventoryTop = kChestTop + CellRowsHeight(kChestRows) + kGap;
    engine::SceneObject& inventoryGrid =
        CellGrid(window.gameObject(), "InventoryCells", inventoryTop, kInventoryRows, kColumns);
    HoldContent(window, kColumns * (kCellSide + kCellSpacing), inventoryTop + CellRowsHeight(kInventoryRows));
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(
        AddInventoryCells(window.gameObject(), inventoryGrid, kInventorySlotTemplate, window.ToggleGroup));

    window.sourceFly = engine::Ref<engine::ui::RectTransform>(RectOf(chestGrid));
    window.pearlCounter = AddCounter<PearlCounterUI>(window, "PearlCounter", -200.0f);
    window.shellPearlCounter = AddCounter<ShellPearlCounterUI>(window, "ShellPearlCounter", 200.0f);
    window.pearlIconTemplate = kFlyIconTemplate;
    window.shellPearlIconTemplate = kShellPearlFlyIconTemplate;

    const engine::Ref<TreasureChestInventoryWindow> ref(window);
    ButtonBar(
        window, inventoryTop + CellRowsHeight(kInventoryRows) + kGap,
        {HandlerBarButton(ref, "DropButton", "Common/Drop", &TreasureChestInventoryWindow::Button_DropItem),
         HandlerBarButton(ref, "DeleteButton", "Common/Destroy",
                          &TreasureChestInventoryWindow::Button_DeleteItem),
         HandlerBarButton(ref, "CloseButton", "Common/Close", &TreasureChestInventoryWindow::Button_Close)});
}

}  // namespace content
