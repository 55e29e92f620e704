// The friends window and its rows.
#include <string>

#include "content/network/NetworkContent.hpp"
#include "content/network/NetworkWidgets.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/network/friends/FriendListItem.hpp"
#include "game/network/friends/FriendListWindow.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::ui::RectOf;
using namespace content::network;

// Builds the friends window with its row and status text templates, and gathers the setup of all
// the network windows in two entry points. RegisterNetworkTemplates registers the builders by
// name, while AddNetworkWindows creates the windows under a canvas and stores their references in
// BaseUIManager. The friends window holds template names, not objects, so the names must be
// registered by the time it creates from them.
constexpr const char* kItemRow = "FriendListItemRow";
constexpr const char* kConnectingText = "FriendListConnectingText";
constexpr const char* kConnectionErrorText = "FriendListConnectionErrorText";
constexpr float kFriendRowHeight = 56.0f;
constexpr engine::Color kFrameColor{1.0f, 0.83f, 0.35f, 0.35f};

// Makes a button with an empty handler and returns a Ref, so the click action is left to the item
// that receives it. Every button made here lands on the same spot at the right of the row, so two
// shown at once would cover each other.
engine::Ref<engine::ui::Button> RowButton(engine::SceneObject& root, const std::string& name,
                                          const std::string& key) {
    engine::SceneObject& button = LabelledButton(root, name, {120.0f, 44.0f}, key, {});
    RectOf(button).SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    RectOf(button).SetPivot({1.0f, 0.5f});
    // The inset of 6 matches the space above and below: a 44 high button centred in a 56 high row
    // leaves 6 on each side.
    RectOf(button).SetAnchoredPosition({-6.0f, 0.0f});
    return engine::Ref<engine::ui::Button>(*button.GetComponent<engine::ui::Button>());
}

void BuildItemRow(engine::SceneObject& root) {
    ListRow(root, kFriendRowHeight);
    auto& item = root.AddComponent<FriendListItem>();
    // Reads the button from the row itself, so ListRow has to run before this line.
    item.clickButton = root.GetComponent<engine::ui::Button>();
    engine::SceneObject& status = Band(root, "Status", 0.01f, 0.05f);
    // Keeps the band's width but limits it to the middle 40% of the height, about 22 of the row's
    // 56.
    RectOf(status).SetAnchors({0.01f, 0.3f}, {0.05f, 0.7f});
    item.statusImage = status.AddComponent<engine::ui::Image>();
    item.nameText = PlainLabel(Band(root, "Name", 0.07f, 0.33f), "Text");
    item.gameIdText = PlainLabel(Band(root, "GameId", 0.34f, 0.56f), "Text");
    item.regionText = PlainLabel(Band(root, "Region", 0.57f, 0.76f), "Text");
    item.joinButton = RowButton(root, "JoinButton", "FriendList/Button/Join");
    item.inviteButton = RowButton(root, "InviteButton", "FriendList/Button/Invite");
    item.inviteToPvPPartyButton = RowButton(root, "InviteToPartyButton", "FriendList/Button/InviteToParty");
    engine::SceneObject& frame = Band(root, "Selection", 0.0f, 1.0f);
    frame.AddComponent<engine::ui::Image>().SetColor(kFrameColor);
    frame.SetActive(false);
    item.selectionFrame = frame;
}

// The lambda stores the key pointer, not a copy of the text, so the string must live as long as
// the template; literals do. A null key gives an empty, unlocalized label to be filled later, as
// for the connecting text.
void RegisterText(engine::App& app, const char* name, const char* key) {
    app.templates().Register(name, [key](engine::SceneObject& root) {
        RectOf(root).SetSizeDelta({kListWidth, kFriendRowHeight});
        if (key)
            LocalizedLabel(root, "Text", key, kRowFontSize, kRowTextColor);
        else
            Label(root, "Text", "", kRowFontSize, kRowTextColor);
    });
}

}  // namespace

void RegisterFriendTemplates(engine::App& app) {
    app.templates().Register(kItemRow, BuildItemRow);
    RegisterText(app, kConnectingText, nullptr);
    RegisterText(app, kConnectionErrorText, "FriendList/ConnectionError");
}

void AddFriendWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    auto& window = AddWindowObject<FriendListWindow>(canvas, "FriendListWindow");
    Panel(window, "FriendList/Title");
    // At 56 a row, a height of 272 shows a little under five friends before any spacing.
    window.listContainer = ScrollList(window, "Friends", 0, 272.0f);
    window.itemTemplate = kItemRow;
    window.connectingTextTemplate = kConnectingText;
    window.connectInProgressTextLocalizedKey = "FriendList/Connecting";
    window.connectionErrorTextTemplate = kConnectionErrorText;
    const engine::Ref<FriendListWindow> ref(window);
    const auto buttons =
        ButtonBar(window, RowTop(4),
                  {HandlerBarButton(ref, "UpdateButton", "FriendList/Button/Update",
                                    &FriendListWindow::Button_UpdateFriendList),
                   {"DeleteButton", "FriendList/Button/Delete", {}},
                   HandlerBarButton(ref, "CloseButton", "Common/Close", &FriendListWindow::Button_Close)});
    // The indexes follow the order of the bar's list above, so reordering the buttons means
    // changing them too. The close button is not kept, since its handler is already bound.
    window.updateListButton = *buttons[0];
    window.deleteButton = *buttons[1];
    ui.FriendListWindow = ref;
}

void RegisterNetworkTemplates(engine::App& app) {
    RegisterChatTemplates(app);
    RegisterJoinTemplates(app);
    RegisterFriendTemplates(app);
    RegisterModalPanelTemplates(app);
}

void AddNetworkWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    AddChatWindow(ui, canvas);
    AddJoinWindows(ui, canvas);
    AddFriendWindow(ui, canvas);
}

}  // namespace content
