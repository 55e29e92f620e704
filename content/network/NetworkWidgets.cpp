/*
 * Builds the common pieces of list windows: areas hung from a panel's top, scrolling columns,
 * clickable rows and plain labels. ScrollList combines two of the others, taking its viewport from
 * TopArea and the growing column inside it from ListContent, and the rectangle it returns is the
 * parent meant for rows. ListRow then gives a row the height that the column relies on, and Band
 * divides a row into side-by-side cells.
 */
#include "content/network/NetworkWidgets.hpp"

#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace content::network {
namespace {

using engine::ui::RectOf;
using engine::ui::RectTransform;

constexpr engine::Color kRowColor{0.1f, 0.2f, 0.3f, 0.8f};

}  // namespace

// Anchor and pivot share the top centre, so a negative y moves the area down. HoldContent is asked
// for the area's far edge, not just its height: top 90 with a size of 560 by 200 asks for 560 by
// 290.
engine::SceneObject& TopArea(WindowPopup& window, const std::string& name, float top,
                             const engine::Vector2& size) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window.gameObject()));
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, -top});
    HoldContent(window, size.x, top + size.y);
    return object;
}

RectTransform& ListContent(RectTransform& view, const std::string& name) {
    engine::SceneObject& list = engine::ui::CreateUiObject(name, &view);
    RectTransform& rect = RectOf(list);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
    // The column sets the rows' width but leaves their height alone, so each row must bring its
    // own height, as ListRow does. The fitter below then makes the list as tall as its rows need.
    auto& column = list.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    list.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(engine::ui::FitMode::PreferredSize);
    return rect;
}

RectTransform& ScrollList(WindowPopup& window, const std::string& name, int row, float height) {
    engine::SceneObject& view = TopArea(window, name, RowTop(row), {kListWidth, height});
    RectTransform& viewRect = RectOf(view);
    // The image gives the mask its shape and, as the mask graphic is shown, is also the list's dim
    // background.
    view.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    view.AddComponent<engine::ui::Mask>().SetShowMaskGraphic(true);
    RectTransform& rect = ListContent(viewRect, "Content");
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&rect);
    scroll.SetHorizontal(false);
    return rect;
}

engine::SceneObject& Band(engine::SceneObject& parent, const std::string& name, float from, float to) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectTransform& rect = RectOf(object);
    // The anchors are fractions of the parent's width and the size delta is zero, so the band
    // follows the parent when it is resized. In a 560 wide row, 0.25 to 0.75 gives a cell 280
    // wide.
    rect.SetAnchors({from, 0.0f}, {to, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

void ListRow(engine::SceneObject& root, float height) {
    RectOf(root).SetSizeDelta({kListWidth, height});
    // The image comes first because the button needs it as its target graphic. No click action is
    // set here; that is left to whoever builds the row.
    auto& background = root.AddComponent<engine::ui::Image>();
    background.SetColor(kRowColor);
    root.AddComponent<engine::ui::Button>().SetTargetGraphic(&background);
}

engine::ui::Text& PlainLabel(engine::SceneObject& parent, const std::string& name,
                             engine::ui::TextAnchor alignment) {
    engine::ui::Text& text = Label(parent, name, "", kRowFontSize, kRowTextColor, alignment);
    text.SetSupportRichText(false);
    return text;
}

}  // namespace content::network
