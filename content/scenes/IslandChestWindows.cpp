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
constexpr float kChestTop = 90.0f;
constexpr int kChestRows = 2;
constexpr int kInventoryRows = 2;
constexpr int kCounterFontSize = 28;

// A balance text in the window's top corner, left (x < 0) or right.
template <class Counter>
engine::Ref<Counter> AddCounter(TreasureChestInventoryWindow& window, const char* name, float x) {
    engine::ui::Text& text =
        Label(window.gameObject(), name, "0", kCounterFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
    engine::ui::RectTransform& rect = RectOf(text.gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({160.0f, 40.0f});
    rect.SetAnchoredPosition({x, -40.0f});
    auto& counter = text.gameObject().AddComponent<Counter>();
    counter.text = engine::Ref<engine::ui::Text>(text);
    return engine::Ref<Counter>(counter);
}

template <class W>
engine::Ref<W> AddPuzzleWindow(engine::ui::RectTransform& canvas, const char* name, const char* title) {
    W& window = AddWindowObject<W>(canvas, name);
    Panel(window, title);
    const engine::Ref<W> ref(window);
    TextButton(window, "SolveButton", 2, "Solve", [ref] {
        if (ref) ref->Button_Solve();
    });
    TextButton(window, "CloseButton", 4, "Close", [ref] {
        if (ref) ref->CloseWindow();
    });
    return ref;
}

}  // namespace

void AddPuzzleWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.UnlockChestBarelyBreakWindow =
        AddPuzzleWindow<BarelyBreakPuzzleWindow>(canvas, "UnlockChestBarelyBreakWindow", "Sliding tiles");
    ui.JigsawPuzzleGameWindow =
        AddPuzzleWindow<JigsawPuzzleWindow>(canvas, "JigsawPuzzleGameWindow", "Jigsaw ring");
    ui.OneLinePuzzleGameWindow =
        AddPuzzleWindow<OneLinePuzzleWindow>(canvas, "OneLinePuzzleGameWindow", "One line");
}

void AddTreasureChestLayout(TreasureChestInventoryWindow& window) {
    Panel(window, "Treasure");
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

    engine::SceneObject& inventoryGrid =
        CellGrid(window.gameObject(), "InventoryCells",
                 kChestTop + CellRowsHeight(kChestRows) + kCellSide / 2.0f, kInventoryRows, kColumns);
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(
        AddInventoryCells(window.gameObject(), inventoryGrid, kInventorySlotTemplate, window.ToggleGroup));

    window.sourceFly = engine::Ref<engine::ui::RectTransform>(RectOf(chestGrid));
    window.pearlCounter = AddCounter<PearlCounterUI>(window, "PearlCounter", -200.0f);
    window.shellPearlCounter = AddCounter<ShellPearlCounterUI>(window, "ShellPearlCounter", 200.0f);
    window.pearlIconTemplate = kFlyIconTemplate;
    window.shellPearlIconTemplate = kShellPearlFlyIconTemplate;

    const engine::Ref<TreasureChestInventoryWindow> ref(window);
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

}  // namespace content
