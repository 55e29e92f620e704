#include "content/scenes/IslandChestWindows.hpp"

#include <string>

#include "content/scenes/CellGrid.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/world/OceanEffects.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/guided/puzzles/BarelyBlock.hpp"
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

constexpr const char* kBarelyBlockTemplate = "BarelyBlock";
constexpr float kTileFieldSide = 330.0f;  // three columns and rows of tiles
constexpr float kTileFieldTop = 90.0f;
constexpr int kTileFontSize = 40;
const engine::Color kTileColor{0.45f, 0.32f, 0.2f, 1.0f};

template <class W>
W& AddPuzzlePanel(engine::ui::RectTransform& canvas, const char* name, const char* titleKey) {
    W& window = AddWindowObject<W>(canvas, name);
    Panel(window, titleKey);
    return window;
}

template <class W>
void AddCloseButton(W& window, int row) {
    const engine::Ref<W> ref(window);
    TextButton(window, "CloseButton", row, "Common/Close", [ref] {
        if (ref) ref->Button_CloseWindow();
    });
}

// A puzzle whose game has no drawing yet: solved by its button.
template <class W>
engine::Ref<W> AddSolvablePuzzleWindow(engine::ui::RectTransform& canvas, const char* name,
                                       const char* titleKey) {
    W& window = AddPuzzlePanel<W>(canvas, name, titleKey);
    const engine::Ref<W> ref(window);
    TextButton(window, "SolveButton", 2, "PuzzleWindow/Solve", [ref] {
        if (ref) ref->Button_Solve();
    });
    AddCloseButton(window, 4);
    return ref;
}

void BuildBarelyBlock(engine::SceneObject& root) {
    using Torvane::UI::Windows::Puzzle::BarelyBreak::BarelyBlock;
    engine::ui::RectTransform& rect = root.AddComponent<engine::ui::RectTransform>();
    engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
    image.SetColor(kTileColor);
    auto& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    BarelyBlock& block = root.AddComponent<BarelyBlock>();
    block.rect = engine::Ref<engine::ui::RectTransform>(rect);
    block.Button = engine::Ref<engine::ui::Button>(button);
    block.numberText =
        engine::Ref<engine::ui::Text>(Label(root, "Number", "", kTileFontSize, engine::color::white));
}

// The sliding grid of three by three tiles in a square field under the title.
engine::Ref<BarelyBreakPuzzleWindow> AddBarelyBreakWindow(engine::ui::RectTransform& canvas) {
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    if (!templates.Has(kBarelyBlockTemplate)) templates.Register(kBarelyBlockTemplate, BuildBarelyBlock);
    auto& window = AddPuzzlePanel<BarelyBreakPuzzleWindow>(canvas, "UnlockChestBarelyBreakWindow",
                                                           "PuzzleWindow/SlidingTiles/Title");
    engine::SceneObject& field = engine::ui::CreateUiObject("GameField", &RectOf(window));
    engine::ui::RectTransform& fieldRect = RectOf(field);
    fieldRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    fieldRect.SetPivot({0.5f, 1.0f});
    fieldRect.SetSizeDelta({kTileFieldSide, kTileFieldSide});
    fieldRect.SetAnchoredPosition({0.0f, -kTileFieldTop});
    window.puzzle.sizeX = 3;
    window.puzzle.sizeY = 3;
    window.puzzle.padding = {6.0f, 6.0f};
    window.puzzle.margin = {6.0f, 6.0f};
    window.rect = engine::Ref<engine::ui::RectTransform>(fieldRect);
    window.gameFieldContainer = window.rect;
    window.barelyBlockTemplate = kBarelyBlockTemplate;
    engine::SceneObject& marker = engine::ui::CreateUiObject("CompleteRect", &fieldRect);
    RectOf(marker).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(marker).SetSizeDelta({0.0f, 0.0f});
    engine::ui::Image& markerImage = marker.AddComponent<engine::ui::Image>();
    markerImage.SetRaycastTarget(false);
    window.completeRect = engine::Ref<engine::ui::Image>(markerImage);
    AddCloseButton(window, 5);
    return engine::Ref<BarelyBreakPuzzleWindow>(window);
}

}  // namespace

void AddPuzzleWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.UnlockChestBarelyBreakWindow = AddBarelyBreakWindow(canvas);
    ui.JigsawPuzzleGameWindow = AddSolvablePuzzleWindow<JigsawPuzzleWindow>(canvas, "JigsawPuzzleGameWindow",
                                                                            "PuzzleWindow/JigsawRing/Title");
    ui.OneLinePuzzleGameWindow = AddSolvablePuzzleWindow<OneLinePuzzleWindow>(
        canvas, "OneLinePuzzleGameWindow", "PuzzleWindow/OneLine/Title");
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
