/*
 * Builds the daily-bonus window and registers the templates of its day cards and reward cells.
 * Window and cards hold only template names, so RegisterDailyBonusTemplates has to run before a
 * card or cell is created from them. AddDailyBonusWindow fills the window with the reward set, the
 * scrolling strip and the buttons, and hands it to the UI manager at the end. The card builder and
 * the strip share the card size and spacing constants, which keeps the strip's width in step with
 * the cards laid out in it.
 */
#include <memory>
#include <string>

#include "content/monetization/AdFeaturesContent.hpp"
#include "content/monetization/AdsContent.hpp"
#include "content/ui/HudSprites.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/world/RandomRewardContent.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/MonetizationWindows.hpp"
#include "game/monetization/dailybonus/DailyBonusStripDrag.hpp"
#include "game/monetization/dailybonus/GridDailyReward.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::Color;
using engine::ui::RectOf;
using Torvane::ItemType;
using Torvane::Island::CurrencyRandomReward;
using Torvane::Island::CurrencyType;
using Torvane::Island::ExpRandomReward;

// These four names are used both to register a builder and to fill the fields that ask for it. Use
// the constants on both sides, or the lookup will not find the template.
constexpr const char* kCardTemplate = "DailyBonusDayCard";
constexpr const char* kItemCellTemplate = "DailyRewardItemCell";
constexpr const char* kExpCellTemplate = "DailyRewardExpCell";
constexpr const char* kCurrencyCellTemplate = "DailyRewardCurrencyCell";
// Shared by the card itself, the strip's middle marker and the width of the strip's content, so
// changing it moves all three together.
constexpr engine::Vector2 kCardSize{340.0f, 420.0f};
// Cards 366 apart: the strip's positions centre each of the seven days.
constexpr float kCardSpacing = 366.0f - 340.0f;
constexpr engine::Vector2 kCellSize{96.0f, 96.0f};
constexpr engine::Vector2 kButtonSize{200.0f, 56.0f};
constexpr engine::Vector2 kArrowSize{64.0f, 56.0f};
constexpr int kFontSize = 22;
// One hour, the length of the doubled experience on the fourth day.
constexpr int32_t kBoosterSeconds = 3600;

// Makes a child that covers a fraction of its parent. The zero size delta adds nothing to the
// anchored box: the strip, anchored from 0.2 to 0.85 of the 640 high window, is 416 high.
engine::SceneObject& Area(engine::SceneObject& parent, const std::string& name, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax) {
    engine::SceneObject& area = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectOf(area).SetAnchors(anchorMin, anchorMax);
    RectOf(area).SetSizeDelta({0.0f, 0.0f});
    return area;
}

// Makes a small coloured mark in a corner of the card, about 51 by 50 on a 340 by 420 card. The
// three marks of a card take the same spot, so two switched on together would cover each other.
// They start hidden.
engine::Ref<engine::SceneObject> Marker(engine::SceneObject& card, const std::string& name,
                                        const Color& color) {
    engine::SceneObject& marker = Area(card, name, {0.8f, 0.85f}, {0.95f, 0.97f});
    marker.AddComponent<engine::ui::Image>().SetColor(color);
    marker.SetActive(false);
    return engine::Ref<engine::SceneObject>(marker);
}

// One builder for the three cell kinds, which differ just in the component added. Cell must offer
// the fields parent, icon, countContainer, count and doubleIcon. The icon has no picture and the
// count no text yet, as both depend on the reward shown.
template <class Cell>
void BuildCell(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(kCellSize);
    Cell& cell = root.AddComponent<Cell>();
    cell.parent = RectOf(root);
    engine::SceneObject& icon = Area(root, "Icon", {0.0f, 0.0f}, {1.0f, 1.0f});
    cell.icon = icon.AddComponent<engine::ui::Image>();
    engine::SceneObject& box = engine::ui::CreateUiObject("Count", &RectOf(root));
    RectOf(box).SetSizeDelta({kCellSize.x, 28.0f});
    cell.countContainer = RectOf(box);
    cell.count = Label(box, "Text", "", kFontSize, kInk);
    engine::SceneObject& mark = Area(root, "Double", {0.7f, 0.7f}, {1.0f, 1.0f});
    // The sprite is looked up by name, so it has to be registered under the same one;
    // RegisterDailyBonusTemplates does that before it registers the cell builders.
    mark.AddComponent<engine::ui::Image>().SetSpriteName("Icon_X2");
    mark.SetActive(false);
    cell.doubleIcon = mark;
}

// The gap between rows is 20 larger than the gap between columns. Layout(96, 12, 3) gives gaps of
// 12 across and 32 down, and its three columns need 3 * 96 + 2 * 12 = 312 of the card's 340. Check
// that sum when changing a cell size or column count.
GridDailyReward::ConfigGridData Layout(float cell, float spacing, int columns) {
    GridDailyReward::ConfigGridData layout;
    layout.padding = {10.0f, 10.0f, 60.0f, 10.0f};
    layout.cellSize = {cell, cell};
    layout.spacing = {spacing, spacing + 20.0f};
    layout.constraintColumnCount = columns;
    layout.alignment = engine::ui::TextAnchor::MiddleCenter;
    return layout;
}

void BuildCard(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(kCardSize);
    DayBonusUI& card = root.AddComponent<DayBonusUI>();
    card.rectTransform = RectOf(root);
    card.image = root.AddComponent<engine::ui::Image>();
    card.canvasGroup = root.AddComponent<engine::ui::CanvasGroup>();
    card.rewardUITemplate = kItemCellTemplate;
    card.expRewardTemplate = kExpCellTemplate;
    card.currencyRewardTemplate = kCurrencyCellTemplate;
    engine::SceneObject& title = engine::ui::CreateUiObject("Title", &RectOf(root));
    RectOf(title).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    RectOf(title).SetSizeDelta({kCardSize.x, 40.0f});
    card.dayTitle = Label(title, "Text", "", kFontSize, kInk);
    // Dereferences the title's label, so it must follow the line that creates it.
    card.allTexts.emplace_back(*card.dayTitle);
    engine::SceneObject& rewards = Area(root, "Rewards", {0.0f, 0.0f}, {1.0f, 1.0f});
    card.container = RectOf(rewards);
    // The grid helper sits on the card, while the layout group it steers sits on the Rewards child
    // that holds the cells.
    GridDailyReward& grid = root.AddComponent<GridDailyReward>();
    grid.grid = rewards.AddComponent<engine::ui::GridLayoutGroup>();
    grid.textTitle = RectOf(title);
    // One layout for each number of gifts, with larger cells where there are few. Four cells in
    // two columns make two rows of two, while three cells in three columns stay on one row. The
    // last layout takes the larger sets, where a fourth cell starts a second row.
    grid.x2Items = Layout(120.0f, 20.0f, 2);
    grid.x3Items = Layout(96.0f, 12.0f, 3);
    grid.x4Items = Layout(100.0f, 16.0f, 2);
    grid.moreItems = Layout(80.0f, 8.0f, 3);
    card.gridDailyReward = grid;
    card.lockedButton = Marker(root, "Locked", {0.4f, 0.4f, 0.4f, 1.0f});
    card.takenButton = Marker(root, "Taken", {0.2f, 0.8f, 0.2f, 1.0f});
    card.doubledButton = Marker(root, "Doubled", {1.0f, 0.8f, 0.1f, 1.0f});
}

// Seven days of rising gifts: items, a doubled experience on the fourth day, pearls on the last.
std::shared_ptr<DailyRewardSet> RewardDays() {
    // Turns rows of item type, lowest and highest amount into one day's reward. Experience and
    // currency have lists of their own, so the days that give them add to the result afterwards.
    const auto items = [](std::initializer_list<std::tuple<ItemType, int32_t, int32_t>> rows) {
        DailyReward day;
        for (const auto& [type, low, high] : rows)
            day.rewardItems.push_back(RandomItemReward(type, low, high));
        return day;
    };
    // The order of the pushes is the order of the days. The strip in AddDailyBonusWindow is sized
    // for seven cards, so adding or removing a day means changing the counts there too.
    auto set = std::make_shared<DailyRewardSet>();
    set->rewards.push_back(items({{ItemType::Planks, 5, 8}, {ItemType::Rope, 2, 3}}));
    set->rewards.push_back(items({{ItemType::Planks, 8, 10}, {ItemType::Seaweed, 3, 5}}));
    set->rewards.push_back(items({{ItemType::Seaweed, 5, 8}, {ItemType::Rope, 3, 5}, {ItemType::Cup, 1, 1}}));
    DailyReward booster = items({{ItemType::Planks, 10, 12}});
    ExpRandomReward doubled;
    doubled.multiplier = 2;
    doubled.duration = kBoosterSeconds;
    // The boost comes on top of the planks, so this day holds two gifts of different kinds, which
    // are shown by different cell templates.
    booster.expRandomReward.push_back(doubled);
    set->rewards.push_back(booster);
    set->rewards.push_back(items({{ItemType::Scrap, 2, 4}, {ItemType::Seaweed, 8, 10}}));
    set->rewards.push_back(
        items({{ItemType::Scrap, 4, 6}, {ItemType::Rope, 5, 8}, {ItemType::Planks, 12, 15}}));
    DailyReward pearls = items({{ItemType::Scrap, 5, 8}});
    pearls.currencyRewards.push_back(CurrencyRandomReward{CurrencyType::Money, 10, 20});
    set->rewards.push_back(pearls);
    return set;
}

// Both anchors are the same point, so the button keeps its size and is pinned to a fraction of the
// window: {0.3, 0.1} on 1200 by 640 is 360 across and 64 up. The click calls the given member
// function through a checked reference, so nothing happens once the window is gone.
engine::ui::Button& WindowButton(DailyBonusWindow& window, const std::string& name, engine::Vector2 anchor,
                                 const std::string& key, void (DailyBonusWindow::*handler)(),
                                 engine::Vector2 size = kButtonSize) {
    engine::SceneObject& button = LabelledButton(window.gameObject(), name, size, key,
                                                 [ref = engine::Ref<DailyBonusWindow>(window), handler] {
                                                     if (ref) (ref.get()->*handler)();
                                                 });
    RectOf(button).SetAnchors(anchor, anchor);
    return *button.GetComponent<engine::ui::Button>();
}

}  // namespace

void RegisterDailyBonusTemplates(engine::App& app) {
    // The doubled gift's mark: a golden ring.
    engine::NamedImages::RegisterSprite("Icon_X2", PaintRing(0.6f, 0, {1.0f, 0.83f, 0.35f, 1.0f}));
    // Registers the builder functions themselves; no card or cell is built here.
    app.templates().Register(kCardTemplate, BuildCard);
    app.templates().Register(kItemCellTemplate, BuildCell<DailyRewardItemUI>);
    app.templates().Register(kExpCellTemplate, BuildCell<DailyRewardExpUI>);
    app.templates().Register(kCurrencyCellTemplate, BuildCell<DailyRewardCurrencyUI>);
}

void AddDailyBonusWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    DailyBonusWindow& window = AddWindowObject<DailyBonusWindow>(canvas, "DailyBonusWindow");
    Panel(window, "DailyBonusWindow/Title");
    RectOf(window).SetSizeDelta({1200.0f, 640.0f});
    window.dailyRewardsSet = RewardDays();
    window.dayBonusUITemplate = kCardTemplate;
    // Falls evenly from 1 at distance 0 to 0.8 at 1, so the halfway point gives 0.9.
    window.scaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.8f);
    window.adPlacement = AdPlacementAsset("DailyBonusX2");
    engine::SceneObject& strip = Area(window.gameObject(), "Strip", {0.0f, 0.2f}, {1.0f, 0.85f});
    auto& scroll = strip.AddComponent<engine::ui::ScrollRect>();
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    strip.AddComponent<DailyBonusStripDrag>().window = window;
    // A card-sized marker in the strip. It is a sibling of the content, not a child, so it stays
    // in place while the cards scroll past and can serve as the fixed point to measure them
    // against.
    engine::SceneObject& middle = engine::ui::CreateUiObject("Middle", &RectOf(strip));
    RectOf(middle).SetSizeDelta(kCardSize);
    window.midTransform = RectOf(middle);
    engine::SceneObject& content = engine::ui::CreateUiObject("Content", &RectOf(strip));
    // Seven cards and the six gaps between them: 7 * 340 + 6 * 26 = 2536.
    RectOf(content).SetSizeDelta({7.0f * kCardSize.x + 6.0f * kCardSpacing, kCardSize.y});
    auto& row = content.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(kCardSpacing);
    row.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    // With size control and forced expansion off, the cards keep their own 340 by 420 size and the
    // 26 gap stays exact. Either one could stretch the cards or spread them out, and the 366 step
    // from card to card would no longer hold.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    scroll.SetContent(&RectOf(content));
    window.scrollRect = scroll;
    window.content = RectOf(content);
    window.leftButton = WindowButton(window, "Left", {0.05f, 0.5f}, "DailyBonusWindow/Button/Previous",
                                     &DailyBonusWindow::Button_PrevBonus, kArrowSize);
    window.rightButton = WindowButton(window, "Right", {0.95f, 0.5f}, "DailyBonusWindow/Button/Next",
                                      &DailyBonusWindow::Button_NextBonus, kArrowSize);
    window.x2Button = WindowButton(window, "X2", {0.3f, 0.1f}, "DailyBonusWindow/Button/X2",
                                   &DailyBonusWindow::Button_X2Bonus);
    engine::ui::Button& take = WindowButton(window, "Take", {0.7f, 0.1f}, "DailyBonusWindow/Button/Take",
                                            &DailyBonusWindow::Button_TakeBonus);
    // Added to the take button's own object, so its text and normal image are the ones the button
    // already has. The true argument also finds a label that is inactive.
    CollectRewardDayButton& collect = take.gameObject().AddComponent<CollectRewardDayButton>();
    collect.button = take;
    collect.textButon = take.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    collect.normal = take.gameObject().GetComponent<engine::ui::Image>();
    // Covers the whole button and starts hidden, so the normal image is what shows at first.
    engine::SceneObject& highlight = Area(take.gameObject(), "Highlight", {0.0f, 0.0f}, {1.0f, 1.0f});
    collect.hightLight = highlight.AddComponent<engine::ui::Image>();
    collect.hightLight->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    highlight.SetActive(false);
    window.collectRewardButton = collect;
    // Comes last, so the manager receives a window whose fields are all filled in.
    ui.DailyBonusWindow = engine::Ref<DailyBonusWindow>(window);
}

}  // namespace content
