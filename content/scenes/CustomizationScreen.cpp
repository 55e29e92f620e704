/*
 * Builds the character customization screen in code and registers it, its strips, its item cells
 * and its preview items as named templates. The screen's builder creates the manager first and
 * passes it to the stage, page, control and popup helpers, which fill its fields with references
 * to the objects they make. Strips and cells are not part of the built screen: the manager, the
 * strips and the preview window are given template names as strings instead. Order matters in the
 * builder, because later steps look up objects and read manager fields that earlier steps provide.
 */
#include "content/scenes/CustomizationScreen.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/looks/Looks.hpp"
#include "content/player/PlayerBodies.hpp"
#include "content/scenes/CustomizationColorWindows.hpp"
#include "content/scenes/InterfaceHelpers.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/weapons/HookContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/colorpicker/ColorPickerWindow.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindowGamepadSupport.hpp"
#include "game/customization/screen/CategorySkinSetUI.hpp"
#include "game/customization/screen/CategoryWeaponSkinUI.hpp"
#include "game/customization/screen/ColorMultiPickerWindow.hpp"
#include "game/customization/screen/PlayerNameChangeUI.hpp"
#include "game/customization/screen/SexPlayerChangerUI.hpp"
#include "game/customization/screen/SkinColorPanelUI.hpp"
#include "game/customization/stage/CustomizationCameraController.hpp"
#include "game/customization/stage/CustomizationModelFixLighting.hpp"
#include "game/customization/stage/CustomizationRotator.hpp"
#include "game/customization/stage/WeaponChangePreviewModelListener.hpp"
#include "game/customization/stage/WorldModelsTabChangedListener.hpp"
#include "game/customization/tabs/CustomizationManagerGamepadSupport.hpp"
#include "game/customization/tabs/CustomizationPageGroup.hpp"
#include "game/customization/tabs/IndicatorListener.hpp"
#include "game/monetization/BuySkinWindow.hpp"
#include "game/pvp/popups/PvPDoubloonNotEnoughPopup.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/assets/GameplayConst.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using Torvane::Customization::CustomizationPageTabUI;
using Torvane::Customization::TabCustomization;

// High above the sea, so the stage camera's short view holds nothing but the stage.
constexpr Vector3 kStagePosition{0.0f, 400.0f, 0.0f};
// The farthest camera place is 4.6 units from the bodies, so 25 keeps the whole stage in view
// while cutting off whatever lies 400 units below.
constexpr float kStageFarClip = 25.0f;
// Relative to the stage. Positive z is the side the camera places are on, so the light falls on
// what the camera sees.
constexpr Vector3 kStageLightFrom{1.5f, 4.0f, 5.0f};
constexpr engine::Color kBackdrop{0.16f, 0.27f, 0.36f, 1.0f};
constexpr engine::Color kStageAmbient{0.55f, 0.58f, 0.62f, 1.0f};
constexpr engine::Color kPanelColor{0.05f, 0.12f, 0.2f, 0.85f};
constexpr engine::Color kTabColor{0.1f, 0.22f, 0.32f, 0.95f};
constexpr engine::Color kTabOnColor{0.95f, 0.7f, 0.25f, 1.0f};
constexpr engine::Color kCellColor{0.08f, 0.16f, 0.26f, 0.95f};
constexpr engine::Color kBadgeColor{0.85f, 0.2f, 0.2f, 1.0f};
// The new, sale and normal tag colours of cells and strip titles.
constexpr engine::Color kNewColor{0.35f, 0.85f, 0.4f, 1.0f};
constexpr engine::Color kSaleColor{0.95f, 0.45f, 0.2f, 1.0f};
constexpr engine::Color kNormalColor{0.75f, 0.8f, 0.85f, 1.0f};

// Used twice, for the registration and for the preview window's itemTemplate; the shared constant
// keeps the two names equal.
constexpr const char* kBuyPreviewItemTemplate = "CustomizationBuyPreviewItem";
// The drag area and the message area are also placed from this width, so a change moves them along
// with the panel.
constexpr float kPanelWidth = 600.0f;
constexpr float kTabHeight = 44.0f;
// Fits the 580 units of a page view (600 less 20). With the grid's 8 unit gaps, five cells take 5
// * 100 + 4 * 8 = 532 of the 560; a sixth would need 640.
constexpr Vector2 kStripSize{560.0f, 150.0f};
constexpr Vector2 kCellSize{100.0f, 112.0f};
constexpr Vector2 kButtonSize{150.0f, 40.0f};

// The pages in the order of their tabs, each with the category types it lists.
struct PageEntry {
    // Also names the tab's objects and its localization key, through the enumerator's name.
    TabCustomization page;
    std::vector<CategoryTypeUI> types;
};
// Built on the first call and kept for the program's life, so the returned reference stays valid.
// The order here also gives the tab ids, from 0 for Face to 7 for Weapons. Sales lists no category
// types; its tab is handed to the manager separately.
const std::vector<PageEntry>& Pages() {
    static const std::vector<PageEntry> pages = {
        {TabCustomization::Face,
         {CategoryTypeUI::SkinColor, CategoryTypeUI::Head, CategoryTypeUI::Maustaches,
          CategoryTypeUI::Beards}},
        {TabCustomization::Head,
         {CategoryTypeUI::HairStyle, CategoryTypeUI::Hats, CategoryTypeUI::Accessories}},
        {TabCustomization::Torso, {CategoryTypeUI::Tops}},
        {TabCustomization::Legs, {CategoryTypeUI::Bottoms}},
        {TabCustomization::Feet, {CategoryTypeUI::Shoes}},
        {TabCustomization::Sets, {CategoryTypeUI::Sets}},
        {TabCustomization::Sales, {}},
        {TabCustomization::Weapons, {CategoryTypeUI::WeaponsHook}},
    };
    return pages;
}

// One shared instance, made on first use, serves the cells and the strips. It is filled before it
// becomes const, so its holders can read the colours but not change them for one another. Fields
// not set here keep their defaults.
std::shared_ptr<const GameplayConst> Constants() {
    static const std::shared_ptr<const GameplayConst> constants = [] {
        auto made = std::make_shared<GameplayConst>();
        made->skinViewNewColor = kNewColor;
        made->skinViewSaleColor = kSaleColor;
        made->skinViewNormalColor = kNormalColor;
        return made;
    }();
    return constants;
}

// The size is added to the span of the anchors. With equal anchors it is the plain size; with
// stretched ones it is the difference from the parent, so {-20, ...} across a 600 wide panel gives
// 580. The position is that of the pivot relative to the anchors. Returning the rect lets callers
// go on to its object in one expression.
RectTransform& Place(SceneObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                     Vector2 at) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// With a zero size delta the child covers exactly the given fractions of its parent and follows it
// when it is resized. For example, 0.04 to 0.96 of a 100 by 112 cell gives 92 by about 103.
// Fractions outside 0 to 1 reach past the parent's edge.
SceneObject& Area(SceneObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    Place(object, min, max, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return object;
}

// Returns the image so that callers can also use it as a border, an icon or a toggle's graphic.
engine::ui::Image& Backdrop(SceneObject& object, const engine::Color& color) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

// One point serves as both anchors and as the pivot, so the offset runs from a corner of the
// parent to the same corner of the button: {1, 1} with {-20, -20} leaves 20 units to the top and
// right edges. The size is passed on to Place again because Place sets the size delta itself.
engine::ui::Button& ButtonAt(SceneObject& parent, const std::string& name, const std::string& key,
                             Vector2 anchor, Vector2 at, std::function<void()> onClick) {
    SceneObject& object = LabelledButton(parent, name, kButtonSize, key, std::move(onClick));
    Place(object, anchor, anchor, anchor, kButtonSize, at);
    return *object.GetComponent<engine::ui::Button>();
}

// One item cell: preview, price with currency, marks, badge and the four buttons.
void BuildSkinItem(SceneObject& root) {
    RectOf(root).SetSizeDelta(kCellSize);
    auto& cell = root.AddComponent<SkinItemUI>();
    cell._gameplayConst = Constants();
    // The border is the root's whole image. The face laid over it is 4% smaller on each side, so
    // the border shows as a rim 4 units wide at the sides and about 4.5 at the top and bottom.
    engine::ui::Image& border = Backdrop(root, kNormalColor);
    cell._border = engine::Ref<engine::ui::Image>(border);
    SceneObject& face = Area(root, "Face", {0.04f, 0.04f}, {0.96f, 0.96f});
    Backdrop(face, kCellColor);
    auto& click = face.AddComponent<engine::ui::Button>();
    cell.clickButton = engine::Ref<engine::ui::Button>(click);
    SceneObject& icon = Area(face, "Icon", {0.2f, 0.3f}, {0.8f, 0.9f});
    cell.icon = engine::Ref<engine::ui::Image>(Backdrop(icon, kInk));
    SceneObject& price = Area(face, "Price", {0.3f, 0.02f}, {0.98f, 0.28f});
    cell.priceText = engine::Ref<engine::ui::Text>(Label(price, "Text", "", 16, kInk));
    SceneObject& currency = Area(face, "Currency", {0.05f, 0.04f}, {0.28f, 0.26f});
    // The cell takes a list of currency icons; this one image is its single entry.
    cell.currencyIcons.emplace_back(Backdrop(currency, kInk));
    SceneObject& worn = Area(face, "Selected", {0.75f, 0.75f}, {0.97f, 0.97f});
    Backdrop(worn, kNewColor);
    cell.selectedPart = engine::Ref<SceneObject>(worn);
    SceneObject& lock = Area(face, "Blocked", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The veil covers the whole face, so it is kept out of pointer hits and only dims the cell.
    Backdrop(lock, {0.0f, 0.0f, 0.0f, 0.45f}).SetRaycastTarget(false);
    cell.blockedPart = engine::Ref<SceneObject>(lock);
    SceneObject& discount = Area(root, "Discount", {0.0f, 0.78f}, {0.4f, 1.0f});
    Backdrop(discount, kSaleColor);
    cell._discount = engine::Ref<SceneObject>(discount);
    cell._discountText = engine::Ref<engine::ui::Text>(Label(discount, "Text", "", 14, kInk));
    // These buttons are children of the root, not of the face, so they lie over the face and can
    // reach outside the cell.
    const auto smallButton = [&](const std::string& name, Vector2 min, Vector2 max) -> engine::ui::Button& {
        SceneObject& object = Area(root, name, min, max);
        Backdrop(object, kTabOnColor);
        return object.AddComponent<engine::ui::Button>();
    };
    engine::ui::Button& buy = smallButton("BuyButton", {0.1f, 0.3f}, {0.9f, 0.55f});
    // This caption is fixed by its key, so the cell gets no reference to it. The captions of the
    // two buttons below start empty and are handed to the cell as text fields.
    LocalizedLabel(buy.gameObject(), "Text", "Customization/SkinItemUI/Buy", 16, kInk);
    cell._buyButton = engine::Ref<engine::ui::Button>(buy);
    // The negative fractions hang this button and the next under the cell, side by side: 0.25 *
    // 112 = 28 units below its lower edge.
    engine::ui::Button& color = smallButton("ColorButton", {0.0f, -0.25f}, {0.5f, 0.0f});
    cell._colorButton = engine::Ref<engine::ui::Button>(color);
    cell._colorButtonText = engine::Ref<engine::ui::Text>(Label(color.gameObject(), "Text", "", 13, kInk));
    engine::ui::Button& takeOff = smallButton("TakeOnOffButton", {0.5f, -0.25f}, {1.0f, 0.0f});
    cell._takeOnOff = engine::Ref<engine::ui::Button>(takeOff);
    cell._takeOffButtonText =
        engine::Ref<engine::ui::Text>(Label(takeOff.gameObject(), "Text", "", 13, kInk));
}

// One strip: its title and line over a row of cells.
template <class Strip>
void BuildStrip(SceneObject& root) {
    // The strip type must have the fields _gameplayConst, cellTemplate, titleText, _line and
    // container. A new kind of strip can reuse this builder if it keeps those names.
    RectOf(root).SetSizeDelta(kStripSize);
    auto& strip = root.AddComponent<Strip>();
    strip._gameplayConst = Constants();
    // Only the template's name is stored; the row is empty when the builder returns.
    strip.cellTemplate = kCustomizationSkinItemTemplate;
    // The heading is stacked from the top edge down: the title takes 26 units, the line the next
    // 2, and after a gap of 4 the cells begin at 32.
    SceneObject& title = Place(engine::ui::CreateUiObject("Title", &RectOf(root)), {0.0f, 1.0f}, {1.0f, 1.0f},
                               {0.5f, 1.0f}, {0.0f, 26.0f}, {0.0f, 0.0f})
                             .gameObject();
    strip.titleText = engine::Ref<engine::ui::Text>(
        Label(title, "Text", "", 18, kNormalColor, engine::ui::TextAnchor::MiddleLeft));
    SceneObject& line = Place(engine::ui::CreateUiObject("Line", &RectOf(root)), {0.0f, 1.0f}, {1.0f, 1.0f},
                              {0.5f, 1.0f}, {0.0f, 2.0f}, {0.0f, -26.0f})
                            .gameObject();
    strip._line = engine::Ref<engine::ui::Image>(Backdrop(line, kNormalColor));
    // Stretched over the strip but 32 units shorter and moved down by 32, so its lower edge meets
    // the strip's. A strip of 150 leaves 118 for a row of cells 112 high.
    SceneObject& cells = Place(engine::ui::CreateUiObject("Items", &RectOf(root)), {0.0f, 0.0f}, {1.0f, 1.0f},
                               {0.5f, 1.0f}, {0.0f, -32.0f}, {0.0f, -32.0f})
                             .gameObject();
    auto& grid = cells.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize(kCellSize);
    grid.SetSpacing({8.0f, 8.0f});
    strip.container = engine::Ref<RectTransform>(RectOf(cells));
}

// A set's strip: the plain strip with its try-on and buy buttons right of the title.
void BuildSetStrip(SceneObject& root) {
    // The common builder returns nothing, so the strip component is fetched from the root
    // afterwards. The type asked for must be the one the builder was instantiated with.
    BuildStrip<CategorySkinSetUI>(root);
    auto& strip = *root.GetComponent<CategorySkinSetUI>();
    const Vector2 size{130.0f, 24.0f};
    // No click handler is given here; the strip receives the button itself. The buy button below
    // works the other way round: its handler is set here and the strip receives its object and
    // caption.
    SceneObject& tryOn = LabelledButton(root, "TryOnSetButton", size, "Customization/Set/TryOn", nullptr);
    // The buy button takes the last 130 units at the right, so an offset of -140 leaves 10 between
    // the two. Their height of 24 stays within the title's 26.
    Place(tryOn, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, size, {-140.0f, 0.0f});
    strip.tryOnSetButton = engine::Ref<engine::ui::Button>(*tryOn.GetComponent<engine::ui::Button>());
    // The handler captures a Ref and tests it before the call, so a click does nothing once the
    // Ref no longer points to a strip. The other button handlers here follow the same pattern.
    const engine::Ref<CategorySkinSetUI> self(strip);
    SceneObject& buy = LabelledButton(root, "BuySetButton", size, "", [self] {
        if (self) self->Button_BuySkinSet();
    });
    Place(buy, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, size, {0.0f, 0.0f});
    strip.buyButton = engine::Ref<SceneObject>(buy);
    // The caption was made inside LabelledButton, so it is found through the button's children.
    strip.butButtonText = engine::Ref<engine::ui::Text>(buy.GetComponentInChildren<engine::ui::Text>());
}

// One listed trial of the buy preview: the item's picture.
void BuildBuyPreviewItem(SceneObject& root) {
    // Same size as the grid cells of the preview window's list.
    RectOf(root).SetSizeDelta({64.0f, 64.0f});
    auto& item = root.AddComponent<SkinBuyPreviewItemUI>();
    item._image = engine::Ref<engine::ui::Image>(Backdrop(root, kInk));
}

// The left panel: the tabs along its top, over the pages, each a view that scrolls its strips.
void AddPages(CustomizationManager& manager, SceneObject& canvas) {
    SceneObject& panel = engine::ui::CreateUiObject("Pages", &RectOf(canvas));
    // Anchored to the left edge over the canvas's full height, with a fixed width.
    Place(panel, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {kPanelWidth, 0.0f}, {0.0f, 0.0f});
    Backdrop(panel, kPanelColor);
    SceneObject& tabs = engine::ui::CreateUiObject("Tabs", &RectOf(panel));
    Place(tabs, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, kTabHeight}, {0.0f, 0.0f});
    // The row sets the size of its tabs and shares out the whole width: eight tabs with seven gaps
    // of 2 get (600 - 14) / 8 = 73.25 units each. Another page makes each tab narrower.
    auto& row = tabs.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);
    row.SetSpacing(2.0f);
    // The tabs share this group, so switching one on switches the others off.
    auto& group = tabs.AddComponent<engine::ui::ToggleGroup>();
    auto& pages = tabs.AddComponent<CustomizationPageGroup>();
    manager.pagesGroup = engine::Ref<CustomizationPageGroup>(pages);
    int sibling = 0;
    for (const PageEntry& entry : Pages()) {
        // The name goes into the object names and into the key Customization/Tab/<name>, so
        // renaming an enumerator also changes the text that is looked up.
        const std::string name(engine::EnumName(entry.page));
        // The page: a view over the panel under the tabs whose content grows with its strips.
        SceneObject& view = engine::ui::CreateUiObject(name + "Page", &RectOf(panel));
        // The view is 54 units shorter than the panel and starts 49 below its top, which leaves 5
        // units under the 44 high tabs and 5 at the bottom.
        RectTransform& viewRect = Place(view, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                        {-20.0f, -kTabHeight - 10.0f}, {0.0f, -kTabHeight - 5.0f});
        // Fully transparent, but needed: the mask takes its shape from this image.
        Backdrop(view, {0.0f, 0.0f, 0.0f, 0.0f});
        view.AddComponent<engine::ui::Mask>().SetShowMaskGraphic(false);
        SceneObject& content = engine::ui::CreateUiObject("Content", &viewRect);
        // Pinned to the view's top with its pivot there, so the content grows downwards from a
        // height of 0 as strips are added.
        RectTransform& contentRect =
            Place(content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        auto& column = content.AddComponent<engine::ui::VerticalLayoutGroup>();
        // The column only positions the strips; each keeps the size its own builder gave it.
        column.SetChildControlWidth(false);
        column.SetChildControlHeight(false);
        column.SetChildForceExpandWidth(false);
        column.SetChildForceExpandHeight(false);
        // The gap has to hold the buttons hanging under the cells. A first-row cell starts at 32,
        // is 112 high and its buttons reach 28 further, to 172, which is 22 past the end of a 150
        // high strip.
        column.SetSpacing(34.0f);
        // Only the height follows the strips; the width stays tied to the view through the
        // anchors.
        content.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
            engine::ui::FitMode::PreferredSize);
        auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
        scroll.SetViewport(&viewRect);
        scroll.SetContent(&contentRect);
        scroll.SetHorizontal(false);
        // The tab: a toggle with its name and two badges.
        SceneObject& tabObject = engine::ui::CreateUiObject(name + "Tab", &RectOf(tabs));
        engine::ui::Image& tabImage = Backdrop(tabObject, kTabColor);
        auto& toggle = tabObject.AddComponent<engine::ui::Toggle>();
        // The tab's background is the graphic that reacts to the pointer, while the thin bar at
        // the bottom marks the tab that is on.
        toggle.SetTargetGraphic(&tabImage);
        SceneObject& on = Area(tabObject, "On", {0.0f, 0.0f}, {1.0f, 0.1f});
        toggle.SetGraphic(&Backdrop(on, kTabOnColor));
        toggle.SetGroup(&group);
        LocalizedLabel(tabObject, "Text", "Customization/Tab/" + name, 14, kInk);
        auto& tab = tabObject.AddComponent<CustomizationPageTabUI>();
        tab.toggle = engine::Ref<engine::ui::Toggle>(toggle);
        // The tab refers to the view, the part that is switched on and off as a whole. The
        // container data below refers to the content inside it, so strips placed there scroll and
        // are clipped.
        tab.rectTransform = engine::Ref<RectTransform>(viewRect);
        // Ids count up in loop order, so a tab's id equals its index in pages.pages and in
        // categoryContainers. Keep the three in step when a page is skipped or added.
        tab.id = sibling++;
        tab.tabCustomization = entry.page;
        SceneObject& badges = Area(tabObject, "Badges", {0.55f, 0.6f}, {1.0f, 1.0f});
        auto& listener = badges.AddComponent<IndicatorListener>();
        // Despite the field's name it takes the tab's page, not one of the category types.
        listener._categoryTypeUI = entry.page;
        // Each badge starts hidden, so a fresh tab shows none until its indicator is switched on.
        // The sale badge fills the left half of the area and the new-item badge the right, so both
        // can show at once.
        const auto badge = [&](const std::string& badgeName, Vector2 min, Vector2 max,
                               const engine::Color& color) {
            SceneObject& object = Area(badges, badgeName, min, max);
            Backdrop(object, color);
            auto& indicator = object.AddComponent<CustomizationIndicator>();
            indicator._text = engine::Ref<engine::ui::Text>(Label(object, "Text", "", 12, kInk));
            object.SetActive(false);
            return engine::Ref<CustomizationIndicator>(indicator);
        };
        listener._saleIndicator = badge("Sale", {0.0f, 0.0f}, {0.5f, 1.0f}, kSaleColor);
        listener._newItemIndicator = badge("New", {0.5f, 0.0f}, {1.0f, 1.0f}, kBadgeColor);
        pages.pages.emplace_back(tab);
        if (entry.page == TabCustomization::Sales)
            manager._salesTab = engine::Ref<CustomizationPageTabUI>(tab);
        ContainerData page;
        page.page = entry.page;
        page.CategoryType = entry.types;
        page.pageContainer = engine::Ref<RectTransform>(contentRect);
        page.indicator = engine::Ref<IndicatorListener>(listener);
        page.scrollRect = engine::Ref<engine::ui::ScrollRect>(scroll);
        // The entry is moved into the list; it must not be read after this line.
        manager.categoryContainers.push_back(std::move(page));
        // Every view is left off, the first page's too, so no page is open when the builder
        // returns.
        view.SetActive(false);
    }
}

// On the right: back and shop at the top, the name with rename and random buttons and the body
// toggles at the bottom, and a drag area over the character that turns it.
void AddControls(CustomizationManager& manager, SceneObject& canvas, engine::Transform& bodies) {
    const engine::Ref<CustomizationManager> self(manager);
    ButtonAt(canvas, "BackButton", "Common/Back", {1.0f, 1.0f}, {-20.0f, -20.0f}, [self] {
        if (self) self->Button_Back();
    });
    ButtonAt(canvas, "ShopButton", "Customization/Shop", {1.0f, 1.0f}, {-20.0f, -70.0f}, [self] {
        if (self) self->Button_OpenShop();
    });
    SceneObject& drag = engine::ui::CreateUiObject("Rotator", &RectOf(canvas));
    // The area begins where the panel ends and stops 180 units short of the right edge, clear of
    // the 150 wide back and shop buttons with their 20 unit margin. It leaves 130 units free at
    // the top and at the bottom.
    Place(drag, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {-kPanelWidth - 180.0f, -260.0f},
          {kPanelWidth, 0.0f});
    // The name box reaches up to 160 and so overlaps this area, which begins at 130. As first
    // sibling the area lies beneath the other controls and does not take their input.
    drag.transform().SetAsFirstSibling();
    // Invisible, but it gives the pointer something to hit; without a graphic the area would
    // receive no drags.
    Backdrop(drag, {0.0f, 0.0f, 0.0f, 0.0f});
    auto& rotator = drag.AddComponent<Customization_Player::Scripts::UI::Rotators::CustomizationRotator>();
    // The common parent of both body holders is turned, so the angle carries over when the other
    // body is shown.
    rotator._transform = engine::Ref<engine::Transform>(bodies);

    SceneObject& name = engine::ui::CreateUiObject("PlayerName", &RectOf(canvas));
    // The rows on the right are stacked from the bottom: the body toggles from 20 to 60, the two
    // name buttons from 70 to 110 and the name from 120 to 160.
    Place(name, {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {320.0f, 40.0f}, {-20.0f, 120.0f});
    Backdrop(name, kPanelColor);
    auto& naming = name.AddComponent<PlayerNameChangeUI>();
    naming.currentPlayerNameView = engine::Ref<engine::ui::Text>(Label(name, "Text", "", 20, kInk));
    // Without a UI manager the rename window stays unset, while the rest of the name controls are
    // still built.
    if (BaseUIManager* ui = BaseUIManager::Instance()) naming.PlayerRenameWindow = ui->TextInputWindow;
    manager.PlayerNameChangeUi = engine::Ref<PlayerNameChangeUI>(naming);
    const engine::Ref<PlayerNameChangeUI> namingRef(naming);
    ButtonAt(canvas, "RenameButton", "Customization/Rename", {1.0f, 0.0f}, {-190.0f, 70.0f}, [namingRef] {
        if (namingRef) namingRef->Button_OpenChangeWindow();
    });
    ButtonAt(canvas, "RandomNameButton", "Customization/RandomName", {1.0f, 0.0f}, {-20.0f, 70.0f},
             [namingRef] {
                 if (namingRef) namingRef->Button_GenerateName();
             });

    SceneObject& sexes = engine::ui::CreateUiObject("Sex", &RectOf(canvas));
    Place(sexes, {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {320.0f, 40.0f}, {-20.0f, 20.0f});
    auto& sexGroup = sexes.AddComponent<engine::ui::ToggleGroup>();
    // The fractions 0.49 and 0.51 split the 320 units into two toggles of about 157 with a gap of
    // about 6. Each changer holds its own toggle and the body type it stands for.
    const auto sexToggle = [&](const std::string& toggleName, const std::string& key, float from, float to,
                               ::SexPlayerType sex) {
        SceneObject& object = Area(sexes, toggleName, {from, 0.0f}, {to, 1.0f});
        engine::ui::Image& image = Backdrop(object, kTabColor);
        auto& toggle = object.AddComponent<engine::ui::Toggle>();
        toggle.SetTargetGraphic(&image);
        SceneObject& on = Area(object, "On", {0.0f, 0.0f}, {1.0f, 0.12f});
        toggle.SetGraphic(&Backdrop(on, kTabOnColor));
        toggle.SetGroup(&sexGroup);
        LocalizedLabel(object, "Text", key, 18, kInk);
        auto& changer = object.AddComponent<SexPlayerChangerUI>();
        changer.toggle = engine::Ref<engine::ui::Toggle>(toggle);
        changer.sexPlayer = sex;
        return engine::Ref<SexPlayerChangerUI>(changer);
    };
    manager.male = sexToggle("Male", "Customization/Male", 0.0f, 0.49f, ::SexPlayerType::Male);
    manager.female = sexToggle("Female", "Customization/Female", 0.51f, 1.0f, ::SexPlayerType::Female);
    // Needs the name component made above, so it has to come after it.
    AddSkinColorRow(manager, canvas, naming);
    // Centred over the free part of the canvas, not over all of it. Between the panel's edge at
    // 600 and a canvas width W the middle is W / 2 + 300, which is the centre anchor plus half the
    // panel width.
    manager.containerMessage = engine::Ref<RectTransform>(
        RectOf(Place(engine::ui::CreateUiObject("Messages", &RectOf(canvas)), {0.5f, 1.0f}, {0.5f, 1.0f},
                     {0.5f, 1.0f}, {500.0f, 200.0f}, {kPanelWidth * 0.5f, -20.0f})
                   .gameObject()));
}

// The purchase confirmation, the trials popup, the palette window and the doubloon offer.
void AddPopups(CustomizationManager& manager, SceneObject& canvas) {
    RectTransform& rect = RectOf(canvas);
    auto& buy = AddWindowObject<BuySkinWindow>(rect, "BuySkinWindow");
    Panel(buy, "Customization/BuySkin/Title");
    buy.priceDescription =
        engine::Ref<engine::ui::Text>(Label(RowArea(buy, "Description", 0), "Text", "", 20, kInk));
    const engine::Ref<BuySkinWindow> buyRef(buy);
    // The caption starts empty because it shows the price: the window gets the text below as
    // priceButtonText.
    engine::ui::Button& yes = TextButton(buy, "YesButton", 1, "", [buyRef] {
        if (buyRef) buyRef->Button_Yes();
    });
    buy.priceButtonText =
        engine::Ref<engine::ui::Text>(yes.gameObject().GetComponentInChildren<engine::ui::Text>());
    TextButton(buy, "NoButton", 2, "Popup/No", [buyRef] {
        if (buyRef) buyRef->Button_No();
    });
    // Both fields point to the same window, so single skins and sets share one dialog, and a
    // change to its state or layout affects both.
    manager.buySkinWindow = buyRef;
    manager.buySkinSetWindow = buyRef;

    auto& preview = AddWindowObject<BuyPreviewCustomizationWindow>(rect, "BuyPreviewCustomizationWindow");
    Panel(preview, "Customization/BuyPreview/Title");
    const engine::Ref<BuyPreviewCustomizationWindow> previewRef(preview);
    // The list spans two rows, 0 and 1, so the price follows at row 2 and the buttons from row 3.
    SceneObject& listed = RowArea(preview, "Items", 0, 2);
    auto& grid = listed.AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize({64.0f, 64.0f});
    grid.SetSpacing({6.0f, 6.0f});
    preview._container = engine::Ref<RectTransform>(RectOf(listed));
    preview.itemTemplate = kBuyPreviewItemTemplate;
    preview._priceText =
        engine::Ref<engine::ui::Text>(Label(RowArea(preview, "Price", 2), "Text", "", 22, kInk));
    engine::ui::Button& buyAll =
        TextButton(preview, "BuyAllButton", 3, "Customization/BuyPreview/BuyAll", [previewRef] {
            if (previewRef) previewRef->Button_BuyAll();
        });
    engine::ui::Button& resetAll =
        TextButton(preview, "ResetAllButton", 4, "Customization/BuyPreview/ResetAll", [previewRef] {
            if (previewRef) previewRef->Button_ResetAll();
        });
    TextButton(preview, "CloseButton", 5, "Common/Close", [previewRef] {
        if (previewRef) previewRef->Button_Close();
    });
    preview._buyAllButton = engine::Ref<engine::ui::Button>(buyAll);
    preview._resetAllButton = engine::Ref<engine::ui::Button>(resetAll);
    // Sits on the window's own object, next to the window it serves, and gets the captions of the
    // two main buttons as text fields.
    auto& previewPad = preview.gameObject().AddComponent<BuyPreviewCustomizationWindowGamepadSupport>();
    previewPad._window = previewRef;
    previewPad._acceptButtonText =
        engine::Ref<engine::ui::Text>(buyAll.gameObject().GetComponentInChildren<engine::ui::Text>());
    previewPad._resetButtonText =
        engine::Ref<engine::ui::Text>(resetAll.gameObject().GetComponentInChildren<engine::ui::Text>());
    manager.buyPreviewCustomizationWindow = previewRef;

    auto& doubloons = AddWindowObject<PvPDoubloonNotEnoughPopup>(rect, "PvPDoubloonNotEnoughPopup");
    Panel(doubloons, "PvP/UI/NotEnoughPvPDoubloon");
    doubloons.NeedDoubloonsText =
        engine::Ref<engine::ui::Text>(Label(RowArea(doubloons, "Description", 0), "Text", "", 20, kInk));
    const engine::Ref<PvPDoubloonNotEnoughPopup> doubloonsRef(doubloons);
    TextButton(doubloons, "CloseButton", 1, "Common/Close", [doubloonsRef] {
        if (doubloonsRef) doubloonsRef->Button_Close();
    });
    manager.PvPDoubloonNotEnoughPopup = doubloonsRef;
    // The shop window belongs to the shared UI manager and is only referred to here. Without that
    // manager the field stays unset.
    if (BaseUIManager* ui = BaseUIManager::Instance()) manager.shopWindow = ui->shopWindow;
}

// A camera place looking at a point of the stage.
engine::Ref<engine::Transform> Point(engine::Transform& parent, const std::string& name, const Vector3& at,
                                     const Vector3& aim) {
    // The position and the aim are given in the parent's space, but LookAt takes a world point, so
    // the aim is converted. Unconverted it would lie near the world's origin, about 400 units
    // below the stage. The position must be set first, since the direction is worked out from it.
    SceneObject& object = SceneObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    object.transform().LookAt(parent.TransformPoint(aim));
    return engine::Ref<engine::Transform>(object.transform());
}

// The weapons page's stage in place of the bodies: the hook, large, with a model per skin.
void AddWeaponStage(SceneObject& stage, SceneObject& bodies) {
    SceneObject& weapon = SceneObject::Create("Weapon", &stage.transform());
    weapon.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    // The scale also multiplies the hook's offset below: {-0.28, 0.12, -0.6} becomes {-0.7, 0.3,
    // -1.5}, measured from the weapon's place at height 1.5. Changing the scale therefore means
    // adjusting that offset too.
    weapon.transform().SetLocalScale(Vector3(2.5f));
    // On the stage, which is awake before the strips start, so the worn skin shows from the first.
    auto& preview = stage.AddComponent<WeaponChangePreviewModelListener>();
    // The hand's models hang ahead of the eye; this brings the hook's head to the stage's middle.
    engine::Transform& hook = SceneObject::Create("Hook", &weapon.transform()).transform();
    hook.SetLocalPosition({-0.28f, 0.12f, -0.6f});
    // A name without a look still yields an object, only an empty one, so the lists below stay
    // complete and nothing shows for that skin.
    const auto model = [&](const std::string& name) -> SceneObject& {
        SceneObject& object = SceneObject::Create(name, &hook);
        if (const looks::Look* look = looks::FindLook("Player/" + name)) looks::Dress(object, *look);
        return object;
    };
    // The default model is left active while the skins' models start hidden, so just the plain
    // hook shows until a skin is chosen.
    preview.hookCustomization.defaultHandObj = {engine::Ref<SceneObject>(model("HookModel"))};
    for (const HookSkinModel& skin : kHookSkinModels) {
        SceneObject& object = model(skin.modelName);
        object.SetActive(false);
        Torvane::CustomizationActivatorData data;
        // The item id ties the model to its skin; the models are told apart by it, not by their
        // order.
        data.customizationItem.id = skin.itemId;
        data.handsObj = {engine::Ref<SceneObject>(object)};
        preview.hookCustomization.handsCustomizations.push_back(std::move(data));
    }
    // The bodies are what the stage shows at first.
    weapon.SetActive(false);
    // Placed on the stage and not on either container, so hiding one of them does not switch off
    // the component that holds both.
    auto& switcher = stage.AddComponent<WorldModelsTabChangedListener>();
    switcher.humanContainer = engine::Ref<SceneObject>(bodies);
    switcher.weaponContainer = engine::Ref<SceneObject>(weapon);
}

// The stage: a light, the bodies on a turntable, and the camera with its places per screen shape
// (the body right of the panel, farther away on narrower screens).
void AddStage(SceneObject& root, CustomizationManager& manager) {
    SceneObject& stage = SceneObject::Create("Stage", &root.transform());
    stage.transform().SetPosition(kStagePosition);
    SceneObject& light = SceneObject::Create("StageLight", &stage.transform());
    // From above the camera's side onto the bodies' fronts.
    light.transform().SetLocalPosition(kStageLightFrom);
    // A directional light shines along its rotation alone; its position only serves to give LookAt
    // the direction.
    light.transform().LookAt(stage.transform().TransformPoint({0.0f, 1.0f, 0.0f}));
    auto& sun = light.AddComponent<engine::Light>();
    sun.SetType(engine::LightType::Directional);
    sun.SetColor({1.0f, 0.97f, 0.92f, 1.0f});
    SceneObject& bodies = SceneObject::Create("Bodies", &stage.transform());
    // No body is made here. Each entry records the address of a body and an empty holder for it
    // under the turntable.
    for (const auto& [sex, address] : {std::pair{::SexPlayerType::Male, kMaleBodyAddress},
                                       std::pair{::SexPlayerType::Female, kFemaleBodyAddress}}) {
        SceneObject& holder = SceneObject::Create(
            sex == ::SexPlayerType::Male ? "MaleContainer" : "FemaleContainer", &bodies.transform());
        SexPlayerData entry;
        entry.sexPlayerType = sex;
        entry.playerRef = address;
        entry.container = engine::Ref<engine::Transform>(holder.transform());
        manager.SexPlayer.push_back(std::move(entry));
    }
    // Comes after the bodies' container is made, because the component that switches between the
    // two stages refers to it.
    AddWeaponStage(stage, bodies);
    SceneObject& cameraObject = SceneObject::Create("StageCamera", &stage.transform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetDepth(5.0f);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kBackdrop);
    // The closest face view is 3.6 * 0.4 = 1.44 units from the body's axis, well beyond this
    // plane, so the head is not cut open.
    camera.SetNearClipPlane(0.05f);
    camera.SetFarClipPlane(kStageFarClip);
    auto& flights = root.AddComponent<CustomizationCameraController>();
    flights.cameraTransform = engine::Ref<engine::Transform>(cameraObject.transform());
    engine::Transform& points = SceneObject::Create("CameraPoints", &stage.transform()).transform();
    // The camera and its aim are shifted sideways by the same amount, so the view stays straight
    // while the body moves off centre. The face view scales distance and shift alike: 3.6 and 0.9
    // become 1.44 and 0.36, both a ratio of 0.25, so the body keeps its side of the screen when
    // the camera moves in.
    const auto config = [&](float aspect, float distance, float shift) {
        CameraCustomizationConfig made;
        made.aspect = aspect;
        // Only keeps the object names apart; 1.7777 gives Main1.777700.
        const std::string suffix = std::to_string(aspect);
        made.mainPointView = Point(points, "Main" + suffix, {shift, 1.0f, distance}, {shift, 0.95f, 0.0f});
        made.facePointView = Point(points, "Face" + suffix, {shift * 0.4f, 1.55f, distance * 0.4f},
                                   {shift * 0.4f, 1.5f, 0.0f});
        return made;
    };
    flights._configs = {config(1.7777f, 3.6f, 0.9f), config(1.6f, 3.9f, 0.85f), config(1.3333f, 4.6f, 0.8f)};
    // An aspect of 0 is no real screen's shape, so this entry cannot be mistaken for one of the
    // listed ones.
    flights._default = config(0.0f, 4.0f, 0.85f);
    // The camera starts at the default main place; otherwise it would begin at the stage's own
    // origin, among the bodies.
    cameraObject.transform().SetPosition(flights._default.mainPointView->position());
    cameraObject.transform().SetRotation(flights._default.mainPointView->rotation());
}

void BuildScreen(SceneObject& root) {
    // Switched off before the first component is added, so the components do not start on
    // half-filled fields. The builder leaves the root inactive; whoever creates the screen has to
    // activate it.
    root.SetActive(false);
    auto& manager = root.AddComponent<CustomizationManager>();
    manager.categoryTemplate = kCustomizationCategoryTemplate;
    manager.skinSetTemplate = kSkinSetCategoryTemplate;
    manager.weaponSkinTemplate = kWeaponSkinCategoryTemplate;
    AddStage(root, manager);
    root.AddComponent<CustomizationModelFixLighting>().ambientLightColor = kStageAmbient;
    SceneObject& canvas = engine::ui::CreateUiObject("CustomizationCanvas");
    // The canvas is created without a parent and attached afterwards; false keeps its local values
    // instead of recalculating them to hold its place in the world.
    canvas.transform().SetParent(&root.transform(), false);
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(1);
    AddInterfaceScaler(canvas);
    AddPages(manager, canvas);
    // The path repeats the object names given in AddStage, so the stage must be built first and a
    // rename there has to be carried over here.
    AddControls(manager, canvas, *root.transform().Find("Stage/Bodies"));
    AddPopups(manager, canvas);
    AddColorWindows(manager, canvas);
    auto& gamepad = root.AddComponent<CustomizationManagerGamepadSupport>();
    gamepad._customizationWindow = engine::Ref<CustomizationManager>(manager);
    // Both windows are read out of the manager's fields and dereferenced, so this must stay after
    // AddColorWindows. The gamepad support gets the two in this order.
    gamepad._colorPickerWindows.emplace_back(*manager.ColorPickerWindow);
    gamepad._colorPickerWindows.emplace_back(*manager.ColorPickerOnlyWindow);
}

}  // namespace

// Hands over the builders under their names without running them, so it has to be called before
// anything asks for one of these templates. The plain and the weapon strips share one builder and
// differ only in the component they carry.
void RegisterCustomizationScreen(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    templates.Register(kCustomizationScreenTemplate, BuildScreen);
    templates.Register(kCustomizationCategoryTemplate, BuildStrip<CategoryUI>);
    templates.Register(kSkinSetCategoryTemplate, BuildSetStrip);
    templates.Register(kWeaponSkinCategoryTemplate, BuildStrip<CategoryWeaponSkinUI>);
    templates.Register(kCustomizationSkinItemTemplate, BuildSkinItem);
    templates.Register(kBuyPreviewItemTemplate, BuildBuyPreviewItem);
    RegisterCustomizationColorTemplates(app);
}

}  // namespace content
