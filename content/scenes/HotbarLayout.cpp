/*
 * Builds the hotbar's bar and the item cells that go in it. AddHotbarLayout sets up the row, the
 * toggle group and the blocker and gives the window the name of the cell template;
 * RegisterHotbarTemplates ties that name to a builder, which has to happen before a cell is
 * instantiated. BuildItemCell is public and takes the base slot view, so a change to it reaches
 * every view built with it.
 */
#include "content/scenes/HotbarLayout.hpp"

#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/items/HotbarSlotUI.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/ui/BottomPanelWindow.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;

constexpr float kCellSide = 72.0f;
constexpr float kCellSpacing = 6.0f;
// The row's top edge lands at 12 + 72 = 84, below the 100 at which the touch buttons' grid starts
// in HudControls.
constexpr float kBottomMargin = 12.0f;
constexpr int kCounterFontSize = 18;
constexpr engine::Color kBlockerColor{0.0f, 0.0f, 0.0f, 0.45f};

// A child over the whole of its parent.
engine::SceneObject& Filling(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return object;
}

void BuildHotbarSlot(engine::SceneObject& root) {
    BuildItemCell(root, root.AddComponent<Torvane::UI::Slots::HotbarSlotUI>());
}

}  // namespace

void BuildItemCell(engine::SceneObject& root, Torvane::UI::Slots::BaseSlotUI& view) {
    RectOf(root).SetSizeDelta({kCellSide, kCellSide});
    root.SetTag(Torvane::UI::Slots::kSlotTag);
    engine::ui::Image& background = root.AddComponent<engine::ui::Image>();
    background.SetColor(kItemCellColor);
    auto& toggle = root.AddComponent<BaseSlotToggle>();
    toggle.SetTargetGraphic(&background);
    view.toggle = engine::Ref<BaseSlotToggle>(toggle);
    engine::SceneObject& frame = Filling(root, "Selection");
    engine::ui::Image& frameImage = frame.AddComponent<engine::ui::Image>();
    frameImage.SetColor(kItemCellFrameColor);
    // Frame, icon and counter all refuse the pointer, so a tap falls through to the background,
    // the toggle's target graphic. A new child laid on top needs the same.
    frameImage.SetRaycastTarget(false);
    frame.SetActive(false);
    view.selectablePart = engine::Ref<engine::SceneObject>(frame);
    engine::ui::Image& icon = Filling(root, "Icon").AddComponent<engine::ui::Image>();
    icon.SetRaycastTarget(false);
    view.iconItem = engine::Ref<engine::ui::Image>(icon);
    engine::ui::Text& counter = Filling(root, "Counter").AddComponent<engine::ui::Text>();
    counter.SetFontSize(kCounterFontSize);
    counter.SetAlignment(engine::ui::TextAnchor::LowerRight);
    counter.SetRaycastTarget(false);
    view.counterText = engine::Ref<engine::ui::Text>(counter);
}

void RegisterHotbarTemplates(engine::App& app) {
    app.templates().Register(kHotbarSlotTemplate, BuildHotbarSlot);
}

// The bar at the bottom centre, as wide as the row of cells it holds, and over it the blocker.
void AddHotbarLayout(BottomPanelWindow& hotbar) {
    engine::SceneObject& bar = engine::ui::CreateUiObject("Bar", &RectOf(hotbar));
    engine::ui::RectTransform& barRect = RectOf(bar);
    barRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    barRect.SetPivot({0.5f, 0.0f});
    constexpr float cells = static_cast<float>(PlayerInventory::HOTBAR_CELLS);
    // There is one gap fewer than there are cells: five cells, for example, would take 5 * 72 + 4
    // * 6 = 384.
    barRect.SetSizeDelta({cells * kCellSide + (cells - 1.0f) * kCellSpacing, kCellSide});
    barRect.SetAnchoredPosition({0.0f, kBottomMargin});
    engine::SceneObject& row = Filling(bar, "Cells");
    engine::ui::RectTransform& rect = RectOf(row);
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(kCellSpacing);
    layout.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    // The layout neither resizes nor stretches the cells, so they keep the 72 by 72 set in
    // BuildItemCell and a full row fills the bar's computed width exactly.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    hotbar.container = engine::Ref<engine::ui::RectTransform>(rect);
    hotbar.toggleGroup = engine::Ref<engine::ui::ToggleGroup>(row.AddComponent<engine::ui::ToggleGroup>());
    // Created after the row, so it lies over the cells. Its image still takes the pointer, so
    // while active it dims the bar and keeps taps from the cells.
    engine::SceneObject& blocker = Filling(bar, "HotBarBlocker");
    blocker.AddComponent<engine::ui::Image>().SetColor(kBlockerColor);
    blocker.SetActive(false);
    hotbar.hotBarBlocker = engine::Ref<engine::SceneObject>(blocker);
    hotbar.HotbarSlotUiTemplate = kHotbarSlotTemplate;
}

}  // namespace content
