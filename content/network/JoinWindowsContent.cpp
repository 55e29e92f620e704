// The server list, the join-by-id window, the offline, not-found and delete windows and the join
// popups.
#include <string>

#include "content/network/NetworkContent.hpp"
#include "content/network/NetworkWidgets.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/network/joining/ServerListener.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::ui::RectOf;
using namespace content::network;

// Builds the windows for finding and joining a game, along with the room row and two status texts
// they use. Most windows come from two helpers, one for a title with two buttons and one that adds
// a text, while those with other parts are put together by hand. Buttons get their handler through
// Bar, or an empty one when the window receives the button itself. Each finished window is stored
// as a Ref in BaseUIManager, which is how other code reaches it.
constexpr const char* kRoomRow = "ServerListRoomRow";
constexpr const char* kConnectingText = "ServerListConnectingText";
constexpr const char* kConnectionErrorText = "ServerListConnectionErrorText";
constexpr float kRowHeight = 56.0f;
constexpr float kListHeight = 200.0f;
constexpr engine::Color kFrameColor{1.0f, 0.83f, 0.35f, 0.35f};

// Wraps the window in a Ref of its concrete type, so a call site passes just the window and a
// member function. The handler may come from a base class, as WindowPopup::Button_Close does for
// several popups.
template <class W, class Handler>
BarButton Bar(W& window, const char* name, const char* key, Handler handler) {
    return HandlerBarButton(engine::Ref<W>(window), name, key, handler);
}

void BuildRoomRow(engine::SceneObject& root) {
    ListRow(root, kRowHeight);
    auto& row = root.AddComponent<RoomInfoUI>();
    // ListRow must come first, because the button read here is expected on the row it has set up.
    row.clickButton = root.GetComponent<engine::ui::Button>();
    engine::SceneObject& status = Band(root, "Status", 0.01f, 0.05f);
    RectOf(status).SetAnchors({0.01f, 0.3f}, {0.05f, 0.7f});
    row.statusImage = status.AddComponent<engine::ui::Image>();
    row.idText = PlainLabel(Band(root, "GameId", 0.07f, 0.45f), "Text");
    row.infoText = PlainLabel(Band(root, "GameMode", 0.47f, 0.75f), "Text");
    row.playerCountText = PlainLabel(Band(root, "Players", 0.77f, 0.99f), "Text");
    engine::SceneObject& frame = Band(root, "Selection", 0.0f, 1.0f);
    frame.AddComponent<engine::ui::Image>().SetColor(kFrameColor);
    // The selection frame covers the whole row and starts hidden. Its colour has an alpha of 0.35,
    // so the room's texts stay readable under it when it is shown.
    frame.SetActive(false);
    row.selectionFrame = frame;
}

// The key is kept as a pointer and used each time the template is built, so it must stay valid
// that long. Unlike the friends version, this one has no branch for a null key.
void RegisterRowText(engine::App& app, const char* name, const char* key) {
    app.templates().Register(name, [key](engine::SceneObject& root) {
        RectOf(root).SetSizeDelta({kListWidth, kRowHeight});
        LocalizedLabel(root, "Text", key, kRowFontSize, kRowTextColor);
    });
}

void AddServerList(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<ServerListWindow>(canvas, "ServerListWindow");
    Panel(window, "ConnectListServerWindow/Title");
    engine::SceneObject& region = TopArea(window, "RegionDropdown", RowTop(0), {kListWidth, 48.0f});
    region.AddComponent<engine::ui::Image>().SetColor({0.16f, 0.42f, 0.58f, 1.0f});
    auto& dropdown = region.AddComponent<engine::ui::Dropdown>();
    // The caption starts empty and is handed to the dropdown, which needs a text to show the
    // current choice in.
    dropdown.SetCaptionText(&Label(region, "Caption", "", kRowFontSize, kRowTextColor));
    window.regionDropdown = dropdown;
    // At 56 a row, the height of 200 shows about three and a half rooms before spacing, and the
    // rest are reached by scrolling.
    window.roomContainer = ScrollList(window, "Rooms", 1, kListHeight);
    window.roomTemplate = kRoomRow;
    window.connectInProgressTemplate = kConnectingText;
    window.connectionErrorTemplate = kConnectionErrorText;
    // Connect and Delete are made with empty handlers, and the window is given the buttons
    // instead. EnterNewId has its handler bound here and is handed over as well.
    const auto buttons = ButtonBar(window, RowTop(4),
                                   {{"ConnectButton", "ConnectListServerWindow/Button/Connect", {}},
                                    {"DeleteButton", "ConnectListServerWindow/Button/Delete", {}},
                                    Bar(window, "EnterNewIdButton", "ConnectListServerWindow/Button/EnterId",
                                        &ServerListWindow::Button_EnterNewID)});
    // These indexes mirror the order of the list above; inserting a button there shifts them, and
    // the window would then hold the wrong ones without any compile error.
    window.connectButton = *buttons[0];
    window.deleteButton = *buttons[1];
    window.enterNewIdButton = *buttons[2];
    ButtonBar(window, RowTop(5),
              {Bar(window, "FriendsButton", "ConnectListServerWindow/Button/Friends",
                   &ServerListWindow::Button_Friends),
               Bar(window, "CloseButton", "Common/Close", &ServerListWindow::Button_Close)});
    // The listener shares the window's object, so the two live and die together, and it points
    // back at the list through a Ref.
    window.gameObject().AddComponent<ServerListener>().serverList = engine::Ref<ServerListWindow>(window);
    ui.ServerList = engine::Ref<ServerListWindow>(window);
}

void AddConnectGameWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<z_ConnectGameWindow>(canvas, "ConnectGameWindow");
    Panel(window, "ConnectGameWindow/Title");
    window.idInput = TextEntry(window, "IdInput", 0, "ConnectGameWindow/EnterId");
    engine::SceneObject& status = TopArea(window, "Status", RowTop(1), {kListWidth, 100.0f});
    window.statusText = Label(status, "Text", "", kRowFontSize, kRowTextColor);
    // The bar starts 112 below the top of row 1: the status area's height of 100 plus a gap of 12.
    // If the status area grows, this offset has to grow with it.
    const auto buttons = ButtonBar(
        window, RowTop(1) + 112.0f,
        {Bar(window, "PasteButton", "ConnectGameWindow/Button/Paste", &z_ConnectGameWindow::Button_Paste),
         Bar(window, "ConnectButton", "ConnectGameWindow/Button/Connect",
             &z_ConnectGameWindow::Button_Connect),
         Bar(window, "CloseButton", "Common/Close", &z_ConnectGameWindow::Button_Close)});
    // Index 1, because Paste comes first in the bar. Connect is the only button the window keeps a
    // reference to.
    window.connectButton = *buttons[1];
    ui.ConnectGameWindow = engine::Ref<z_ConnectGameWindow>(window);
}

// Builds a window with nothing but a title and two buttons. The handlers have separate type
// parameters because they may belong to different classes: SendConnectionRequestPopup passes one
// of its own and one from WindowPopup. The button references are not returned, so a window that
// must reach its buttons later cannot use this helper.
template <class W, class First, class Second>
engine::Ref<W> AddTwoButtonWindow(engine::ui::RectTransform& canvas, const char* name, const char* titleKey,
                                  const char* firstKey, First first, const char* secondKey, Second second) {
    auto& window = AddWindowObject<W>(canvas, name);
    Panel(window, titleKey);
    ButtonBar(window, RowTop(0),
              {Bar(window, "FirstButton", firstKey, first), Bar(window, "SecondButton", secondKey, second)});
    return engine::Ref<W>(window);
}

// A popup with a text the popup fills, over its two buttons.
template <class W, class First, class Second>
engine::Ref<W> AddTextPopup(engine::ui::RectTransform& canvas, const char* name, const char* titleKey,
                            engine::Ref<engine::ui::Text> W::*text, const char* firstKey, First first,
                            const char* secondKey, Second second) {
    auto& window = AddWindowObject<W>(canvas, name);
    Panel(window, titleKey);
    engine::SceneObject& area = TopArea(window, "Description", RowTop(0), {kListWidth, 80.0f});
    // The caller chooses which field receives the label by passing a pointer to member, so this
    // works for any W that has a Ref to a Text. The label stays empty until the popup fills it.
    window.*text = Label(area, "Text", "", kRowFontSize, kRowTextColor);
    // The offset of 92 is the description's height of 80 plus a gap of 12.
    ButtonBar(window, RowTop(0) + 92.0f,
              {Bar(window, "FirstButton", firstKey, first), Bar(window, "SecondButton", secondKey, second)});
    return engine::Ref<W>(window);
}

void AddStatusWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.GameIsOfflineWindow = AddTwoButtonWindow<z_GameIsOfflineWindow>(
        canvas, "GameIsOfflineWindow", "Popup/GameIsOffline/Title", "Popup/Button/TryAgain",
        &z_GameIsOfflineWindow::Button_TryAgain, "Common/Close", &z_GameIsOfflineWindow::Button_Close);
    ui.GameNotFoundWindow = AddTwoButtonWindow<z_GameNotFoundWindow>(
        canvas, "GameNotFoundWindow", "Popup/GameNotFound/Title", "Popup/Button/CheckId",
        &z_GameNotFoundWindow::Button_CheckID, "Common/Close", &z_GameNotFoundWindow::Button_Close);
    // Yes and No are bound to the handlers of PopupWindow, so ConfirmDeleteRoomWindow must stay
    // derived from it for this to compile.
    ui.ConfirmDeleteRoomWindow = AddTwoButtonWindow<ConfirmDeleteRoomWindow>(
        canvas, "ConfirmDeleteRoomWindow", "Popup/ConfirmDelete/Title", "Popup/Yes", &PopupWindow::Button_Yes,
        "Popup/No", &PopupWindow::Button_No);
}

void AddJoinPopups(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    ui.SendConnectionRequestPopup = AddTwoButtonWindow<SendConnectionRequestPopup>(
        canvas, "SendConnectionRequestPopup", "Popup/SendConnectionRequest/Title", "Popup/Button/SendRequest",
        &SendConnectionRequestPopup::Button_SendRequest, "Common/Close", &WindowPopup::Button_Close);
    // Put together by hand because it fits neither helper: it has a text to fill, the timer, but
    // only one button.
    auto& sent = AddWindowObject<RequestHasBeenSentPopup>(canvas, "RequestHasBeenSentPopup");
    Panel(sent, "Popup/RequestSent/Title");
    sent.TimerTextField =
        Label(TopArea(sent, "Timer", RowTop(0), {kListWidth, 48.0f}), "Text", "", 28, kRowTextColor);
    ButtonBar(sent, RowTop(1), {Bar(sent, "CloseButton", "Common/Close", &WindowPopup::Button_Close)});
    ui.RequestHasBeenSentPopup = engine::Ref<RequestHasBeenSentPopup>(sent);
    ui.ConnectionRejectedPopup = AddTwoButtonWindow<ConnectionRejectedPopup>(
        canvas, "ConnectionRejectedPopup", "Popup/ConnectionRejected/Title", "Popup/Button/TryAgain",
        &ConnectionRejectedPopup::Button_TryAgain, "Common/Close", &WindowPopup::Button_Close);
    // The two request popups show a text of their own, so they go through AddTextPopup and name
    // the field that takes it.
    ui.ConnectionRequestPopup = AddTextPopup<ConnectionRequestPopup>(
        canvas, "ConnectionRequestPopup", "Push/ConnectionRequest/Title",
        &ConnectionRequestPopup::DescriptionTextField, "Popup/Button/Allow",
        &ConnectionRequestPopup::Button_Allow, "Common/Close", &ConnectionRequestPopup::Button_Close);
    ui.InviteRequestPopup = AddTextPopup<InviteRequestPopup>(
        canvas, "InviteRequestPopup", "Push/InviteRequest/Title", &InviteRequestPopup::DescriptionTextField,
        "Popup/Button/Allow", &InviteRequestPopup::Button_Allow, "Common/Close",
        &InviteRequestPopup::Button_Close);
}

}  // namespace

// These are the names AddServerList hands to its window. The room row has its own builder, while
// the two status texts share one and differ only in their key.
void RegisterJoinTemplates(engine::App& app) {
    app.templates().Register(kRoomRow, BuildRoomRow);
    RegisterRowText(app, kConnectingText, "ConnectListServerWindow/Connecting");
    RegisterRowText(app, kConnectionErrorText, "ConnectListServerWindow/ConnectionError");
}

void AddJoinWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    AddServerList(ui, canvas);
    AddConnectGameWindow(ui, canvas);
    AddStatusWindows(ui, canvas);
    AddJoinPopups(ui, canvas);
}

}  // namespace content
