/*
 * Lays out the inventory window and the chest window, and registers the builders of their cells.
 * The layout makes no cells itself: each window gets empty grids and creator components, which
 * hold the name of a cell template, the grid to fill and the toggle group to join. The templates
 * therefore have to be registered before a creator makes its cells. Positions are counted down
 * from the panel's top, and in the chest window each part starts from the bottom of the one above,
 * so a changed row count moves what follows.
 */
#include "content/scenes/InventoryLayout.hpp"

#include <string>

#include "content/scenes/CellGrid.hpp"
#include "content/scenes/HotbarLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/ui/inventory/ChestInventoryGamepadSupport.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/inventory/InventoryWindow.hpp"
#include "game/ui/inventory/InventoryWindowGamepadSupport.hpp"
#include "game/ui/slots/SlotViews.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

// The treasure chest window names this template by the same text in its own constant, so the two
// change together.
constexpr const char* kChestSlotTemplate = "ChestSlotUI";
// Four rows of seven columns give 28 cells; three would give only 21.
constexpr int kChestRows = 4;  // the largest storage holds 25 cells
constexpr int kInventoryRows = 2;
constexpr float kSideGap = 12.0f;     // between grids, and over the buttons
constexpr float kNameHeight = 32.0f;  // the chest's name under the title
constexpr int kNameFontSize = 24;
constexpr int kColumns = 7;
constexpr float kGridTop = 90.0f;
constexpr engine::Vector2 kZoneSize{120.0f, 120.0f};
constexpr float kZoneGap = 16.0f;
// Counts a spacing after each cell, the last one too.
constexpr float kGridWidth = kColumns * (kCellSide + kCellSpacing);
constexpr engine::Color kDropZoneColor{0.2f, 0.45f, 0.25f, 0.8f};
constexpr engine::Color kDestroyZoneColor{0.55f, 0.15f, 0.15f, 0.8f};
constexpr int kZoneFontSize = 20;
constexpr int kBuyFontSize = 40;
constexpr engine::Color kBuyColor{0.16f, 0.42f, 0.58f, 0.8f};

void BuildInventorySlot(engine::SceneObject& root) {
    BuildItemCell(root, root.AddComponent<Torvane::UI::Slots::InventorySlotUI>());
}

// The last cell of the grid while extra cells can be bought: a "+" that offers them.
void BuildBuySlotButton(engine::SceneObject& root) {
    // As large as a cell, so that it takes a normal place in the grid.
    RectOf(root).SetSizeDelta({kCellSide, kCellSide});
    engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
    image.SetColor(kBuyColor);
    auto& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    root.AddComponent<Torvane::UI::Slots::BuyAdditionalSlot>().buyButton =
        engine::Ref<engine::ui::Button>(button);
    Label(root, "Label", "+", kBuyFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
}

// A tagged square right of the grid, `row` squares down, that takes dropped cells.
void AddZone(InventoryWindow& window, const char* tag, const std::string& key, const engine::Color& color,
             int row) {
    engine::SceneObject& zone = engine::ui::CreateUiObject(tag, &RectOf(window));
    zone.SetTag(tag);
    engine::ui::RectTransform& rect = RectOf(zone);
    // Hung from the panel's top centre with the zone's top left corner as its pivot, so the left
    // edge is 16 units right of the grid. Row 0 starts 90 units down and row 1 at 90 + 136 = 226,
    // ending at 346.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(kZoneSize);
    rect.SetAnchoredPosition(
        {kGridWidth * 0.5f + kZoneGap, -kGridTop - static_cast<float>(row) * (kZoneSize.y + kZoneGap)});
    zone.AddComponent<engine::ui::Image>().SetColor(color);
    LocalizedLabel(zone, "Label", key, kZoneFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
}

// A chest's cell, tagged so that its moves save the opened chest.
void BuildChestSlot(engine::SceneObject& root) {
    BuildItemCell(root, root.AddComponent<Torvane::UI::Slots::ChestSlotUI>());
    root.SetTag(Torvane::UI::Slots::kChestSlotTag);
}

// The window's grid of cells, `rows` high and `top` under the panel's top, with its toggle group.
engine::SceneObject& ToggledCells(WindowPopup& window, float top, int rows) {
    engine::SceneObject& grid = CellGrid(window.gameObject(), "Cells", top, rows, kColumns);
    grid.AddComponent<engine::ui::ToggleGroup>();
    // The height runs from the panel's top to the bottom of this grid, so it includes what lies
    // above the cells.
    HoldContent(window, kGridWidth, top + CellRowsHeight(rows));
    return grid;
}

}  // namespace

void RegisterInventoryTemplates(engine::App& app) {
    app.templates().Register(kInventorySlotTemplate, BuildInventorySlot);
    app.templates().Register(kBuySlotTemplate, BuildBuySlotButton);
    app.templates().Register(kChestSlotTemplate, BuildChestSlot);
}

Torvane::UI::Slots::InventorySlotCreator& AddInventoryCells(
    engine::SceneObject& window, engine::SceneObject& grid, const char* slotTemplate,
    const engine::Ref<engine::ui::ToggleGroup>& toggles) {
    // The creator sits on the window's object, not on the grid, which it only refers to. The
    // offer's template is the same for all callers; the cells' template is their choice.
    auto& creator = window.AddComponent<Torvane::UI::Slots::InventorySlotCreator>();
    creator.slotTemplate = slotTemplate;
    creator.buyButtonTemplate = kBuySlotTemplate;
    creator.container = engine::Ref<engine::SceneObject>(grid);
    creator.toggleGroup = toggles;
    return creator;
}

void AddChestInventoryLayout(ChestInventoryWindow& window) {
    Panel(window, "ChestWindow/Title");
    // Leaves the 32 units from 90 to 122 for the chest's name.
    constexpr float chestTop = kGridTop + kNameHeight;
    engine::SceneObject& chestGrid = ToggledCells(window, chestTop, kChestRows);
    // ToggledCells has just added the group, so the pointer is not null.
    auto& toggles = *chestGrid.GetComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);
    auto& chestCells = window.gameObject().AddComponent<Torvane::UI::Slots::ChestCellsCreator>();
    chestCells.slotTemplate = kChestSlotTemplate;
    chestCells.container = engine::Ref<engine::SceneObject>(chestGrid);
    chestCells.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);
    window.ChestCells = engine::Ref<Torvane::UI::Slots::ChestCellsCreator>(chestCells);

    const float inventoryTop = chestTop + CellRowsHeight(kChestRows) + kSideGap;
    engine::SceneObject& inventoryGrid = ToggledCells(window, inventoryTop, kInventoryRows);
    // Takes the chest grid's group rather than the one on its own grid, so that the cells of both
    // grids belong to one group.
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(
        AddInventoryCells(window.gameObject(), inventoryGrid, kInventorySlotTemplate,
                          engine::Ref<engine::ui::ToggleGroup>(toggles)));

    // Names come from other players: shown as they are, never as markup.
    engine::SceneObject& nameRow = engine::ui::CreateUiObject("ChestNameRow", &RectOf(window));
    engine::ui::RectTransform& nameRect = RectOf(nameRow);
    // Centred, with its top edge 90 units down, so it fills the space that chestTop leaves over
    // the grid.
    nameRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    nameRect.SetPivot({0.5f, 1.0f});
    nameRect.SetSizeDelta({kGridWidth, kNameHeight});
    nameRect.SetAnchoredPosition({0.0f, -kGridTop});
    engine::ui::Text& name = Label(nameRow, "ChestName", "", kNameFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
    name.SetSupportRichText(false);
    window.chestNameText = engine::Ref<engine::ui::Text>(name);
    window.gameObject().AddComponent<ChestInventoryGamepadSupport>()._window =
        engine::Ref<ChestInventoryWindow>(window);

    const engine::Ref<ChestInventoryWindow> ref(window);
    ButtonBar(
        window, inventoryTop + CellRowsHeight(kInventoryRows) + kSideGap,
        {HandlerBarButton(ref, "DropButton", "Common/Drop", &ChestInventoryWindow::Button_DropItem),
         HandlerBarButton(ref, "DeleteButton", "Common/Destroy", &ChestInventoryWindow::Button_DeleteItem),
         HandlerBarButton(ref, "RenameButton", "ChestWindow/Rename",
                          &ChestInventoryWindow::Button_RenameChestName),
         HandlerBarButton(ref, "CloseButton", "Common/Close", &ChestInventoryWindow::Button_Close)});
}

void AddInventoryLayout(InventoryWindow& window) {
    Panel(window, "InventoryWindow/Title");
    engine::SceneObject& grid = ToggledCells(window, kGridTop, kInventoryRows);
    auto& toggles = *grid.GetComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(
        AddInventoryCells(window.gameObject(), grid, kInventorySlotTemplate, window.ToggleGroup));
    // The rows are 0 and 1 and the sizes below count two zones and one gap, so a third zone would
    // need those sums changed too.
    AddZone(window, Torvane::UI::Slots::kItemDropZoneTag, "Common/Drop", kDropZoneColor, 0);
    AddZone(window, Torvane::UI::Slots::kItemDestroyZoneTag, "Common/Destroy", kDestroyZoneColor, 1);
    // Room for the zones on both sides, so the grid stays in the middle.
    HoldContent(window, kGridWidth + 2.0f * (kZoneGap + kZoneSize.x),
                kGridTop + 2.0f * kZoneSize.y + kZoneGap);
    window.gameObject().AddComponent<InventoryWindowGamepadSupport>()._inventoryWindow =
        engine::Ref<InventoryWindow>(window);
    const engine::Ref<InventoryWindow> ref(window);
    // The bar starts at 90 + 240 + 16 + 12 = 358 units, under the lower zone. It is placed by the
    // zones and not by the cells, so the two rows of cells must not be higher than the zones' 256
    // units.
    ButtonBar(window, kGridTop + 2.0f * kZoneSize.y + kZoneGap + kSideGap,
              {HandlerBarButton(ref, "DropButton", "Common/Drop", &InventoryWindow::Button_DropItem),
               HandlerBarButton(ref, "DeleteButton", "Common/Destroy", &InventoryWindow::Button_DeleteItem),
               HandlerBarButton(ref, "CloseButton", "Common/Close", &InventoryWindow::Button_Close)});
}

}  // namespace content
