/*
 * Builds the windows for sharing a raft and for browsing shared ones, the button that opens
 * sharing from the HUD, and the templates for their repeated items. The layout uses regions given
 * as fractions of the parent, so the parts scale with their window. Windows hold template names
 * instead of finished items, so the registration function has to run before a list or carousel is
 * filled. Components are wired by assigning their fields, and the button callbacks hold a Ref that
 * is tested at each click.
 */
#include "content/scenes/ShareRaftWindows.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/guided/GuidedWindows.hpp"
#include "game/guided/share/ShareDovoButton.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;

// Each name is used twice, once to register a builder and once in the component that asks for
// items; sharing the constant keeps the two in step.
constexpr const char* kSlotTemplate = "ShareDovoScreenshotSlot";
constexpr const char* kEntryTemplate = "ShortDovoInfoEntry";
constexpr const char* kThumbnailTemplate = "ShareDovoThumbnail";
constexpr const char* kDotTemplate = "CarouselDot";
constexpr const char* kDotActive = "CarouselDot/Active";
constexpr const char* kDotDisabled = "CarouselDot/Disabled";
constexpr Vector2 kSlotSize{52.0f, 52.0f};
constexpr Vector2 kEntrySize{340.0f, 56.0f};
constexpr Vector2 kThumbnailSize{48.0f, 48.0f};
constexpr Vector2 kDotSize{14.0f, 14.0f};
constexpr Vector2 kBigPanel{760.0f, 640.0f};
constexpr Vector2 kHudButtonSize{160.0f, 36.0f};
constexpr float kHudButtonTop = 144.0f;  // under the world options button
constexpr int kTextSize = 18;
constexpr int kTitleSize = 24;
constexpr size_t kTitleLimit = 64;
constexpr size_t kDescriptionLimit = 512;
constexpr engine::Color kCellColor{0.05f, 0.12f, 0.2f, 0.8f};
constexpr engine::Color kFrameColor{1.0f, 0.83f, 0.35f, 0.9f};
constexpr engine::Color kDeleteColor{0.75f, 0.2f, 0.2f, 1.0f};

// Deduces the type from the argument; naming it, as in RefTo<PageBrowser>, stores a derived page
// as a Ref to its base.
template <class T>
engine::Ref<T> RefTo(T& value) {
    return engine::Ref<T>(value);
}

// A child covering the part of its parent between the anchors.
engine::SceneObject& Region(engine::SceneObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectOf(object).SetAnchors(min, max);
    // With a size delta of zero the object fills exactly the area between its anchors; {0, 0} to
    // {1, 1} covers the whole parent.
    RectOf(object).SetSizeDelta(Vector2(0.0f));
    return object;
}

// Returns the image so that a caller can use it as a button's target graphic or turn off its
// pointer hits.
engine::ui::Image& Fill(engine::SceneObject& object, const engine::Color& color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::Ref<engine::ui::Text> RegionText(engine::SceneObject& parent, const std::string& name, Vector2 min,
                                         Vector2 max, int size) {
    return RefTo(
        Label(Region(parent, name, min, max), "Text", "", size, kInk, engine::ui::TextAnchor::MiddleLeft));
}

// A list laid out in a row or a column under its region.
template <class Group>
engine::Transform& ListRegion(engine::SceneObject& parent, const std::string& name, Vector2 min,
                              Vector2 max) {
    engine::SceneObject& list = Region(parent, name, min, max);
    auto& layout = list.AddComponent<Group>();
    layout.SetSpacing(6.0f);
    // Control and expansion are both off, so items keep the size set by their template builder,
    // for example 340 by 56 for a list entry, and the group only places them 6 units apart.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return list.transform();
}

engine::SceneObject& RegionButton(engine::SceneObject& parent, const std::string& name,
                                  const std::string& key, Vector2 min, Vector2 max,
                                  std::function<void()> onClick) {
    // The size passed is zero because the anchors set next decide the size; the zero size delta
    // then keeps any margin from being added.
    engine::SceneObject& button = LabelledButton(parent, name, Vector2(0.0f), key, std::move(onClick));
    RectOf(button).SetAnchors(min, max);
    RectOf(button).SetSizeDelta(Vector2(0.0f));
    return button;
}

// A switch of a group, its frame shown while it is on.
engine::ui::Toggle& GroupToggle(engine::SceneObject& parent, const std::string& name, const std::string& key,
                                Vector2 min, Vector2 max, engine::ui::ToggleGroup& group) {
    engine::SceneObject& object = Region(parent, name, min, max);
    engine::ui::Image& back = Fill(object, kButtonColor);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    // The background is the graphic that reacts to the pointer, while the thin frame along the
    // bottom tenth is the one shown for the on state. The frame takes no pointer hits, so it does
    // not cover the switch.
    toggle.SetTargetGraphic(&back);
    engine::SceneObject& frame = Region(object, "Selected", Vector2(0.0f), Vector2(1.0f, 0.1f));
    engine::ui::Image& mark = Fill(frame, kFrameColor);
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    LocalizedLabel(object, "Label", key, kTextSize, kInk);
    // The group is joined last, when both graphics are already in place.
    toggle.SetGroup(&group);
    return toggle;
}

// Makes a plain sprite of one colour, 4 by 4 pixels, with its pivot in the centre. Used for the
// carousel dots, so no image file is needed for them.
std::shared_ptr<engine::Sprite> DotSprite(const engine::Color& color) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, color);
    return engine::Sprite::Create(texture, engine::Rect{0.0f, 0.0f, 4.0f, 4.0f}, Vector2(0.5f));
}

// One screenshot cell of the share window. The whole cell is the add button, and a smaller delete
// button lies over its upper right corner.
void BuildSlot(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(kSlotSize);
    engine::ui::Image& image = Fill(root, kCellColor);
    auto& slot = root.AddComponent<ShareDovoScreenshotEditUI>();
    slot._image = image;
    auto& add = root.AddComponent<engine::ui::Button>();
    add.SetTargetGraphic(&image);
    add.onClick().Subscribe([ref = RefTo(slot)] {
        if (ref) ref->Button_Add();
    });
    // Covers the last 35% in both directions, about 18 of the 52 units. It is a child with its own
    // button and graphic, so a press there is meant for Button_Delete and not for Button_Add.
    engine::SceneObject& remove = Region(root, "DeleteButton", {0.65f, 0.65f}, {1.0f, 1.0f});
    engine::ui::Image& cross = Fill(remove, kDeleteColor);
    auto& button = remove.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&cross);
    button.onClick().Subscribe([ref = RefTo(slot)] {
        if (ref) ref->Button_Delete();
    });
}

void BuildEntry(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(kEntrySize);
    engine::ui::Image& back = Fill(root, kCellColor);
    auto& entry = root.AddComponent<ShortDovoInfoUI>();
    auto& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&back);
    // The entry gets its button but no click handler here; what a click does is left to the
    // component.
    entry._button = button;
    engine::ui::Image& picture = Fill(Region(root, "Picture", {0.01f, 0.05f}, {0.24f, 0.95f}), kInk);
    picture.SetPreserveAspect(true);
    // Without pointer hits on the picture, a press over it goes to the background that belongs to
    // the entry's button.
    picture.SetRaycastTarget(false);
    entry._image = picture;
    // Title and like count share the row with the picture, which ends at 24% of the width; the
    // title runs from 27% to 75% and the count from 77% to the edge.
    entry._titleText = RegionText(root, "Title", {0.27f, 0.0f}, {0.75f, 1.0f}, kTextSize);
    entry._likeCountText = RegionText(root, "Likes", {0.77f, 0.0f}, {1.0f, 1.0f}, kTextSize);
}

void BuildThumbnail(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(kThumbnailSize);
    engine::ui::Image& image = Fill(root, kInk);
    image.SetPreserveAspect(true);
    auto& thumbnail = root.AddComponent<ShareDovoScreenshotUI>();
    thumbnail._image = image;
    auto& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    thumbnail._button = button;
    // A strip along the bottom 12% of the thumbnail marks the chosen one. It starts hidden, and
    // the component holds it to switch it on.
    engine::SceneObject& selection = Region(root, "Selection", Vector2(0.0f), Vector2(1.0f, 0.12f));
    Fill(selection, kFrameColor).SetRaycastTarget(false);
    selection.SetActive(false);
    thumbnail._selection = selection;
}

void BuildDot(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta(kDotSize);
    auto& dot = root.AddComponent<PagePaginatorCarousel>();
    dot._image = root.AddComponent<engine::ui::Image>();
    // The two states are sprite names, so the sprites must be registered under exactly these
    // names, as RegisterShareRaftTemplates does.
    dot._activeSprite = kDotActive;
    dot._disabledSprite = kDotDisabled;
}

// A raft's detail view over the region: texts, counts, the large picture and the thumbnails.
FullDovoInfoUI& AddFullInfo(engine::SceneObject& region) {
    // Stacks the parts from the top by height: title down to 0.90, author to 0.82, both counts to
    // 0.74, the picture from 0.73 to 0.32, thumbnails from 0.31 to 0.18 and the description below
    // 0.17. The ranges do not overlap, so enlarging one means shrinking a neighbour. The
    // information window and the day page both use this view.
    auto& info = region.AddComponent<FullDovoInfoUI>();
    info._titleText = RegionText(region, "Title", {0.0f, 0.9f}, {1.0f, 1.0f}, kTitleSize);
    info._authorText = RegionText(region, "Author", {0.0f, 0.82f}, {1.0f, 0.9f}, kTextSize);
    info._likeCountText = RegionText(region, "Likes", {0.0f, 0.74f}, {0.5f, 0.82f}, kTextSize);
    info._viewCountText = RegionText(region, "Views", {0.5f, 0.74f}, {1.0f, 0.82f}, kTextSize);
    engine::ui::Image& picture = Fill(Region(region, "Picture", {0.0f, 0.32f}, {1.0f, 0.73f}), kInk);
    picture.SetPreserveAspect(true);
    info.currentScreenshotImage = picture;
    info._screenShotContainer =
        ListRegion<engine::ui::HorizontalLayoutGroup>(region, "Thumbnails", {0.0f, 0.18f}, {1.0f, 0.31f});
    info._shareDovoScreenshotUITemplate = kThumbnailTemplate;
    // Starts at the upper left, unlike the texts above, which are centred vertically, because a
    // description may run over several lines.
    engine::ui::Text& description = Label(Region(region, "Description", {0.0f, 0.0f}, {1.0f, 0.17f}), "Text",
                                          "", kTextSize, kInk, engine::ui::TextAnchor::UpperLeft);
    info._descriptionText = description;
    return info;
}

engine::Ref<ShareDovoWindow> AddShareWindow(engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ShareDovoWindow>(canvas, "ShareDovoWindow");
    Panel(window, "ShareDovo/Title");
    engine::ui::InputField& title = TextEntry(window, "TitleInput", 0, "ShareDovo/TitleHint");
    // Limits the input itself to 64 characters for the title and, below, 512 for the description;
    // the cast is needed because the limits are size_t and the field takes an int.
    title.SetCharacterLimit(static_cast<int>(kTitleLimit));
    window._titleDovoText = title;
    engine::ui::InputField& description =
        TextEntry(window, "DescriptionInput", 1, "ShareDovo/DescriptionHint");
    description.SetCharacterLimit(static_cast<int>(kDescriptionLimit));
    window._descriptionDovoText = description;
    engine::SceneObject& slots = RowArea(window, "Screenshots", 2);
    // The same switches as in ListRegion, set by hand because this row comes from RowArea and uses
    // a spacing of 10. Cells of 52 units therefore repeat every 62.
    auto& row = slots.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(10.0f);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    window._screenshotContainer = slots.transform();
    // The row is built empty; the window gets the container and the template name to fill it with
    // cells.
    window._screenshotUITemplate = kSlotTemplate;
    const engine::Ref<ShareDovoWindow> ref(window);
    TextButton(window, "ShareButton", 3, "ShareDovo/Share", [ref] {
        if (ref) ref->Button_ShareDovo();
    });
    TextButton(window, "CloseButton", 4, "Common/Close", [ref] {
        if (ref) ref->Button_Close();
    });
    return ref;
}

engine::Ref<PopupWindow> AddSuccessPopup(engine::ui::RectTransform& canvas) {
    auto& popup = AddWindowObject<PopupWindow>(canvas, "ShareDovoSuccess");
    Panel(popup, "ShareDovo/Success");
    const engine::Ref<PopupWindow> ref(popup);
    TextButton(popup, "OkButton", 0, "Common/Ok", [ref] {
        // The single button reports as yes, so the popup ends through the same handler as an
        // accepted question.
        if (ref) ref->Button_Yes();
    });
    return ref;
}

engine::Ref<ShareDovoInfoWindow> AddInfoWindow(engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ShareDovoInfoWindow>(canvas, "ShareDovoInfoWindow");
    Panel(window, "ShareDovo/Info");
    RectOf(window).SetSizeDelta(kBigPanel);
    // The view occupies 0.14 to 0.84 of the height, 448 of the 640 units, and so stays clear of
    // the buttons, which end at 0.11.
    window._fullDovoInfoUI =
        AddFullInfo(Region(window.gameObject(), "FullInfo", {0.05f, 0.14f}, {0.95f, 0.84f}));
    const engine::Ref<ShareDovoInfoWindow> ref(window);
    // Binds a method without arguments to the window. The returned callback keeps its own copy of
    // the Ref and the member pointer, since it is called long after this function has returned.
    const auto handler = [ref](void (ShareDovoInfoWindow::*button)()) {
        return [ref, button] {
            if (ref) (ref.get()->*button)();
        };
    };
    // Three buttons of 28% width with gaps of 3%, from 0.05 to 0.95 of the window.
    RegionButton(window.gameObject(), "LikeButton", "ShareDovo/Like", {0.05f, 0.02f}, {0.33f, 0.11f},
                 handler(&ShareDovoInfoWindow::Button_LikeThis));
    RegionButton(window.gameObject(), "GoDovoButton", "ShareDovo/GoDovo", {0.36f, 0.02f}, {0.64f, 0.11f},
                 handler(&ShareDovoInfoWindow::Button_GoDovo));
    RegionButton(window.gameObject(), "CloseButton", "Common/Close", {0.67f, 0.02f}, {0.95f, 0.11f},
                 handler(&ShareDovoInfoWindow::Button_Close));
    return ref;
}

// The period switches over a list page.
void AddFilters(engine::SceneObject& page, RaftListPage& list) {
    engine::SceneObject& strip = Region(page, "Filters", {0.0f, 0.87f}, {1.0f, 1.0f});
    auto& group = strip.AddComponent<engine::ui::ToggleGroup>();
    // Lets the active period be switched off again, so the list can be without a chosen filter.
    group.SetAllowSwitchOff(true);
    const DovoFilter filters[] = {DovoFilter::Week, DovoFilter::Month, DovoFilter::AllTime};
    float from = 0.0f;
    for (const DovoFilter filter : filters) {
        // The enumerator's name becomes part of the object name and of the text key, for example
        // WeekFilter and ShareDovo/Filter/Week. Renaming an enumerator therefore needs new text
        // keys as well.
        const std::string name = engine::EnumName(filter);
        engine::ui::Toggle& toggle = GroupToggle(strip, name + "Filter", "ShareDovo/Filter/" + name,
                                                 {from, 0.0f}, {from + 0.32f, 1.0f}, group);
        auto& tab = toggle.gameObject().AddComponent<FilterPageTab>();
        tab._toggle = toggle;
        tab._pageBrowser = list;
        tab._filter = filter;
        // Relies on GroupToggle having created a child named Selected; the result is used without
        // a test.
        tab.selectedObjects.emplace_back(toggle.gameObject().transform().Find("Selected")->gameObject());
        // Subscribed after the tab's fields are set, so the handler never meets a half-filled tab.
        toggle.onValueChanged().Subscribe([ref = RefTo(tab)](bool on) {
            if (ref) ref->OnChangeToggle(on);
        });
        // A step of 0.34 with switches of 0.32 leaves gaps of 0.02 and ends the third switch at
        // 1.0; a fourth would run past the edge.
        from += 0.34f;
    }
}

// P has to be a RaftListPage, as AddFilters takes the list by that type. The list ends at 0.85 of
// the height and the filters start at 0.87.
template <class P>
P& AddListPage(engine::SceneObject& pages, const std::string& name) {
    engine::SceneObject& page = Region(pages, name, Vector2(0.0f), Vector2(1.0f));
    P& list = page.AddComponent<P>();
    list.container = ListRegion<engine::ui::VerticalLayoutGroup>(page, "List", Vector2(0.0f), {1.0f, 0.85f});
    list.shortDovoInfoUITemplate = kEntryTemplate;
    AddFilters(page, list);
    // Pages are handed over hidden, so none is visible until something outside this builder
    // activates it.
    page.SetActive(false);
    return list;
}

DovoDayPage& AddDayPage(engine::SceneObject& pages) {
    engine::SceneObject& page = Region(pages, "DayPage", Vector2(0.0f), Vector2(1.0f));
    auto& day = page.AddComponent<DovoDayPage>();
    engine::SceneObject& block = Region(page, "Carousel", {0.0f, 0.74f}, {1.0f, 1.0f});
    auto& carousel = block.AddComponent<DayDovoBlock>();
    // The carousel shows its entry in the upper 80% of the block and the dots below it, in the
    // middle fifth of the width.
    carousel._containerPage = Region(block, "Page", {0.0f, 0.2f}, {1.0f, 1.0f}).transform();
    carousel._shortDovoInfoUITemplate = kEntryTemplate;
    carousel._containerPaginator =
        ListRegion<engine::ui::HorizontalLayoutGroup>(block, "Paginator", {0.4f, 0.0f}, {0.6f, 0.18f});
    carousel._pagePaginatorCarouselTemplate = kDotTemplate;
    day.carousel = carousel;
    // The lower 72% is split in two, details on the left up to 0.48 and the list on the right from
    // 0.52.
    day.fullDovoInfoUI = AddFullInfo(Region(page, "Detail", {0.0f, 0.0f}, {0.48f, 0.72f}));
    day.container = ListRegion<engine::ui::VerticalLayoutGroup>(page, "List", {0.52f, 0.0f}, {1.0f, 0.72f});
    day.shortDovoInfoUITemplate = kEntryTemplate;
    page.SetActive(false);
    return day;
}

engine::Ref<ShareDovoBrowserWindow> AddBrowserWindow(engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ShareDovoBrowserWindow>(canvas, "ShareDovoBrowserWindow");
    Panel(window, "ShareDovoBrowser/Title");
    RectOf(window).SetSizeDelta(kBigPanel);
    engine::SceneObject& pages = Region(window.gameObject(), "Pages", {0.04f, 0.13f}, {0.96f, 0.76f});
    // The order of these three insertions decides the tabs' order and their ids: day 0, best 1,
    // new 2. The pages have to be in the list before the loop below makes a tab for each.
    window._pages.push_back({RefTo<PageBrowser>(AddDayPage(pages)), BrowserTabType::DayDovo});
    window._pages.push_back(
        {RefTo<PageBrowser>(AddListPage<BestRaftsPage>(pages, "BestPage")), BrowserTabType::BestDovo});
    window._pages.push_back(
        {RefTo<PageBrowser>(AddListPage<NewRaftsPage>(pages, "NewPage")), BrowserTabType::NewDovo});
    engine::SceneObject& tabs = Region(window.gameObject(), "Tabs", {0.04f, 0.78f}, {0.96f, 0.85f});
    auto& group = tabs.AddComponent<engine::ui::ToggleGroup>();
    float from = 0.0f;
    int32_t id = 0;
    for (const ShareDovoBrowserWindow::BrowserPageData& data : window._pages) {
        const std::string name = engine::EnumName(data.tabType);
        engine::ui::Toggle& toggle = GroupToggle(tabs, name + "Tab", "ShareDovoBrowser/Tab/" + name,
                                                 {from, 0.0f}, {from + 0.32f, 1.0f}, group);
        // Marks the day tab without sending a change event. The tab's handler is not even attached
        // yet, and the page itself stays inactive.
        if (data.tabType == BrowserTabType::DayDovo) toggle.SetIsOnWithoutNotify(true);
        auto& tab = toggle.gameObject().AddComponent<BrowserTab>();
        tab.toggle = toggle;
        tab.rectTransform = data.page->gameObject();
        tab.id = id++;
        tab.browserTabType = data.tabType;
        // The new state is ignored, so the handler runs for the tab being switched off as well as
        // for the one switched on.
        toggle.onValueChanged().Subscribe([ref = RefTo(tab)](bool) {
            if (ref) ref->SetPageSibling();
        });
        from += 0.34f;
    }
    const engine::Ref<ShareDovoBrowserWindow> ref(window);
    RegionButton(window.gameObject(), "CloseButton", "Common/Close", {0.35f, 0.02f}, {0.65f, 0.1f}, [ref] {
        if (ref) ref->Button_Close();
    });
    return ref;
}

void AddHudShareButton(engine::SceneObject& root, engine::SceneObject& hud) {
    // The component sits on the root and not on the button, so hiding the button does not
    // deactivate the component that controls it.
    auto& opener = root.AddComponent<ShareDovoButton>();
    engine::SceneObject& button =
        LabelledButton(hud, "ShareDovoButton", kHudButtonSize, "Hud/Button/ShareRaft", [ref = RefTo(opener)] {
            if (ref) ref->Button_ShareDovo();
        });
    engine::ui::RectTransform& rect = RectOf(button);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    // Measured from the upper right corner: 16 units in from the right and 144 down, so the button
    // of height 36 ends at 180.
    rect.SetAnchoredPosition({-16.0f, -kHudButtonTop});
    // Starts hidden; the component receives the button below and can show it through that field.
    button.SetActive(false);
    opener._button = button;
}

}  // namespace

// Has to run before the windows create items, because they refer to these templates and dot
// sprites by name only. Each dot sprite is created once here and shared by the dots that name it.
void RegisterShareRaftTemplates(engine::App& app) {
    app.templates().Register(kSlotTemplate, BuildSlot);
    app.templates().Register(kEntryTemplate, BuildEntry);
    app.templates().Register(kThumbnailTemplate, BuildThumbnail);
    app.templates().Register(kDotTemplate, BuildDot);
    engine::NamedImages::RegisterSprite(kDotActive, DotSprite(kFrameColor));
    engine::NamedImages::RegisterSprite(kDotDisabled, DotSprite(kCellColor));
}

void AddShareRaftWindows(BaseUIManager& ui, engine::SceneObject& root, engine::SceneObject& hud,
                         engine::ui::RectTransform& canvas) {
    // The HUD button belongs to the root and the HUD, while the windows go on the canvas and are
    // stored in the manager.
    AddHudShareButton(root, hud);
    ui.ShareDovoWindow = AddShareWindow(canvas);
    ui.ShareDovoSuccess = AddSuccessPopup(canvas);
    ui.ShareDovoBrowserWindow = AddBrowserWindow(canvas);
    ui.ShareDovoInfoWindow = AddInfoWindow(canvas);
}

}  // namespace content
