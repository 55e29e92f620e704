/*
 * Builds the three puzzle windows that the UI manager holds and fills in the treasure chest's
 * window. Each puzzle builder makes a panel, lays out a play field, gives the window's puzzle its
 * data and hands over references to the objects that show it, a completion marker among them. In
 * the ring and line puzzles, data and view are tied by index: ring, line or point i of the puzzle
 * belongs to entry i of the window's lists. The treasure chest takes its cells from templates and
 * creators shared with the inventory windows.
 */
#include "content/scenes/IslandChestWindows.hpp"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/CellGrid.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/ui/HudSprites.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/world/OceanEffects.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"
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
constexpr const char* kIslandChestSlotTemplate = "ChestSlotUI";
constexpr int kIslandChestColumns = 7;
constexpr float kCountersTop = 90.0f;  // the balances' row under the title
constexpr float kCountersHeight = 40.0f;
constexpr float kChestTop = kCountersTop + kCountersHeight;
constexpr float kGap = 12.0f;
constexpr int kIslandChestRows = 2;
constexpr int kIslandInventoryRows = 2;
constexpr int kCounterFontSize = 28;

// A balance text in the row under the title, left of the centre (x < 0) or right of it.
template <class Counter>
engine::Ref<Counter> AddCounter(TreasureChestInventoryWindow& window, const char* name, float x) {
    engine::ui::Text& text =
        Label(window.gameObject(), name, "0", kCounterFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
    engine::ui::RectTransform& rect = RectOf(text.gameObject());
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // The pivot is the middle of the top edge, so x is the text's centre: at -200 and 200 the two
    // texts, 160 wide, cover 120 to 280 units on either side and leave the middle free.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({160.0f, kCountersHeight});
    rect.SetAnchoredPosition({x, -kCountersTop});
    auto& counter = text.gameObject().AddComponent<Counter>();
    counter.counterText = engine::Ref<engine::ui::Text>(text);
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
    // W needs a Button_CloseWindow method. The click holds a reference, not the window itself, and
    // does nothing once the window is gone.
    const engine::Ref<W> ref(window);
    TextButton(window, "CloseButton", row, "Common/Close", [ref] {
        if (ref) ref->Button_CloseWindow();
    });
}

// Builds a tile's parts and links them to its block. Position, size and number are left open here,
// so the tile is blank until the code that makes it sets them.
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
    // The registry belongs to the app, not to this canvas, so a later call finds the template
    // already there and leaves it.
    if (!templates.Has(kBarelyBlockTemplate)) templates.Register(kBarelyBlockTemplate, BuildBarelyBlock);
    auto& window = AddPuzzlePanel<BarelyBreakPuzzleWindow>(canvas, "UnlockChestBarelyBreakWindow",
                                                           "PuzzleWindow/SlidingTiles/Title");
    engine::SceneObject& field = engine::ui::CreateUiObject("GameField", &RectOf(window));
    engine::ui::RectTransform& fieldRect = RectOf(field);
    fieldRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    fieldRect.SetPivot({0.5f, 1.0f});
    fieldRect.SetSizeDelta({kTileFieldSide, kTileFieldSide});
    fieldRect.SetAnchoredPosition({0.0f, -kTileFieldTop});
    // The field's side of 330 is meant for this three by three grid, 110 units to a column, so the
    // two change together.
    window.puzzle.sizeX = 3;
    window.puzzle.sizeY = 3;
    window.puzzle.padding = {6.0f, 6.0f};
    window.puzzle.margin = {6.0f, 6.0f};
    window.rect = engine::Ref<engine::ui::RectTransform>(fieldRect);
    window.gameFieldContainer = window.rect;
    window.barelyBlockTemplate = kBarelyBlockTemplate;
    engine::SceneObject& marker = engine::ui::CreateUiObject("CompleteRect", &fieldRect);
    // Stretched over the whole field; with raycasts off below it lets clicks through to the tiles
    // it covers.
    RectOf(marker).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(marker).SetSizeDelta({0.0f, 0.0f});
    engine::ui::Image& markerImage = marker.AddComponent<engine::ui::Image>();
    markerImage.SetRaycastTarget(false);
    window.completeRect = engine::Ref<engine::ui::Image>(markerImage);
    AddCloseButton(window, 5);
    return engine::Ref<BarelyBreakPuzzleWindow>(window);
}

// Rings of the ring picture, innermost first: radius, turns, direction and colour.
struct RingLook {
    float radius;
    bool canRotate;
    bool clockwise;
    engine::Color color;
};
constexpr float kRingsTop = 90.0f;
constexpr float kNotchSide = 24.0f;
constexpr int kRingSectors = 12;
const engine::Color kNotchColor{0.12f, 0.1f, 0.08f, 1.0f};
// The radii have to grow from entry to entry: AddRing divides the radius before by its own to find
// the hole, and AddJigsawWindow takes the last as the widest.
const RingLook kRings[] = {{70.0f, false, true, {0.85f, 0.75f, 0.45f, 1.0f}},
                           {140.0f, true, true, {0.3f, 0.55f, 0.7f, 1.0f}},
                           {210.0f, true, false, {0.25f, 0.4f, 0.3f, 1.0f}}};

// One ring as a square turning about the rings' centre, with a notch at its top that lines up with
// the others when the picture is whole.
engine::ui::Image& AddRing(engine::ui::RectTransform& rings, const RingLook& look, int index) {
    engine::SceneObject& ring = engine::ui::CreateUiObject("Ring" + std::to_string(index), &rings);
    engine::ui::RectTransform& rect = RectOf(ring);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({look.radius * 2.0f, look.radius * 2.0f});
    engine::ui::Image& image = ring.AddComponent<engine::ui::Image>();
    // Each ring shows from the next one in out to its own radius, in sectors, so its turns show.
    const std::string sprite = "Puzzle/Ring" + std::to_string(index);
    // The hole as a fraction of the ring's own radius: 0 for the innermost, which is a full disc,
    // then 70 / 140 = 0.5 and 140 / 210 = 0.67. `look` has to be the entry at `index`, or the
    // bands would overlap or leave a gap.
    const float inner = index == 0 ? 0.0f : kRings[index - 1].radius / look.radius;
    // Painted once for each name. A later call uses the sprite already registered, so a new colour
    // or radius shows only where the name is not taken yet.
    if (!engine::NamedImages::FindSprite(sprite))
        engine::NamedImages::RegisterSprite(sprite, content::PaintRing(inner, kRingSectors, look.color));
    image.SetSpriteName(sprite);
    // A child of the ring, so it turns with it. The pivot on its top edge makes it hang inward
    // from the rim; at 24 units it stays within the ring's band, which is 70 wide.
    engine::SceneObject& notch = engine::ui::CreateUiObject("Notch", &rect);
    RectOf(notch).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    RectOf(notch).SetPivot({0.5f, 1.0f});
    RectOf(notch).SetSizeDelta({kNotchSide, kNotchSide});
    engine::ui::Image& notchImage = notch.AddComponent<engine::ui::Image>();
    notchImage.SetColor(kNotchColor);
    notchImage.SetRaycastTarget(false);
    return image;
}

engine::Ref<JigsawPuzzleWindow> AddJigsawWindow(engine::ui::RectTransform& canvas) {
    auto& window =
        AddPuzzlePanel<JigsawPuzzleWindow>(canvas, "JigsawPuzzleGameWindow", "PuzzleWindow/JigsawRing/Title");
    const float side = kRings[std::size(kRings) - 1].radius * 2.0f;
    engine::SceneObject& rings = engine::ui::CreateUiObject("Rings", &RectOf(window));
    engine::ui::RectTransform& ringsRect = RectOf(rings);
    ringsRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    ringsRect.SetPivot({0.5f, 0.5f});
    ringsRect.SetSizeDelta({side, side});
    // The pivot is the centre the rings turn about, so the position is that centre: 90 + 210 = 300
    // units down puts the top of the outermost ring at 90.
    ringsRect.SetAnchoredPosition({0.0f, -kRingsTop - side / 2.0f});
    window.container = engine::Ref<engine::ui::RectTransform>(ringsRect);
    window.puzzle.pictureCount = 1;
    // Outer rings first in the hierarchy, so the inner ones draw over them.
    std::vector<engine::Ref<engine::ui::Image>> images(std::size(kRings));
    // The counter is signed because it ends below zero; an unsigned one would never fail the test.
    // The list is sized beforehand, so each image lands at its ring's index though they are made
    // from the outside in.
    for (int i = static_cast<int>(std::size(kRings)) - 1; i >= 0; --i) {
        const RingLook& look = kRings[i];
        images[static_cast<size_t>(i)] = engine::Ref<engine::ui::Image>(AddRing(ringsRect, look, i));
    }
    // Runs from the inside out, so ring i here is image i above.
    for (const RingLook& look : kRings)
        window.puzzle.rings.push_back({look.radius, look.canRotate, look.clockwise});
    window.ringImages = std::move(images);
    engine::SceneObject& marker = engine::ui::CreateUiObject("CompleteRect", &ringsRect);
    RectOf(marker).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectOf(marker).SetSizeDelta({kNotchSide, kNotchSide});
    engine::ui::Image& markerImage = marker.AddComponent<engine::ui::Image>();
    markerImage.SetRaycastTarget(false);
    window.completeRect = engine::Ref<engine::ui::Image>(markerImage);
    AddCloseButton(window, 6);
    return engine::Ref<JigsawPuzzleWindow>(window);
}

// The one-line drawings: points in a 360 by 300 area from its top left, and the lines joining them.
struct Drawing {
    std::vector<engine::Vector2> points;
    // Pairs of indexes into `points`. They have to be in range, since the line views read the
    // points by them directly.
    std::vector<std::pair<size_t, size_t>> lines;
};
constexpr float kDrawingTop = 90.0f;
constexpr float kDrawingWidth = 360.0f;
constexpr float kDrawingHeight = 300.0f;
constexpr float kPointSide = 40.0f;
constexpr float kLineThickness = 8.0f;
const engine::Color kLineColor{0.35f, 0.3f, 0.25f, 1.0f};
const engine::Color kTracedColor{0.2f, 0.8f, 0.3f, 1.0f};

// A connected drawing can be traced in one stroke, each line once, only if no point or exactly two
// points have an odd number of lines. With two, the stroke starts at one and ends at the other: in
// the house these are the bottom corners 0 and 1, with three lines each. Points also need 20 units
// to the area's edges, half of kPointSide, so x stays within 20 to 340 and y within 20 to 280.
std::vector<Drawing> OneLineDrawings() {
    return {
        // A square with one diagonal: two points with three lines.
        {{{60, 60}, {300, 60}, {300, 260}, {60, 260}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}},
        // Two triangles meeting at a point: every point even.
        {{{180, 150}, {40, 40}, {40, 260}, {320, 40}, {320, 260}},
         {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}}},
        // A house with crossed walls and a roof.
        {{{80, 280}, {280, 280}, {280, 130}, {80, 130}, {180, 30}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}, {2, 4}, {4, 3}}},
    };
}

engine::ui::RectTransform& PlaceInDrawing(engine::SceneObject& object, engine::Vector2 at,
                                          engine::Vector2 size) {
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // Drawings count y downwards and the interface counts it upwards, so the sign changes: the
    // point 60, 260 is placed at 60, -260.
    rect.SetAnchoredPosition({at.x, -at.y});
    return rect;
}

// A line as a rectangle halfway between its points, as long as their distance and turned along them.
engine::SceneObject& AddLine(engine::ui::RectTransform& level, engine::Vector2 from, engine::Vector2 to,
                             size_t index) {
    engine::SceneObject& line = engine::ui::CreateUiObject("Line" + std::to_string(index), &level);
    const engine::Vector2 along = to - from;
    // The square's diagonal from 60, 60 to 300, 260 gives the centre 180, 160 and a length of the
    // root of 240 * 240 + 200 * 200, about 312.
    engine::ui::RectTransform& rect = PlaceInDrawing(
        line, (from + to) * 0.5f, {std::sqrt(along.x * along.x + along.y * along.y), kLineThickness});
    // The angle is negated for the same reason as y in PlaceInDrawing: the square's diagonal falls
    // to the right, so its 39.8 degrees become -39.8.
    rect.transform().SetLocalEulerAngles({0.0f, 0.0f, -std::atan2(along.y, along.x) * 180.0f / 3.14159265f});
    engine::ui::Image& image = line.AddComponent<engine::ui::Image>();
    image.SetColor(kLineColor);
    image.SetRaycastTarget(false);
    // A child stretched over the line takes over its place and turn. It starts off, and it is what
    // the function returns, since the level's view keeps the highlights and not the lines.
    engine::SceneObject& highlight = engine::ui::CreateUiObject("Highlight", &rect);
    RectOf(highlight).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(highlight).SetSizeDelta({0.0f, 0.0f});
    engine::ui::Image& traced = highlight.AddComponent<engine::ui::Image>();
    traced.SetColor(kTracedColor);
    traced.SetRaycastTarget(false);
    highlight.SetActive(false);
    return highlight;
}

void AddOneLineLevel(OneLinePuzzleWindow& window, const Drawing& drawing) {
    using Torvane::UI::Windows::Puzzle::OneLine::OneLineLevel;
    OneLineLevel level;
    level.points.resize(drawing.points.size());
    for (const auto& [a, b] : drawing.lines) {
        level.lines.push_back({a, b});
        if (a < level.points.size() && b < level.points.size()) {
            level.points[a].neighborhoods.push_back(b);
            level.points[b].neighborhoods.push_back(a);
        }
    }
    // A refused level gets no view, so the views keep the same indexes as the puzzle's levels. The
    // level is moved away here; what follows reads only `drawing`.
    if (!window.puzzle.AddLevel(std::move(level))) return;
    const size_t index = window.levelViews.size();
    engine::SceneObject& root = engine::ui::CreateUiObject("Level" + std::to_string(index), &RectOf(window));
    engine::ui::RectTransform& rect = RectOf(root);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({kDrawingWidth, kDrawingHeight});
    rect.SetAnchoredPosition({0.0f, -kDrawingTop});
    OneLinePuzzleWindow::LevelView view;
    view.root = engine::Ref<engine::SceneObject>(root);
    // Lines come before points, so the points draw over the line ends, and in the order of the
    // level's lines, so highlight i belongs to line i.
    for (size_t i = 0; i < drawing.lines.size(); ++i) {
        const auto& [a, b] = drawing.lines[i];
        view.highlights.emplace_back(AddLine(rect, drawing.points[a], drawing.points[b], i));
    }
    const engine::Ref<OneLinePuzzleWindow> ref(window);
    for (size_t i = 0; i < drawing.points.size(); ++i) {
        engine::SceneObject& point = engine::ui::CreateUiObject("Point" + std::to_string(i), &rect);
        PlaceInDrawing(point, drawing.points[i], {kPointSide, kPointSide});
        engine::ui::Image& image = point.AddComponent<engine::ui::Image>();
        auto& button = point.AddComponent<engine::ui::Button>();
        button.SetTargetGraphic(&image);
        // The index is captured by value, as the loop's variable is gone by the time of the click.
        button.onClick().Subscribe([ref, i] {
            if (ref) ref->ClickPoint(i);
        });
        view.points.emplace_back(image);
    }
    // Every level starts hidden, or the drawings would lie on top of each other in the same place.
    root.SetActive(false);
    window.levelViews.push_back(std::move(view));
}

engine::Ref<OneLinePuzzleWindow> AddOneLineWindow(engine::ui::RectTransform& canvas) {
    auto& window =
        AddPuzzlePanel<OneLinePuzzleWindow>(canvas, "OneLinePuzzleGameWindow", "PuzzleWindow/OneLine/Title");
    for (const Drawing& drawing : OneLineDrawings()) AddOneLineLevel(window, drawing);
    window.puzzle.randomizeLevel = true;
    engine::SceneObject& marker = engine::ui::CreateUiObject("CompleteRect", &RectOf(window));
    engine::ui::RectTransform& markerRect = RectOf(marker);
    markerRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    markerRect.SetSizeDelta({kDrawingWidth, 6.0f});
    // A bar 400 units down, 10 under the drawing area's lower edge at 390.
    markerRect.SetAnchoredPosition({0.0f, -kDrawingTop - kDrawingHeight - 10.0f});
    engine::ui::Image& markerImage = marker.AddComponent<engine::ui::Image>();
    markerImage.SetRaycastTarget(false);
    window.completeRect = engine::Ref<engine::ui::Image>(markerImage);
    AddCloseButton(window, 6);
    return engine::Ref<OneLinePuzzleWindow>(window);
}

}  // namespace

void AddPuzzleWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.UnlockChestBarelyBreakWindow = AddBarelyBreakWindow(canvas);
    ui.JigsawPuzzleGameWindow = AddJigsawWindow(canvas);
    ui.OneLinePuzzleGameWindow = AddOneLineWindow(canvas);
}

void AddTreasureChestLayout(TreasureChestInventoryWindow& window) {
    Panel(window, "TreasureWindow/Title");
    // The group sits on the window's object, and window.ToggleGroup has to be set before the two
    // creators below copy it.
    auto& toggles = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = engine::Ref<engine::ui::ToggleGroup>(toggles);

    engine::SceneObject& chestGrid =
        CellGrid(window.gameObject(), "ChestCells", kChestTop, kIslandChestRows, kIslandChestColumns);
    auto& chest = window.gameObject().AddComponent<Torvane::UI::Slots::ChestCellsCreator>();
    chest.slotTemplate = kIslandChestSlotTemplate;
    chest.container = engine::Ref<engine::SceneObject>(chestGrid);
    chest.ToggleGroup = window.ToggleGroup;
    window.ChestCells = engine::Ref<Torvane::UI::Slots::ChestCellsCreator>(chest);
    window.gameObject().AddComponent<TreasureChestInventoryWindowGamepadSupport>()._window =
        engine::Ref<TreasureChestInventoryWindow>(window);

    const float inventoryTop = kChestTop + CellRowsHeight(kIslandChestRows) + kGap;
    engine::SceneObject& inventoryGrid = CellGrid(window.gameObject(), "InventoryCells", inventoryTop,
                                                  kIslandInventoryRows, kIslandChestColumns);
    // Called once, after both grids are placed, with the height down to the bottom of the
    // inventory's cells.
    HoldContent(window, kIslandChestColumns * (kCellSide + kCellSpacing),
                inventoryTop + CellRowsHeight(kIslandInventoryRows));
    window.InventorySlotCreator = engine::Ref<Torvane::UI::Slots::InventorySlotCreator>(
        AddInventoryCells(window.gameObject(), inventoryGrid, kInventorySlotTemplate, window.ToggleGroup));

    window.sourceFly = engine::Ref<engine::ui::RectTransform>(RectOf(chestGrid));
    window.pearlCounter = AddCounter<PearlCounterUI>(window, "PearlCounter", -200.0f);
    window.shellPearlCounter = AddCounter<ShellPearlCounterUI>(window, "ShellPearlCounter", 200.0f);
    window.pearlIconTemplate = kFlyIconTemplate;
    window.shellPearlIconTemplate = kShellPearlFlyIconTemplate;

    const engine::Ref<TreasureChestInventoryWindow> ref(window);
    ButtonBar(
        window, inventoryTop + CellRowsHeight(kIslandInventoryRows) + kGap,
        {HandlerBarButton(ref, "DropButton", "Common/Drop", &TreasureChestInventoryWindow::Button_DropItem),
         HandlerBarButton(ref, "DeleteButton", "Common/Destroy",
                          &TreasureChestInventoryWindow::Button_DeleteItem),
         HandlerBarButton(ref, "CloseButton", "Common/Close", &TreasureChestInventoryWindow::Button_Close)});
}

}  // namespace content
