/*
 * Builds the crafting and building windows from the recipes of the item database.
 * AddRecipeWindowContent puts three panel controllers on the canvas, then fills each window that
 * exists with two tabbed pages, a cell for each recipe that has an output, and one detail panel
 * per output item in the matching controller. The pages have to exist before the cells, since
 * PageContent looks up the grid that Page made. A detail panel has to be added to its controller
 * before the crafting code asks for its window by output type. A single toggle group per window
 * ties the cells of both pages together.
 */
#include "content/ui/RecipeWindowsContent.hpp"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/monetization/AdsContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/slots/BuildSlotInfoUI.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::CreateUiObject;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using Torvane::UI::Slots::ArtifactSlotUI;
using Torvane::UI::Slots::BuildingPageData;

// The window: tabs under the title, the current page's recipe cells scrolling on the left and the
// chosen recipe's panel on the right.
constexpr Vector2 kWindowSize{1200.0f, 660.0f};
constexpr float kPadding = 24.0f;
constexpr float kTabsTop = 90.0f;
constexpr Vector2 kTabSize{180.0f, 40.0f};
constexpr float kGap = 12.0f;
// The tabs end at 90 + 40 = 130, so pages start 142 below the window's top. The page views and the
// detail panels both take their top from this value, which keeps them level.
constexpr float kPagesTop = kTabsTop + kTabSize.y + kGap;
constexpr float kPagesWidth = 700.0f;
constexpr float kCellSide = 80.0f;
constexpr float kCellGap = 8.0f;
// Seven cells and the six gaps between them take 7 * 80 + 6 * 8 = 608 of the page's 700 units.
constexpr int kCellColumns = 7;
constexpr int kRecipeFontSize = 20;
// The recipe panels are laid out in units of a taller screen, scaled down to their place: the
// recipes set panel heights of up to 770 of them.
constexpr float kDetailScale = 0.55f;
constexpr float kDetailPanelHeight = 700.0f;
constexpr float kDetailIcon = 160.0f;
constexpr float kDetailButton = 80.0f;
constexpr float kDetailGap = 20.0f;
constexpr int kDetailFontSize = 34;
constexpr engine::Color kDetailColor{0.08f, 0.18f, 0.28f, 0.9f};
constexpr engine::Color kPageColor{0.0f, 0.0f, 0.0f, 0.25f};

// The type is normally deduced from the object. Naming it explicitly yields a reference to a base
// type instead, as Page does for its tab and DetailPanel for its body.
template <class T>
engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(object);
}

// Puts a rectangle between the anchors, inset by `inset` on every side.
RectTransform& Place(SceneObject& object, Vector2 min, Vector2 max, float inset = 0.0f) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(min, max);
    // The size is relative to the area between the anchors, so an inset of 8 becomes -16 on each
    // axis: an icon in an 80 unit cell is 64 wide. The inset is even on all sides only with a
    // centred pivot, which is not set here.
    rect.SetSizeDelta(Vector2(-2.0f * inset));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return rect;
}

// A strip `height` high along the parent's bottom edge, `bottom` over it, between the fractions.
RectTransform& BottomStrip(SceneObject& object, float from, float to, float bottom, float height) {
    RectTransform& rect = RectOf(object);
    // Both anchors lie on the bottom edge, so the height is absolute, while the width is the span
    // between the fractions plus the x of the size. Zero fills the span; callers that want a gap
    // set the size again with a negative x.
    rect.SetAnchors({from, 0.0f}, {to, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, bottom});
    return rect;
}

// An empty text of a recipe panel over the whole of its parent.
engine::ui::Text& Text(SceneObject& parent, const std::string& name,
                       engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter) {
    return Label(parent, name, "", kDetailFontSize, kInk, alignment);
}

// Adds a new image on each call, so it is meant to run once per object. The image is returned so
// that callers can turn off its raycasts or use it as a button's graphic.
engine::ui::Image& Fill(SceneObject& object, const engine::Color& color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

// A page, shown while it is current: a view on the left of the window that scrolls its grid of
// cells; and its tab, the `index`th under the title.
template <class Tab, class Window>
BuildingPageData Page(Window& window, ArtifactWindowPageType type, engine::Ref<Window> Tab::*owner,
                      int index) {
    // The name goes into the object names and also into the tab's localization key below, so
    // renaming a page type changes the key that is looked up.
    const std::string name = engine::EnumName(type);
    SceneObject& content = CreateUiObject(name + "Page", &RectOf(window));
    RectTransform& view = RectOf(content);
    view.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    view.SetPivot({0.0f, 1.0f});
    // The view is stretched over the window's height, so its y is what to take off: 660 - 142 - 24
    // leaves 494 units for the page.
    view.SetSizeDelta({kPagesWidth, -kPagesTop - kPadding});
    view.SetAnchoredPosition({kPadding, -kPagesTop});
    Fill(content, kPageColor);
    content.AddComponent<engine::ui::Mask>();
    // PageContent finds the grid by this name, so the two strings must stay equal.
    SceneObject& cells = CreateUiObject("Cells", &view);
    RectTransform& cellsRect = FromTopLeft(cells, {kPagesWidth, 0.0f}, Vector2(0.0f));
    auto& grid = cells.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize({kCellSide, kCellSide});
    grid.SetSpacing({kCellGap, kCellGap});
    grid.SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(kCellColumns);
    // The grid starts with no height and grows to fit its rows. 35 cells make five rows, 5 * 80 +
    // 4 * 8 = 432, which fit the 494 unit view; a 36th starts a sixth row, 520 in all, and the
    // page has to scroll.
    cells.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(engine::ui::FitMode::PreferredSize);
    auto& scroll = content.AddComponent<engine::ui::ScrollRect>();
    scroll.SetViewport(&view);
    scroll.SetContent(&cellsRect);
    scroll.SetHorizontal(false);

    SceneObject& tabObject = CreateUiObject(name + "Tab", &RectOf(window));
    // Tabs are 180 + 12 = 192 apart, so the first starts at x = 24 and the second at 216.
    FromTopLeft(tabObject, kTabSize, {kPadding + static_cast<float>(index) * (kTabSize.x + kGap), kTabsTop});
    Fill(tabObject, kButtonColor);
    auto& tab = tabObject.AddComponent<Tab>();
    tab.pageOpened = type;
    // The two tab classes name their window field differently, so the caller passes a pointer to
    // the member to fill.
    tab.*owner = RefTo(window);
    // The current page's tab is marked; the others keep the plain look.
    tab.selectedPart = RefTo(CreateUiObject("Selected", &RectOf(tabObject)));
    SceneObject& active = CreateUiObject("Active", &RectOf(tabObject));
    Place(active, Vector2(0.0f), Vector2(1.0f));
    // The marker covers the whole tab, so it must not catch the taps meant for the tab under it.
    Fill(active, kItemCellFrameColor).SetRaycastTarget(false);
    tab.activePart = RefTo(active);
    LocalizedLabel(tabObject, "Label", "RecipeWindow/Tab/" + name, kRecipeFontSize, kInk);
    // Bound last, when the tab already has its page type, window and marker parts.
    tab.Bind(tabObject.AddComponent<engine::ui::Toggle>());
    // The tab is stored as its base type, which lets both windows describe their pages with the
    // same structure.
    return {type, RefTo(content), RefTo<Torvane::UI::Slots::ArtifactWindowTabUI>(tab)};
}

// A recipe cell under its page: icon, toggle in the window's group, the "Choser" frame and the badge.
template <class Slot>
Slot& RecipeCell(SceneObject& page, engine::ui::ToggleGroup& group, Torvane::ItemType output,
                 const std::shared_ptr<engine::Sprite>& icon) {
    SceneObject& object = CreateUiObject(engine::EnumName(output), &RectOf(page));
    Fill(object, kItemCellColor);
    auto& toggle = object.AddComponent<BaseSlotToggle>();
    // The group belongs to the window and not to the page, so cells on different pages share it.
    toggle.SetGroup(&group);
    Slot& slot = object.AddComponent<Slot>();
    slot.toggle = RefTo(toggle);
    SceneObject& iconObject = CreateUiObject("Icon", &RectOf(object));
    Place(iconObject, Vector2(0.0f), Vector2(1.0f), kCellGap);
    engine::ui::Image& image = iconObject.AddComponent<engine::ui::Image>();
    // A recipe may come without an icon; the check keeps name() from being called on a null
    // pointer.
    image.SetSpriteName(icon ? icon->name() : std::string());
    image.SetRaycastTarget(false);
    slot.icon = RefTo(image);
    SceneObject& frame = CreateUiObject("Choser", &RectOf(object));
    Place(frame, Vector2(0.0f), Vector2(1.0f));
    Fill(frame, kItemCellFrameColor).SetRaycastTarget(false);
    // The frame and the badge below start inactive, and the slot gets a reference to each.
    frame.SetActive(false);
    slot.selectionObj = RefTo(frame);
    SceneObject& badge = CreateUiObject("New", &RectOf(object));
    // The badge is 80 / 4 = 20 units wide and starts at 60, which puts it in the cell's top right
    // corner.
    FromTopLeft(badge, {kCellSide / 4.0f, kCellSide / 4.0f}, {kCellSide * 0.75f, 0.0f});
    Fill(badge, kItemCellFrameColor).SetRaycastTarget(false);
    badge.SetActive(false);
    slot.newNotify = RefTo(badge);
    return slot;
}

// A detail panel's window: the icon and name at the top, the inputs under them, and over the buttons at the
// bottom the lock's description with the blueprint's buy button beside it.
template <class Window, class Body>
Body& DetailPanel(InfoPanelController& controller, Torvane::ItemType output) {
    Window& window = AddWindowObject<Window>(RectOf(controller), engine::EnumName(output));
    window.itemType = output;
    SceneObject& object = window.gameObject();
    Fill(object, kDetailColor);
    Body& body = object.AddComponent<Body>();
    window.SlotInfoUi = RefTo<Torvane::UI::Slots::BaseSlotInfoUI>(body);
    // The recipe sets the panel's height; it hangs from the top over the buttons.
    SceneObject& panel = CreateUiObject("Panel", &RectOf(object));
    RectTransform& panelRect = RectOf(panel);
    panelRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    panelRect.SetPivot({0.5f, 1.0f});
    panelRect.SetSizeDelta({0.0f, kDetailPanelHeight});
    panelRect.SetAnchoredPosition(Vector2(0.0f));
    SceneObject& icon = CreateUiObject("Icon", &RectOf(panel));
    FromTopLeft(icon, Vector2(kDetailIcon), Vector2(kDetailGap));
    body.icon = RefTo(icon.AddComponent<engine::ui::Image>());
    SceneObject& name = CreateUiObject("ItemName", &RectOf(panel));
    RectTransform& nameRect = RectOf(name);
    nameRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    nameRect.SetPivot({0.0f, 1.0f});
    // The name begins at 160 + 2 * 20 = 200, right of the icon. Taking 220 off the width leaves a
    // gap of 20 at the right edge as well.
    nameRect.SetSizeDelta({-kDetailIcon - 3.0f * kDetailGap, kDetailIcon});
    nameRect.SetAnchoredPosition({kDetailIcon + 2.0f * kDetailGap, -kDetailGap});
    body.craftItemText = RefTo(Text(name, "Text", engine::ui::TextAnchor::MiddleLeft));
    SceneObject& needs = CreateUiObject("NeedItems", &RectOf(panel));
    RectTransform& needsRect = RectOf(needs);
    needsRect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    constexpr float needsTop = kDetailIcon + 2.0f * kDetailGap;
    constexpr float needsBottom = 2.0f * kDetailButton + 3.0f * kDetailGap;
    // The list keeps 200 units free above it for the icon and 220 below it for the lock strip. In
    // a panel 700 high it gets 280; a recipe that sets another height changes the list by the same
    // amount. The y offset of (220 - 200) / 2 = 10 shifts the centre to match the uneven margins.
    needsRect.SetSizeDelta({-2.0f * kDetailGap, -needsTop - needsBottom});
    needsRect.SetAnchoredPosition({0.0f, (needsBottom - needsTop) * 0.5f});
    needs.AddComponent<engine::ui::VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    body.needItemsContainer = RefTo(needs);
    SceneObject& cover = CreateUiObject("Lock", &RectOf(panel));
    Place(cover, Vector2(0.0f), Vector2(1.0f));
    body.buildingUnlockPanel = RefTo(cover.AddComponent<engine::ui::CanvasGroup>());
    SceneObject& lock = CreateUiObject("LockPanel", &RectOf(cover));
    // The strip runs from 120 to 200 above the panel's bottom edge, ending 20 below the list of
    // inputs.
    BottomStrip(lock, 0.0f, 0.58f, kDetailButton + 2.0f * kDetailGap, kDetailButton);
    body.buildingLockPanel = RefTo(lock);
    body.buildingLockDescription = RefTo(Text(lock, "Description"));
    SceneObject& buy = CreateUiObject("BuyBlueprint", &RectOf(cover));
    BottomStrip(buy, 0.6f, 1.0f, kDetailButton + 2.0f * kDetailGap, kDetailButton)
        .SetSizeDelta({-kDetailGap, kDetailButton});
    buy.AddComponent<engine::ui::Button>().SetTargetGraphic(&Fill(buy, kButtonColor));
    buy.SetActive(false);
    body.buyBlueprintButton = RefTo(buy);
    body.buyCaptionButton = RefTo(Text(buy, "Caption"));
    // Added after the item type and the body are set, because windows are requested from the
    // controller by output type.
    controller.panels.emplace_back(window);
    return body;
}

// A button along the bottom edge between the fractions of the width, its label for the panel to set.
engine::ui::Button& TextButton(SceneObject& parent, const std::string& name, float from, float to,
                               engine::Ref<engine::ui::Text>& label) {
    SceneObject& object = CreateUiObject(name, &RectOf(parent));
    // Half of a detail panel about 778 wide is 389; taking off 20 leaves a button of 369 with 10
    // free on either side.
    BottomStrip(object, from, to, kDetailGap, kDetailButton).SetSizeDelta({-kDetailGap, kDetailButton});
    engine::ui::Image& image = Fill(object, kButtonColor);
    // The label is an output parameter: the caller's reference, often a field of the panel body,
    // is pointed at the new text.
    label = RefTo(Text(object, "ItemName"));
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// The recipe window's panel, sized to hold its pages and the recipe panel beside them.
void RecipePanel(WindowPopup& window, const std::string& titleKey) {
    Panel(window, titleKey);
    // Set after Panel so that this size is the one that remains.
    RectOf(window).SetSizeDelta(kWindowSize);
}

// The controller's panels cover the part of the recipe windows right of their pages.
void PlaceDetails(InfoPanelController& controller) {
    RectTransform& rect = RectOf(controller);
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetPivot({0.0f, 1.0f});
    // Dividing by the scale makes the scaled result cover exactly the free area of 428 by 494: the
    // unscaled size is about 778 by 898. The buttons take the lowest 100 of that height, which
    // leaves 798 and so room for a panel of 770.
    rect.SetSizeDelta(
        Vector2(kWindowSize.x - kPagesWidth - 3.0f * kPadding, kWindowSize.y - kPagesTop - kPadding) /
        kDetailScale);
    controller.transform().SetLocalScale({kDetailScale, kDetailScale, 1.0f});
    // Measured from the canvas centre to the panel's top left corner: x = -600 + 700 + 48 = 148
    // and y = 330 - 142 = 188. This lines up with the window only while the window is centred on
    // the canvas too.
    rect.SetAnchoredPosition(
        {-kWindowSize.x * 0.5f + kPagesWidth + 2.0f * kPadding, kWindowSize.y * 0.5f - kPagesTop});
}

// The new controller has no place or size of its own yet; PlaceDetails sets those for crafting and
// building.
InfoPanelController& Controller(SceneObject& manager, const std::string& name) {
    SceneObject& object = CreateUiObject(name, &RectOf(manager));
    return object.AddComponent<InfoPanelController>();
}

// Chooses the grid that a cell goes into as well as the page type stored in its slot, so the two
// agree.
ArtifactWindowPageType PageOf(bool needBlueprint) {
    return needBlueprint ? ArtifactWindowPageType::Receipt : ArtifactWindowPageType::Main;
}

// The grid of the page's cells.
SceneObject& PageContent(const std::vector<BuildingPageData>& pages, ArtifactWindowPageType type) {
    // The type must be among the pages, since the search result is dereferenced without comparing
    // it to the end. Callers meet this by adding both types that PageOf can return before they add
    // a cell.
    const SceneObject& page = *std::find_if(pages.begin(), pages.end(), [type](const auto& entry) {
                                   return entry.tabType == type;
                               })->content;
    return page.transform().Find("Cells")->gameObject();
}

// Cells follow the order of the recipes in the database. Null recipes and those without an output
// are skipped before their output type is read.
void AddCraftingContent(CraftingWindow& window, InfoPanelController& panels,
                        const Torvane::Database::DatabaseItem& database) {
    RecipePanel(window, "CraftingWindow/Title");
    PlaceDetails(panels);
    auto& group = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = RefTo(group);
    int index = 0;
    for (ArtifactWindowPageType type : {ArtifactWindowPageType::Main, ArtifactWindowPageType::Receipt})
        window.pages.push_back(Page(window, type, &CraftingWindowTabUI::CraftingWindow, index++));
    std::set<Torvane::ItemType> withPanel;
    for (const auto& receipt : database.craftReceipts) {
        if (!receipt || !receipt->output) continue;
        const Torvane::ItemType output = receipt->GetOutputItemType();
        auto& slot = RecipeCell<Torvane::UI::Slots::CraftSlotUI>(
            PageContent(window.pages, PageOf(receipt->needBlueprint)), group, output,
            receipt->GetOutputIcon());
        slot.receipt = receipt;
        slot.pageType = PageOf(receipt->needBlueprint);
        window.craftSlots.emplace_back(slot);
        // Several recipes may make the same item. Each gets a cell, but only the first gets a
        // panel: recipes for A, A and B give three cells and two panels, and the panel of A is
        // initialised with its first recipe.
        if (!withPanel.insert(output).second) continue;
        auto& body = DetailPanel<CraftInfoWindow, Torvane::UI::Slots::CraftSlotInfoUI>(panels, output);
        SceneObject& buttons = CreateUiObject("CraftButton", &RectOf(body.gameObject()));
        Place(buttons, Vector2(0.0f), Vector2(1.0f));
        body.craftButton = RefTo(TextButton(buttons, "Craft", 0.0f, 0.5f, body.craftButtonText));
        body.craftAllButton = RefTo(TextButton(buttons, "CraftAll", 0.5f, 1.0f, body.craftAllButtonText));
        body.adPlacement = AdPlacementAsset("CraftForAds");
        // This lookup relies on DetailPanel having just added the window for this output.
        auto* info = panels.GetInfoWindow<CraftInfoWindow>(output);
        info->craftButton = RefTo(body.craftButton->gameObject().AddComponent<GamepadButtonUI>());
        // Runs once the buttons, their texts and the ad placement are assigned.
        body.Init(receipt);
    }
}

void AddBuildingContent(BuildingWindow& window, InfoPanelController& panels,
                        const Torvane::Database::DatabaseItem& database) {
    RecipePanel(window, "BuildingWindow/Title");
    PlaceDetails(panels);
    auto& group = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = RefTo(group);
    int index = 0;
    for (ArtifactWindowPageType type : {ArtifactWindowPageType::Main, ArtifactWindowPageType::Receipt})
        window.pages.push_back(Page(window, type, &BuildingWindowTabUI::buildingWindow, index++));
    // A copy, because the database is const and its own order must stay as it is.
    auto receipts = database.buildingReceipts;
    // Null entries count as level 0 here and are skipped later. The stable sort keeps recipes of
    // equal level in database order, so the cells do not change places between runs.
    std::stable_sort(receipts.begin(), receipts.end(), [](const auto& a, const auto& b) {
        return (a ? a->minLevelRequired : 0) < (b ? b->minLevelRequired : 0);
    });
    std::set<Torvane::ItemType> withPanel;
    for (const auto& receipt : receipts) {
        if (!receipt || !receipt->output.item) continue;
        const Torvane::ItemType output = receipt->GetOutputItemType();
        auto& slot = RecipeCell<Torvane::UI::Slots::BuildSlotUI>(
            PageContent(window.pages, PageOf(receipt->needBlueprint)), group, output,
            receipt->GetOutputIcon());
        slot.receipt = receipt;
        slot.artifactWindowPageType = PageOf(receipt->needBlueprint);
        window.buildSlots.emplace_back(slot);
        // After the sort the first recipe of an output is the one with the lowest level: if an
        // item has recipes for levels 5 and 2, its panel is initialised with the level 2 one.
        if (!withPanel.insert(output).second) continue;
        auto& body = DetailPanel<BuildingInfoWindow, Torvane::UI::Slots::BuildSlotInfoUI>(panels, output);
        // The caption is fixed and localized, so this reference is needed only to reach the text's
        // object, unlike the ad button's title, which the body keeps.
        engine::Ref<engine::ui::Text> buildLabel;
        body.buildButton = RefTo(TextButton(body.gameObject(), "BuildButton", 0.0f, 0.5f, buildLabel));
        buildLabel->gameObject().AddComponent<engine::ui::LocalizedText>().SetKey(
            "BuildingInfo/Button/Build");
        body.unlockForAdsButton =
            RefTo(TextButton(body.gameObject(), "UnlockForAds", 0.5f, 1.0f, body.unlockForAdsButtonTitle));
        body.unlockForAdsPlacement = AdPlacementAsset("UnlockForAds");
        body.Init(receipt);
    }
}

}  // namespace

void AddRecipeWindowContent(BaseUIManager& ui, RectTransform& canvas) {
    SceneObject& manager = CreateUiObject("ItemInfoPanels", &canvas);
    Place(manager, Vector2(0.0f), Vector2(1.0f));
    auto& panels = manager.AddComponent<ItemInfoPanelManager>();
    panels.inventory = RefTo(Controller(manager, "Inventory"));
    panels.crafting = RefTo(Controller(manager, "Crafting"));
    panels.building = RefTo(Controller(manager, "Building"));
    const Torvane::Database::DatabaseItem* database = Torvane::Database::DatabaseItem::Instance();
    // Without a database the three controllers still exist and are assigned, but they hold no
    // panels and the windows get no content from here.
    if (!database) return;
    if (ui.CraftingWindow) AddCraftingContent(*ui.CraftingWindow, *panels.crafting, *database);
    if (ui.BuildingWindow) AddBuildingContent(*ui.BuildingWindow, *panels.building, *database);
}

}  // namespace content
