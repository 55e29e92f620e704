/*
 * Builds the account windows' contents in code and points each window's fields at the widgets made
 * for it. The panel windows share one path: AccountPanel sizes the panel and makes the close
 * cross, the row helpers place widgets by row number under the title, and the results are stored
 * on the window as engine::Ref. The profile widget and the account row have no such panel and are
 * laid out piece by piece with Pin. Buttons that open another window get their action here, while
 * the rest are only handed over. Pictures are used by name, and RegisterAccountPictures puts those
 * names in place.
 */
#include "content/online/AccountWindowLayouts.hpp"

#include <memory>
#include <string>

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/modules/pelorin/windows/ui_AccountToLogin.hpp"
#include "game/modules/pelorin/windows/ui_ChangePlayerAvatarWindow.hpp"
#include "game/modules/pelorin/windows/ui_ChangePlayerNameWindow.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncUploadWindow.hpp"
#include "game/modules/pelorin/windows/ui_LoginWithRecoveryCodeWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerMenuWindow.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileViews.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileWidget.hpp"
#include "game/modules/pelorin/windows/ui_RecoveryCodeWindow.hpp"
#include "game/modules/pelorin/windows/ui_SelectLoginAccountWindow.hpp"
#include "game/ui/online/ui_ImageLoader.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;

constexpr float kPanelWidth = 560.0f;
constexpr float kTitleHeight = 90.0f;
// The distance from one row's top to the next. With rows 56 high it leaves a gap of 16, so it must
// stay above kRowSize.y for rows not to touch.
constexpr float kRowStep = 72.0f;
constexpr Vector2 kRowSize{480.0f, 56.0f};
constexpr Vector2 kCrossSize{44.0f, 44.0f};
constexpr Vector2 kAvatarSize{128.0f, 128.0f};
constexpr Vector2 kWidgetSize{320.0f, 80.0f};
// Wider than an ordinary row, yet still 20 units clear of each side of the 560 wide panel.
constexpr Vector2 kAccountRowSize{520.0f, 72.0f};
constexpr int kFontSize = 24;
constexpr engine::Color kFieldColor{0.92f, 0.94f, 0.96f, 1.0f};
constexpr engine::Color kFieldTextColor{0.08f, 0.1f, 0.14f, 1.0f};
constexpr engine::Color kPlaceholderColor{0.45f, 0.5f, 0.56f, 1.0f};
constexpr engine::Color kWidgetColor{0.05f, 0.12f, 0.2f, 0.8f};
constexpr engine::Color kMarkColor{0.35f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color32 kEmptyAvatarColor{110, 120, 135, 255};
constexpr engine::Color32 kPositiveButtonColor{60, 160, 80, 255};
constexpr engine::Color32 kNegativeButtonColor{190, 60, 55, 255};

// Anchored and pivoted at the same point of its parent, `offset` away from it.
void Pin(RectTransform& rect, const Vector2& point, const Vector2& size, const Vector2& offset) {
    // With both anchors on one point, the size delta is the real size and does not depend on the
    // parent's. The offset has to point inwards from that point: at the top right corner, both
    // parts are negative.
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

// Answers the y of a row's top edge, measured from the panel's top and negative because y grows
// upwards. Row 0 is at -90 and row 2 at -(90 + 144) = -234.
float RowTop(float row) {
    return -(kTitleHeight + kRowStep * row);
}

// The window's panel `rows` rows high under the title `title`, with a close cross.
engine::ui::Button& AccountPanel(engine::SceneObject& root, const std::string& title, float rows) {
    Panel(root, "").SetText(title);
    // The height is fixed here, and the row helpers below do not enlarge it, so `rows` must be at
    // least the last row's index plus one. Five rows give 90 + 360 = 450 plus the margin; row 4
    // starts at 378 and ends at 434, inside the panel.
    RectOf(root).SetSizeDelta({kPanelWidth, kTitleHeight + kRowStep * rows + kMargin});
    engine::SceneObject& cross = LabelledButton(root, "CloseButton", kCrossSize, "", nullptr);
    cross.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>()->SetText("X");
    Pin(RectOf(cross), {1.0f, 1.0f}, kCrossSize, {-kMargin / 2.0f, -kMargin / 2.0f});
    // The cross has no action of its own yet. Callers put it in their window's closeButtons.
    return *cross.GetComponent<engine::ui::Button>();
}

// Pinned by its top centre, so a row of another width stays centred and a taller one grows
// downwards over the rows below it. The caller must leave those row numbers free.
engine::SceneObject& RowObject(engine::SceneObject& root, const std::string& name, float row,
                               Vector2 size = kRowSize) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(root));
    Pin(RectOf(object), {0.5f, 1.0f}, size, {0.0f, RowTop(row)});
    return object;
}

// Relies on LabelledButton naming its text child "Label". The result is dereferenced without a
// check, so renaming that child means changing this lookup and the one in AccountPanel.
engine::ui::Text& LabelOf(engine::SceneObject& button) {
    return *button.transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>();
}

// Pin runs after the button is made, so the row decides its final place. When `onClick` is left
// out, the button carries no action from here and the caller just keeps the reference.
engine::ui::Button& RowButton(engine::SceneObject& root, const std::string& name, float row,
                              const std::string& text, std::function<void()> onClick = {}) {
    engine::SceneObject& object = LabelledButton(root, name, kRowSize, "", std::move(onClick));
    Pin(RectOf(object), {0.5f, 1.0f}, kRowSize, {0.0f, RowTop(row)});
    LabelOf(object).SetText(text);
    return *object.GetComponent<engine::ui::Button>();
}

engine::ui::Text& RowText(engine::SceneObject& root, const std::string& name, float row,
                          const std::string& text, float rows = 1.0f) {
    // `rows` stretches the text to the bottom of its last row, counting the gaps between: 2 rows
    // give 56 + 72 = 128. The text sits on a child object, and it is that child's text, not the
    // row object, that is returned.
    engine::SceneObject& object =
        RowObject(root, name, row, {kRowSize.x, kRowSize.y + kRowStep * (rows - 1.0f)});
    return Label(object, name + "Text", text, kFontSize, kInk);
}

engine::ui::InputField& RowInput(engine::SceneObject& root, const std::string& name, float row,
                                 const std::string& hint) {
    // The field's parts are made before they are attached: the image it uses as target graphic,
    // then the typed text and the hint, two labels on the same row object. An empty hint still
    // makes a placeholder label, which LayOutChangeName depends on.
    engine::SceneObject& object = RowObject(root, name, row);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kFieldColor);
    engine::ui::InputField& field = object.AddComponent<engine::ui::InputField>();
    field.SetTargetGraphic(&image);
    engine::ui::Text& text =
        Label(object, "Text", "", kFontSize, kFieldTextColor, engine::ui::TextAnchor::MiddleLeft);
    // Whatever the player types is shown character for character and not read as formatting.
    text.SetSupportRichText(false);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&Label(object, "Placeholder", hint, kFontSize, kPlaceholderColor,
                                engine::ui::TextAnchor::MiddleLeft));
    return field;
}

// A raw image filled by an image loader, showing the empty avatar until its picture is there.
ui_ImageLoader& AvatarImage(engine::SceneObject& parent, const std::string& name, const Vector2& point,
                            const Vector2& size, const Vector2& offset) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    Pin(RectOf(object), point, size, offset);
    auto& image = object.AddComponent<engine::ui::RawImage>();
    // The picture takes no pointer hits, so a click on it reaches what lies behind, such as the
    // profile widget's button.
    image.SetRaycastTarget(false);
    // The empty picture is set on the image as well as on the loader, so something is drawn even
    // before the loader has done any work.
    image.SetTextureName(kEmptyAvatarTexture);
    ui_ImageLoader& loader = object.AddComponent<ui_ImageLoader>();
    loader.image = engine::Ref<engine::ui::RawImage>(image);
    loader.emptyTexture = kEmptyAvatarTexture;
    loader.imageProcessingSettings.allowCrop = true;
    return loader;
}

}  // namespace

void RegisterAccountPictures() {
    // Each call makes a separate 4 by 4 texture of one flat colour. As every pixel is the same, it
    // can be stretched to any size without visible change.
    const auto filled = [](engine::Color32 color) {
        auto texture = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
        texture->Fill(color);
        return texture;
    };
    engine::NamedImages::RegisterTexture(kEmptyAvatarTexture, filled(kEmptyAvatarColor));
    // The rectangle covers the whole texture and the pivot is its middle. The 4.0f sizes here and
    // in the next sprite must follow the size used in `filled`.
    engine::NamedImages::RegisterSprite(
        kPositiveButtonSprite,
        engine::Sprite::Create(filled(kPositiveButtonColor), {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f}));
    engine::NamedImages::RegisterSprite(
        kNegativeButtonSprite,
        engine::Sprite::Create(filled(kNegativeButtonColor), {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f}));
}

// The root itself is the button, with its background as target graphic, so the whole widget opens
// the menu. The avatar and the name are children that let clicks through.
void LayOutProfileWidget(Pelorin::ui_PlayerProfileWidget& widget) {
    engine::SceneObject& root = widget.gameObject();
    Pin(RectOf(root), {0.0f, 1.0f}, kWidgetSize, {kMargin, -kMargin});
    engine::ui::Image& background = root.AddComponent<engine::ui::Image>();
    background.SetColor(kWidgetColor);
    engine::ui::Button& button = root.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&background);
    widget.openMenuButton = engine::Ref<engine::ui::Button>(button);

    // A square as high as the widget less one margin. Centred vertically, it leaves half a margin
    // above and below, the same as the gap on its left.
    const Vector2 avatarSize{kWidgetSize.y - kMargin, kWidgetSize.y - kMargin};
    ui_ImageLoader& loader = AvatarImage(root, "Avatar", {0.0f, 0.5f}, avatarSize, {kMargin / 2.0f, 0.0f});
    root.AddComponent<Pelorin::ui_PlayerAvatar>().imageLoader = engine::Ref<ui_ImageLoader>(loader);

    engine::SceneObject& name = engine::ui::CreateUiObject("Name", &RectOf(root));
    // The two margins taken off the width are half a margin left of the avatar, half right of the
    // name, and a whole one between them.
    Pin(RectOf(name), {1.0f, 0.5f}, {kWidgetSize.x - avatarSize.x - 2.0f * kMargin, avatarSize.y},
        {-kMargin / 2.0f, 0.0f});
    engine::ui::Text& label =
        Label(name, "NameText", "", kFontSize, kInk, engine::ui::TextAnchor::MiddleLeft);
    // A player's name is shown as written, with no formatting read from it. The line below lets
    // clicks on it through to the widget's button.
    label.SetSupportRichText(false);
    label.SetRaycastTarget(false);
    root.AddComponent<Pelorin::ui_PlayerName>().label = engine::Ref<engine::ui::Text>(label);
}

void LayOutPlayerMenu(Pelorin::ui_PlayerMenuWindow& window) {
    engine::SceneObject& root = window.gameObject();
    // The panel is sized for rows 0 to 4, so another action needs a larger count here as well as a
    // new row number.
    engine::ui::Button& cross = AccountPanel(root, "Player", 5.0f);
    using Pelorin::ShowNewWindow;
    // The lambdas capture nothing, neither the window nor its root, so they hold no reference that
    // could outlive this window.
    window.changeNameButton =
        engine::Ref<engine::ui::Button>(RowButton(root, "ChangeNameButton", 0.0f, "Change name", [] {
            ShowNewWindow<Pelorin::ui_ChangePlayerNameWindow>();
        }));
    window.changeAvatarButton =
        engine::Ref<engine::ui::Button>(RowButton(root, "ChangeAvatarButton", 1.0f, "Change avatar", [] {
            ShowNewWindow<Pelorin::ui_ChangePlayerAvatarWindow>();
        }));
    window.showRecoveryCodeButton =
        engine::Ref<engine::ui::Button>(RowButton(root, "RecoveryCodeButton", 2.0f, "Recovery code",
                                                  [] { ShowNewWindow<Pelorin::ui_RecoveryCodeWindow>(); }));
    window.uploadSavesToCloud = engine::Ref<engine::ui::Button>(
        RowButton(root, "UploadSavesButton", 3.0f, "Upload saves to cloud",
                  [] { ShowNewWindow<Pelorin::Storage::ui_CloudSyncUploadWindow>(); }));
    // Unlike the four buttons above, this one gets no action here. It is only stored on the
    // window.
    window.changeAccount =
        engine::Ref<engine::ui::Button>(RowButton(root, "ChangeAccountButton", 4.0f, "Change account"));
    window.closeButtons = {engine::Ref<engine::ui::Button>(cross)};
}

void LayOutChangeName(Pelorin::ui_ChangePlayerNameWindow& window) {
    engine::SceneObject& root = window.gameObject();
    engine::ui::Button& cross = AccountPanel(root, "Change name", 2.0f);
    engine::ui::InputField& input = RowInput(root, "NameInput", 0.0f, "");
    window.inputField = engine::Ref<engine::ui::InputField>(input);
    // The cast is needed because placeholder() has a more general type than Text. It succeeds
    // because RowInput always sets a Text label; with another kind of graphic the pointer would be
    // null.
    window.placeholder = engine::Ref<engine::ui::Text>(dynamic_cast<engine::ui::Text*>(input.placeholder()));
    window.saveButton = engine::Ref<engine::ui::Button>(RowButton(root, "SaveButton", 1.0f, "Save"));
    window.closeButtons = {engine::Ref<engine::ui::Button>(cross)};
}

void LayOutChangeAvatar(Pelorin::ui_ChangePlayerAvatarWindow& window) {
    engine::SceneObject& root = window.gameObject();
    engine::ui::Button& cross = AccountPanel(root, "Change avatar", 5.0f);
    // The picture is 128 high, which is exactly row 0, the gap and row 1 (56 + 16 + 56). That is
    // why the message starts at row 2, and a taller picture would run into it.
    engine::SceneObject& avatar = RowObject(root, "Avatar", 0.0f, kAvatarSize);
    auto& image = avatar.AddComponent<engine::ui::RawImage>();
    image.SetTextureName(kEmptyAvatarTexture);
    // The window gets the raw image itself, with no image loader attached, unlike the avatars that
    // AvatarImage makes.
    window.avatarImage = engine::Ref<engine::ui::RawImage>(image);
    window.messageText = engine::Ref<engine::ui::Text>(RowText(root, "Message", 2.0f, "", 1.0f));
    window.selectButton = engine::Ref<engine::ui::Button>(RowButton(root, "SelectButton", 3.0f, "Select"));
    window.saveButton = engine::Ref<engine::ui::Button>(RowButton(root, "SaveButton", 4.0f, "Save"));
    window.closeButtons = {engine::Ref<engine::ui::Button>(cross)};
}

void LayOutRecoveryCode(Pelorin::ui_RecoveryCodeWindow& window) {
    engine::SceneObject& root = window.gameObject();
    engine::ui::Button& cross = AccountPanel(root, "Recovery code", 4.0f);
    // The code's text starts empty. Rich text is turned off so that every character of the code is
    // displayed as it is.
    window.codeText = engine::Ref<engine::ui::Text>(RowText(root, "Code", 0.0f, ""));
    window.codeText->SetSupportRichText(false);
    window.messageText = engine::Ref<engine::ui::Text>(
        RowText(root, "Message", 1.0f, "Keep this code to sign in to your account on another device."));
    window.copyCodeButton =
        engine::Ref<engine::ui::Button>(RowButton(root, "CopyCodeButton", 2.0f, "Copy Code"));
    window.resetCodeButton =
        engine::Ref<engine::ui::Button>(RowButton(root, "ResetCodeButton", 3.0f, "Reset Code"));
    window.closeButtons = {engine::Ref<engine::ui::Button>(cross)};
}

void LayOutLoginWithRecoveryCode(Pelorin::Auth::ui_LoginWithRecoveryCodeWindow& window) {
    engine::SceneObject& root = window.gameObject();
    engine::ui::Button& cross = AccountPanel(root, "Login with recovery code", 2.0f);
    window.recoveryCodeInputField =
        engine::Ref<engine::ui::InputField>(RowInput(root, "CodeInput", 0.0f, "Recovery code"));
    window.loginBtn = engine::Ref<engine::ui::Button>(RowButton(root, "LoginButton", 1.0f, "Login"));
    // Only the wording of the two popups is set here. One asks for a code to be entered, the other
    // says that no account matches the code given.
    window.invalidCodePopupSettings.title = "Invalid code";
    window.invalidCodePopupSettings.message = "Please enter your recovery code.";
    window.wrongCodePopupSettings.title = "Wrong code";
    window.wrongCodePopupSettings.message = "No account has this recovery code.";
    window.closeButtons = {engine::Ref<engine::ui::Button>(cross)};
}

void LayOutSelectLoginAccount(Pelorin::Auth::ui_SelectLoginAccountWindow& window) {
    engine::SceneObject& root = window.gameObject();
    engine::ui::Button& cross = AccountPanel(root, "Accounts", 6.0f);
    // The list is 4 x 72 = 288 high and takes the place of rows 0 to 3, so the two buttons below
    // start at row 4. Changing its height means renumbering them and the panel's row count.
    engine::SceneObject& content = RowObject(root, "Content", 0.0f, {kAccountRowSize.x, kRowStep * 4.0f});
    auto& rows = content.AddComponent<engine::ui::VerticalLayoutGroup>();
    rows.SetSpacing(kMargin / 2.0f);
    // The layout neither stretches nor sets the rows' heights, so they keep the height
    // BuildAccountRow gives them.
    rows.SetChildForceExpandHeight(false);
    rows.SetChildControlHeight(false);
    window.content = engine::Ref<engine::SceneObject>(content);
    // The window gets the row template by name, so this must be the same name that BuildAccountRow
    // is registered under.
    window.accountToLoginTemplate = kAccountRowTemplate;
    window.addNewAccountBtn = engine::Ref<engine::ui::Button>(
        RowButton(root, "AddAccountButton", 4.0f, "Login with recovery code"));
    window.createNewAccountBtn =
        engine::Ref<engine::ui::Button>(RowButton(root, "CreateAccountButton", 5.0f, "Create new account"));
    window.closeButtons = {engine::Ref<engine::ui::Button>(cross)};
}

void BuildAccountRow(engine::SceneObject& root) {
    RectTransform& rect = RectOf(root);
    rect.SetSizeDelta(kAccountRowSize);
    root.AddComponent<engine::ui::Image>().SetColor(kWidgetColor);
    // The row component sits on the root, and its fields are filled below as each child is made.
    auto& row = root.AddComponent<Pelorin::Auth::ui_AccountToLogin>();
    // Half a margin less than the row's height, which leaves a quarter of a margin above and below
    // the centred picture.
    const Vector2 avatarSize{kAccountRowSize.y - kMargin / 2.0f, kAccountRowSize.y - kMargin / 2.0f};
    row.playerAvatarImage = engine::Ref<ui_ImageLoader>(
        AvatarImage(root, "Avatar", {0.0f, 0.5f}, avatarSize, {kMargin / 4.0f, 0.0f}));

    engine::SceneObject& name = engine::ui::CreateUiObject("Name", &rect);
    // The name box and the status mark are both placed from the avatar's right edge at fixed
    // distances, not by a layout group. Widening the name beyond 220 means moving the mark too.
    Pin(RectOf(name), {0.0f, 0.5f}, {220.0f, avatarSize.y}, {avatarSize.x + kMargin, 0.0f});
    engine::ui::Text& label =
        Label(name, "NameText", "", kFontSize, kInk, engine::ui::TextAnchor::MiddleLeft);
    label.SetSupportRichText(false);
    row.playerNameText = engine::Ref<engine::ui::Text>(label);

    engine::SceneObject& mark = engine::ui::CreateUiObject("AccountStatus", &rect);
    Pin(RectOf(mark), {0.0f, 0.5f}, {24.0f, 24.0f}, {avatarSize.x + 240.0f, 0.0f});
    mark.AddComponent<engine::ui::Image>().SetColor(kMarkColor);
    // The whole mark object is stored, not just its image.
    row.accountStatus = engine::Ref<engine::SceneObject>(mark);

    const Vector2 buttonSize{90.0f, 48.0f};
    engine::SceneObject& select = LabelledButton(root, "SelectButton", buttonSize, "", nullptr);
    // Both buttons are measured from the row's right edge. Delete takes the outer place, half a
    // margin in; moving this one by a button's width plus a margin leaves half a margin between
    // them. Neither is given a click action here.
    Pin(RectOf(select), {1.0f, 0.5f}, buttonSize, {-(buttonSize.x + kMargin), 0.0f});
    LabelOf(select).SetText("Login");
    row.selectBtn = engine::Ref<engine::ui::Button>(select.GetComponent<engine::ui::Button>());
    engine::SceneObject& remove = LabelledButton(root, "DeleteButton", buttonSize, "", nullptr);
    Pin(RectOf(remove), {1.0f, 0.5f}, buttonSize, {-kMargin / 2.0f, 0.0f});
    LabelOf(remove).SetText("Delete");
    row.deleteBtn = engine::Ref<engine::ui::Button>(remove.GetComponent<engine::ui::Button>());
}

}  // namespace content
