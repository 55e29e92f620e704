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

constexpr const char* kChestSlotTemplate = "ChestSlotUI";
constexpr int kChestRows = 4;  // the largest storage holds 25 cells
constexpr int kInventoryRows = 2;
constexpr float kSideGap = 24.0f;
constexpr int kNameFontSize = 24;
constexpr int kColumns = 7;
constexpr float kGridTop = 90.0f;
constexpr engine::Vector2 kZoneSize{120.0f, 120.0f};
constexpr float kZoneGap = 16.0f;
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
    RectOf(root).SetSizeDelta({kCellSide, kCellSide});
    engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
    image.SetColor(kBuyColor);
    auto& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    root.AddComponent<Torvane::UI::Slots::BuyAdditionalSlot>().buyButton =
        engine::Ref<engine::ui::Button>(button);
    Label(root, "Label", "+", kBuyFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
}

// A tagged square beside the panel's right edge, `row` squares down, that takes dropped cells.
void AddZone(InventoryWindow& window, const char* tag, const std::string& text, const engine::Color& color,
             int row) {
    engine::SceneObject& zone = engine::ui::CreateUiObject(tag, &RectOf(window));
    zone.SetTag(tag);
    engine::ui::RectTransform& rect = RectOf(zone);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(kZoneSize);
    rect.SetAnchoredPosition({kZoneGap, -static_cast<float>(row) * (kZoneSize.y + kZoneGap)});
    zone.AddComponent<engine::ui::Image>().SetColor(color);
    Label(zone, "Label", text, kZoneFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
}

// A chest's cell, tagged so that its moves save the opened chest.
void BuildChestSlot(engine::SceneObject& root) {
    BuildItemCell(root, root.AddComponent<Torvane::UI::Slots::ChestSlotUI>());
    root.SetTag(Torvane::UI::Slots::kChestSlotTag);
}

// The window's grid of cells, `rows` high under the title, with its toggle group.
engine::SceneObject& ToggledCells(WindowPopup& window, int rows) {
    engine::SceneObject& grid = CellGrid(window.gameObject(), "Cells", kGridTop, rows, kColumns);
    grid.AddComponent<engine::ui::ToggleGroup>();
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
    auto& creator = window.AddComponent<Torvane::UI::Slots::InventorySlotCreator>();
    creator.slotTemplate = slotTemplate;
    creator.buyButtonTemplate = kBuySlotTemplate;
    creator.container = engine::Ref<engine::SceneObject>(grid);
    creator.toggleGroup = toggles;
    return creator;
}

void AddChestInventoryLayout(ChestInventoryWindow& window) {
    Panel(window, "Chest");
    engine::SceneObject& chestGrid = ToggledCells(window, kChestRows);
    auto& toggles = *chestGrid.GetComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);
    auto& chestCells = window.gameObject().AddComponent<Torvane::UI::Slots::ChestCellsCreator>();
    chestCells.slotTemplate = kChestSlotTemplate;
    chestCells.container = engine::Ref<engine::SceneObject>(chestGrid);
    chestCells.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);
    window.ChestCells = engine::Ref<Torvane::UI::Slots::ChestCellsCreator>(chestCells);

    engine::SceneObject& inventoryGrid = ToggledCells(window, kInventoryRows);
    RectOf(inventoryGrid).SetAnchoredPosition({0.0f, -(kGridTop + CellRowsHeight(kChestRows) + kSideGap)});
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(
        AddInventoryCells(window.gameObject(), inventoryGrid, kInventorySlotTemplate,
                          engine::Ref<engine::ui::ToggleGroup>(toggles)));

    // Names come from other players: shown as they are, never as markup.
    engine::ui::Text& name =
        Label(window.gameObject(), "ChestName", "", kNameFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
    name.SetSupportRichText(false);
    window.chestNameText = engine::Ref<engine::ui::Text>(name);
    window.gameObject().AddComponent<ChestInventoryGamepadSupport>()._window =
        engine::Ref<ChestInventoryWindow>(window);

    const engine::Ref<ChestInventoryWindow> ref(window);
    TextButton(window, "DropButton", 1, "Drop", [ref] {
        if (ref) ref->Button_DropItem();
    });
    TextButton(window, "DeleteButton", 2, "Destroy", [ref] {
        if (ref) ref->Button_DeleteItem();
    });
    TextButton(window, "RenameButton", 3, "Rename", [ref] {
        if (ref) ref->Button_RenameChestName();
    });
    TextButton(window, "CloseButton", 4, "Close", [ref] {
        if (ref) ref->Button_Close();
    });
}

void AddInventoryLayout(InventoryWindow& window) {
    Panel(window, "Inventory");
    engine::SceneObject& grid = ToggledCells(window, 2);
    auto& toggles = *grid.GetComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(
        AddInventoryCells(window.gameObject(), grid, kInventorySlotTemplate, window.ToggleGroup));
    AddZone(window, Torvane::UI::Slots::kItemDropZoneTag, "Drop", kDropZoneColor, 0);
    AddZone(window, Torvane::UI::Slots::kItemDestroyZoneTag, "Destroy", kDestroyZoneColor, 1);
    window.gameObject().AddComponent<InventoryWindowGamepadSupport>()._inventoryWindow =
        engine::Ref<InventoryWindow>(window);
    const engine::Ref<InventoryWindow> ref(window);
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
