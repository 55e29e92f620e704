// The PvP screen's controls beyond the party and the search: chat, customization and rating, the
// members' menus and profile window, the readiness markers, the searching and blocking panels, the
// promo popup and the main canvas that the chat and the customization screen hide.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/pvp/PvPContent.hpp"
#include "content/pvp/PvPFontSize.hpp"
#include "content/pvp/WindowCall.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"
#include "game/pvp/popups/PvPReconnectPopup.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/pvp/views/PvPPlayerProfile.hpp"
#include "game/pvp/views/PvPProfileUI.hpp"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kAcceptedColor{0.3f, 0.85f, 0.35f, 1.0f};
constexpr Color kEmptyColor{0.5f, 0.5f, 0.5f, 0.6f};
constexpr Color kCancelledColor{0.9f, 0.25f, 0.2f, 1.0f};
constexpr Color kShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float kMarkerSize = 24.0f;
constexpr Vector2 kMenuButtonSize{140.0f, 44.0f};
constexpr float kInviteHalfWidth = 150.0f;  // half a row button's width
constexpr float kGap = 12.0f;

// RegisterPvPScreenControls registers the markers under these names and AddReadinessContainer
// hands the same names to the screen, so both sides must keep using the constants.
constexpr const char* kReadinessAccepted = "PvPReadinessAccepted";
constexpr const char* kReadinessCancelled = "PvPReadinessCancelled";
constexpr const char* kReadinessEmpty = "PvPReadinessEmpty";

// Anchors on the parent's corners with a zero size delta make the child as large as the parent and
// let it follow later size changes.
engine::SceneObject& Stretched(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &engine::ui::RectOf(parent));
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(Vector2(0.0f));
    return object;
}

engine::SceneObject& Shade(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = Stretched(parent, name);
    object.AddComponent<engine::ui::Image>().SetColor(kShadeColor);
    object.SetActive(false);
    return object;
}

// The lambda runs later, when a marker is made from the template, so it holds its own copy of the
// colour instead of the reference passed in.
void RegisterMarker(engine::TemplateRegistry& templates, const char* name, const Color& color) {
    templates.Register(name, [color](engine::SceneObject& root) {
        engine::ui::RectOf(root).SetSizeDelta({kMarkerSize, kMarkerSize});
        engine::ui::Image& image = root.AddComponent<engine::ui::Image>();
        image.SetSpriteName("stick_knob");
        image.SetColor(color);
    });
}

// A member's menu beside his menu button: his profile and, for the leader, the kick.
engine::SceneObject& MemberMenu(PvPManagerUI& screen, engine::ui::Button& opener, const char* name,
                                void (PvPManagerUI::*profile)(), void (PvPManagerUI::*kick)()) {
    // The menu is a child of its opener: it moves with the button and can't be seen while the
    // button is inactive.
    engine::SceneObject& menu = engine::ui::CreateUiObject(name, &engine::ui::RectOf(opener));
    engine::ui::RectTransform& rect = engine::ui::RectOf(menu);
    // The menu's top centre meets the button's bottom centre, so it hangs straight below, 140 wide
    // and 2 * 44 = 88 high for its two entries.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({kMenuButtonSize.x, 2.0f * kMenuButtonSize.y});
    float top = 0.0f;
    // The list compiles only while both tuples have the same type, so profile and kick must keep
    // one member pointer type. top goes from 0 to 44, which puts Profile above Kick; a third entry
    // would also need a taller menu.
    for (const auto& [label, key, handler] :
         {std::tuple{"Profile", "PvP/UI/Profile", profile}, std::tuple{"Kick", "PvP/UI/Kick", kick}}) {
        engine::SceneObject& button =
            LabelledButton(menu, label, kMenuButtonSize, key, Call(screen, handler));
        FromTopLeft(button, kMenuButtonSize, {0.0f, top});
        top += kMenuButtonSize.y;
    }
    // The menu has its own switch besides the button's, so showing the button later doesn't open
    // the menu.
    menu.SetActive(false);
    return menu;
}

// Each side's menu button stands right of that side's invite button.
void AddMemberMenus(PvPManagerUI& screen, int leftRow, int rightRow) {
    // Member pointers let one loop body build both sides: three are the click handlers, and button
    // and menu are the screen's fields that receive the results.
    struct Side {
        const char* name;
        const char* key;
        int row;
        void (PvPManagerUI::*toggle)();
        void (PvPManagerUI::*profile)();
        void (PvPManagerUI::*kick)();
        engine::Ref<engine::ui::Button> PvPManagerUI::*button;
        engine::Ref<engine::SceneObject> PvPManagerUI::*menu;
    };
    for (const Side& side :
         {Side{"LeftContextMenu", "PvP/UI/LeftMember", leftRow, &PvPManagerUI::Button_LeftContextMenu,
               &PvPManagerUI::Button_LeftContextMenu_Profile, &PvPManagerUI::Button_LeftContextMenu_Kick,
               &PvPManagerUI::LeftContextMenuButton, &PvPManagerUI::LeftContextMenu},
          Side{"RightContextMenu", "PvP/UI/RightMember", rightRow, &PvPManagerUI::Button_RightContextMenu,
               &PvPManagerUI::Button_RightContextMenu_Profile, &PvPManagerUI::Button_RightContextMenu_Kick,
               &PvPManagerUI::RightContextMenuButton, &PvPManagerUI::RightContextMenu}}) {
        engine::SceneObject& object = LabelledButton(screen.gameObject(), std::string(side.name) + "Button",
                                                     kMenuButtonSize, side.key, Call(screen, side.toggle));
        engine::ui::RectTransform& rect = engine::ui::RectOf(object);
        // From the top centre of the screen the button's left edge stands at 150 + 12 = 162, just
        // past the invite button. RowTop counts downwards, hence the minus.
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetAnchoredPosition({kInviteHalfWidth + kGap, -RowTop(side.row)});
        engine::ui::Button& button = *object.GetComponent<engine::ui::Button>();
        screen.*side.menu = MemberMenu(screen, button, side.name, side.profile, side.kick);
        screen.*side.button = button;
        object.SetActive(false);
    }
    // The buttons stand only on the right, but the width is taken around the centre: 2 * (150 + 12
    // + 140) = 604, and half of it, 302, just reaches their right edge. The height ends at the
    // right row's button, which takes that row to be the lower of the two.
    HoldContent(screen, 2.0f * (kInviteHalfWidth + kGap + kMenuButtonSize.x),
                RowTop(rightRow) + kMenuButtonSize.y);
}

void AddReadinessContainer(PvPManagerUI& screen) {
    // The status text's parent carries both the markers and the title, so StatusText must be set,
    // and have a parent, before this runs.
    engine::SceneObject& status = screen.StatusText->transform().parent()->gameObject();
    engine::SceneObject& container =
        engine::ui::CreateUiObject("ReadinessContainer", &engine::ui::RectOf(status));
    engine::ui::RectTransform& rect = engine::ui::RectOf(container);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Room for three markers: 3 * (24 + 8) = 96, while the markers and the gaps between them take
    // 3 * 24 + 2 * 8 = 88 and sit centred in it.
    rect.SetSizeDelta({3.0f * (kMarkerSize + 8.0f), kMarkerSize});
    engine::ui::HorizontalLayoutGroup& layout = container.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(8.0f);
    layout.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    container.SetActive(false);
    screen.ReadinessContainer = container.transform();
    screen.ReadinessAcceptedTemplate = kReadinessAccepted;
    screen.ReadinessCancelledTemplate = kReadinessCancelled;
    screen.ReadinessEmptyTemplate = kReadinessEmpty;
    engine::SceneObject& title = engine::ui::CreateUiObject("StatusTitle", &engine::ui::RectOf(status));
    engine::ui::RectTransform& titleRect = engine::ui::RectOf(title);
    // With its bottom edge on the status's top edge, the 28 high title stands just above the
    // status and stretches over its full width.
    titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 0.0f});
    titleRect.SetSizeDelta({0.0f, 28.0f});
    screen.StatusTitleText = LocalizedLabel(title, "Text", "", kPvPFontSize, kInk);
}

void AddSearchingPanel(PvPManagerUI& screen) {
    engine::SceneObject& panel = Shade(screen.gameObject(), "SearchingPanel");
    LocalizedLabel(panel, "Text", "PvP/Matchmaking/SearchForRivals", 30, kInk);
    // The cancel button built with the search controls moves into the panel, so it appears and
    // disappears with it. Without one the panel holds its text alone and
    // SearchingPanelCancelButton is left as it was.
    if (screen.CancelSearchButton) {
        engine::SceneObject& cancel = screen.CancelSearchButton->gameObject();
        cancel.transform().SetParent(&panel.transform(), false);
        engine::ui::RectTransform& rect = engine::ui::RectOf(cancel);
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 40.0f});
        screen.SearchingPanelCancelButton = screen.CancelSearchButton;
    }
    screen.SearchingPanel = panel;
}

void AddPlayerProfileWindow(PvPManagerUI& screen) {
    PvPPlayerProfile& window =
        AddWindowObject<PvPPlayerProfile>(engine::ui::RectOf(screen.gameObject()), "PvPPlayerProfile");
    Panel(window, "PvP/UI/Profile");
    // One area carries both the nameplate and the profile panel: its four corners hold the name,
    // level, kills and XP, and the panel refers to the plate on the same object.
    engine::SceneObject& area = RowArea(window, "PvPProfileUI", 0, 2);
    PvPPlayerNameplate& plate = area.AddComponent<PvPPlayerNameplate>();
    plate.NameText = LocalizedLabel(area, "Name", "", kPvPFontSize, kInk, engine::ui::TextAnchor::UpperLeft);
    plate.NameText->SetSupportRichText(false);  // another member's name
    plate.LevelText =
        LocalizedLabel(area, "Level", "", kPvPFontSize, kInk, engine::ui::TextAnchor::UpperRight);
    plate.XPText = LocalizedLabel(area, "XP", "", kPvPFontSize, kInk, engine::ui::TextAnchor::LowerRight);
    plate.DefaultLevelSprite = "pvp/level_icon_1";
    plate.LevelImage = PvPLevelIcon(area);
    PvPProfileUI& panel = area.AddComponent<PvPProfileUI>();
    panel.Nameplate = plate;
    panel.KillsText =
        LocalizedLabel(area, "Kills", "", kPvPFontSize, kInk, engine::ui::TextAnchor::LowerLeft);
    window.PvPProfileUI = panel;
    // The handler tests its Ref at the click, so a click that comes after the window is gone does
    // nothing.
    TextButton(window, "Close", 2, "PvP/UI/Close", [ref = engine::Ref<PvPPlayerProfile>(window)] {
        if (ref) ref->CloseWindow();
    });
    screen.PlayerProfile = window;
    screen.PlayerProfilePreviewSlot =
        engine::SceneObject::Create("PlayerProfilePreviewSlot", &window.transform())
            .AddComponent<PreviewCustomizationPlayer>();
}

void AddPromoPopup(PvPManagerUI& screen) {
    PvPPromoPopup& popup =
        AddWindowObject<PvPPromoPopup>(engine::ui::RectOf(screen.gameObject()), "PvPPromoPopup");
    Panel(popup, "PvP/UI/PromoTitle");
    LocalizedLabel(RowArea(popup, "Text", 0), "Label", "PvP/UI/PromoDesc", kPvPFontSize, kInk);
    TextButton(popup, "ToBatle", 1, "PvP/UI/PromoToBattle", Call(popup, &PvPPromoPopup::Button_ToBatle));
    screen.PromoPopup = popup;
}

// Everything built so far but the popups moves under the main canvas.
void AddMainCanvas(PvPManagerUI& screen, const std::vector<engine::SceneObject*>& keepOutside) {
    engine::SceneObject& root = screen.gameObject();
    // The children are gathered first and moved afterwards, because moving one during the scan
    // would shift the indices and skip its neighbour. The canvas is created after the scan, so it
    // can't land in its own list.
    std::vector<engine::SceneObject*> content;
    for (size_t i = 0; i < root.transform().childCount(); ++i) {
        engine::SceneObject* child = &root.transform().GetChild(i).gameObject();
        // A null entry in keepOutside matches no child, so a popup that wasn't built does no harm
        // there.
        if (std::find(keepOutside.begin(), keepOutside.end(), child) == keepOutside.end())
            content.push_back(child);
    }
    engine::SceneObject& canvas = Stretched(root, "MainCanvas");
    for (engine::SceneObject* child : content) child->transform().SetParent(&canvas.transform(), false);
    // As the first sibling the canvas comes before the windows left outside, and they stay in
    // front of what it holds.
    canvas.transform().SetAsFirstSibling();
    screen.MainCanvas = canvas;
}

}  // namespace

void RegisterPvPScreenControls(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    RegisterMarker(templates, kReadinessAccepted, kAcceptedColor);
    RegisterMarker(templates, kReadinessCancelled, kCancelledColor);
    RegisterMarker(templates, kReadinessEmpty, kEmptyColor);
}

// Expects the party and search controls to be in place: StatusText is needed, while the cancel
// button, the search button and the reconnect popup may be empty.
void AddPvPScreenControls(PvPManagerUI& screen, int inviteLeftRow, int inviteRightRow, int row) {
    ButtonBar(
        screen, RowTop(row),
        {{"TextChatButton", "PvP/UI/Chat", Call(screen, &PvPManagerUI::Button_TextChat)},
         {"CustomizationButton", "PvP/UI/Customization", Call(screen, &PvPManagerUI::Button_Customization)},
         {"RatingButton", "PvP/UI/Rating", Call(screen, &PvPManagerUI::Button_Rating)}});
    // Right after ButtonBar the rating button, last in the bar, is also the last button under the
    // screen. A button added before this line would be taken instead.
    screen.RatingButton = screen.gameObject().GetComponentsInChildren<engine::ui::Button>(true).back();
    AddMemberMenus(screen, inviteLeftRow, inviteRightRow);
    AddReadinessContainer(screen);
    AddSearchingPanel(screen);
    engine::SceneObject& blocking = Shade(screen.gameObject(), "BlockingPanel");
    screen.BlockingPanel = blocking;
    AddPlayerProfileWindow(screen);
    AddPromoPopup(screen);
    // This step comes last because it moves what exists at this moment: a control added to the
    // screen later would stay outside and not be hidden with the canvas.
    AddMainCanvas(screen, {&screen.PlayerProfile->gameObject(), &screen.PromoPopup->gameObject(),
                           screen.ReconnectPopup ? &screen.ReconnectPopup->gameObject() : nullptr});
    if (screen.SearchButton)
        screen._defaultSelectable = engine::Ref<engine::ui::Selectable>(*screen.SearchButton);
}

}  // namespace content
