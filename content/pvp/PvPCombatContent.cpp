// The windows of a running match on the scene's canvas: the death screen, the kill feed, the
// damage arrows with the aimed player's health bar, the crosshair with the shield and the idle
// warning; the templates they make and their pictures.
#include <string>
#include <tuple>
#include <utility>

#include "content/pvp/PvPContent.hpp"
#include "content/pvp/PvPFontSize.hpp"
#include "content/ui/HudSprites.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/pvp/death/PvPCameraKillerDemonstration.hpp"
#include "game/pvp/death/PvPRespawnWindow.hpp"
#include "game/pvp/death/PvPSpectatorObjects.hpp"
#include "game/pvp/overlays/PvPAFKWarningPopup.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/overlays/PvPKillerVictimLine.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/InGameWindow.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace content {
namespace {

using DamageType = AbstractDamagable::DamageType;
using engine::Color;
using engine::Vector2;

constexpr Color kDamageColor{0.9f, 0.15f, 0.1f, 1.0f};
constexpr Color kBlockColor{0.3f, 0.65f, 1.0f, 1.0f};
constexpr Color kBarBackColor{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kHealthColor{0.85f, 0.2f, 0.2f, 1.0f};
// Sets the height of a kill-feed line, the side of its weapon icon and, times three, the height of
// the feed's group.
constexpr float kLineHeight = 32.0f;
constexpr float kKillerCameraDistance = 3.0f;
constexpr float kOnHitScaleTime = 0.15f;
// Above the menu camera's depth, so the killer camera shows while it lives.
constexpr float kKillerCameraDepth = 3.0f;
// Above a player's own first-person camera, so the spectated view goes live.
constexpr int32_t kSpectatorCameraPriority = 20;

// Sprites are found by these names, so a name set on an image or window must be the one
// RegisterPvPSprites registers.
constexpr const char* kCrosshairDefault = "pvp/crosshair_default";
constexpr const char* kCrosshairOutRange = "pvp/crosshair_out_range";
constexpr const char* kCrosshairOnHit = "pvp/crosshair_on_hit";
constexpr const char* kShieldSprite = "pvp/shield";
constexpr const char* kShieldOutlineSprite = "pvp/shield_outline";
constexpr const char* kArrowSprite = "pvp/damage_arrow";

// The weapons' icons of the kill feed.
const std::pair<DamageType, const char*> kDamageIcons[] = {
    {DamageType::Spear, "pvp/kill_spear"},
    {DamageType::MetalSpear, "pvp/kill_metal_spear"},
    {DamageType::BowArrow, "pvp/kill_bow"},
    {DamageType::BowArrowPoison, "pvp/kill_bow_poison"},
    {DamageType::Katana, "pvp/kill_katana"},
    {DamageType::Whip, "pvp/kill_whip"},
    {DamageType::Mace, "pvp/kill_mace"},
    {DamageType::Knukle, "pvp/kill_knukle"},
    {DamageType::ThrowingAxe, "pvp/kill_throwing_axe"},
    {DamageType::CrossbowBolt, "pvp/kill_crossbow"},
    {DamageType::CrossbowBoltPoison, "pvp/kill_crossbow_poison"},
};

// The level icons: a ring per colour, from bronze to gold.
const std::pair<const char*, Color> kLevelIcons[] = {
    {"pvp/level_icon_1", {0.72f, 0.45f, 0.2f, 1.0f}},
    {"pvp/level_icon_3", {0.75f, 0.77f, 0.8f, 1.0f}},
    {"pvp/level_icon_5", {1.0f, 0.83f, 0.35f, 1.0f}},
};

// A name that already has a sprite keeps it, so a picture registered earlier wins over the painted
// ring and repeated calls paint nothing new.
void RegisterSprite(const std::string& name, float inner, int sectors, const Color& color) {
    if (!engine::NamedImages::FindSprite(name))
        engine::NamedImages::RegisterSprite(name, PaintRing(inner, sectors, color));
}

// Runs once for each level icon made as well as for the combat windows, so it has to stand being
// repeated; RegisterSprite's check covers the rings painted here.
void RegisterPvPSprites() {
    RegisterHudSprites();
    RegisterSprite(kCrosshairDefault, 0.8f, 0, kInk);
    RegisterSprite(kCrosshairOutRange, 0.8f, 8, Color{0.6f, 0.6f, 0.6f, 0.8f});
    RegisterSprite(kCrosshairOnHit, 0.6f, 0, kDamageColor);
    RegisterSprite(kShieldSprite, 0.0f, 0, kInk);
    RegisterSprite(kShieldOutlineSprite, 0.85f, 0, kInk);
    RegisterSprite(kArrowSprite, 0.7f, 2, kInk);
    // The weapon icons get no ring of their own here; DefaultToDisc handles their names, while the
    // level icons below are painted as rings in their own colours.
    for (const auto& [type, name] : kDamageIcons) DefaultToDisc(name);
    for (const auto& [name, color] : kLevelIcons) RegisterSprite(name, 0.5f, 6, color);
}

// Both anchors and the pivot take the same point, so the child keeps a fixed size and that point
// of it is pinned to the same point of the parent, moved by `at`. For example, anchor (0.5, 1)
// with `at` (0, -80) centres the child sideways and puts its top edge 80 units below the parent's
// top.
engine::SceneObject& UiChild(engine::SceneObject& parent, const std::string& name, const Vector2& size,
                             const Vector2& anchor, const Vector2& at) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &engine::ui::RectOf(parent));
    engine::ui::RectTransform& rect = engine::ui::RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// The picture is centred on its parent, so a caller that wants it elsewhere places a UiChild there
// first and passes that as the parent.
engine::ui::Image& Picture(engine::SceneObject& parent, const std::string& name, const Vector2& size,
                           const std::string& sprite, const Color& color = kInk) {
    engine::SceneObject& object = UiChild(parent, name, size, {0.5f, 0.5f}, {0.0f, 0.0f});
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetSpriteName(sprite);
    image.SetColor(color);
    return image;
}

// One kill-feed line: killer, weapon icon, victim.
void BuildKillLine(engine::SceneObject& root) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(root);
    // The names take 180 units at each end, which leaves 60 in the middle: the 32-unit icon sits
    // there with 14 units free on either side. Widening a name means widening the line too.
    rect.SetSizeDelta({420.0f, kLineHeight});
    PvPKillerVictimLine& line = root.AddComponent<PvPKillerVictimLine>();
    line.CanvasGroup = root.AddComponent<engine::ui::CanvasGroup>();
    // The killer's name is aligned right and the victim's left, so names of differing length both
    // end up next to the icon.
    line.KillerNameText = Label(UiChild(root, "Killer", {180.0f, kLineHeight}, {0.0f, 0.5f}, {0.0f, 0.0f}),
                                "Text", "", kPvPFontSize, kDamageColor, engine::ui::TextAnchor::MiddleRight);
    line.DamageTypeIcon = Picture(root, "DamageTypeIcon", {kLineHeight, kLineHeight}, "");
    line.VictimNameText = Label(UiChild(root, "Victim", {180.0f, kLineHeight}, {1.0f, 0.5f}, {0.0f, 0.0f}),
                                "Text", "", kPvPFontSize, kInk, engine::ui::TextAnchor::MiddleLeft);
    // The line gets its own table from damage type to sprite name. A damage type missing from
    // kDamageIcons has no entry here, so a new weapon needs a row in that table.
    for (const auto& [type, name] : kDamageIcons) line.Icons.push_back({type, name});
    // Names come from other players.
    line.KillerNameText->SetSupportRichText(false);
    line.VictimNameText->SetSupportRichText(false);
}

void BuildDamageArrow(engine::SceneObject& root) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(root);
    // The square sets the circle the arrow travels on: the head's top edge touches the square's
    // top, so its middle is 120 - 12 = 108 units from the centre. AddDamageIndicator gives the
    // arrows' container the same size.
    rect.SetSizeDelta({240.0f, 240.0f});
    root.AddComponent<engine::ui::CanvasGroup>();
    // The arrow's head stands above the screen's centre; the roll turns it round the centre.
    engine::SceneObject& head = UiChild(root, "Head", {48.0f, 24.0f}, {0.5f, 1.0f}, {0.0f, 0.0f});
    head.AddComponent<engine::ui::Image>().SetSpriteName(kArrowSprite);
}

// The camera sits on a child while the root is handed over as the container, so moving or turning
// the root carries the camera with it. The component's fields are filled here because the object
// is made from a template by name, with no caller to set them.
void BuildKillerCamera(engine::SceneObject& root) {
    PvPCameraKillerDemonstration& demonstration = root.AddComponent<PvPCameraKillerDemonstration>();
    demonstration.Distance = kKillerCameraDistance;
    demonstration.CameraContainer = root.transform();
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera", &root.transform());
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    camera.SetDepth(kKillerCameraDepth);
    demonstration.Camera = camera;
}

// Lays the window out from the top and bottom edges: the killer's line starts 80 units down and is
// 48 high, so it ends at 128, just above the timer at 130. The nameplate and the two buttons that
// switch the watched player share the height of 120 units above the bottom.
void AddRespawnWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    PvPRespawnWindow& window = AddWindowObject<PvPRespawnWindow>(canvas, "PvPRespawnWindow");
    window.KillerCameraTemplate = kPvPKillerCameraTemplate;
    engine::SceneObject& killer =
        UiChild(window.gameObject(), "KillerContainer", {600.0f, 48.0f}, {0.5f, 1.0f}, {0.0f, -80.0f});
    window.KillerText = LocalizedLabel(killer, "KillerText", "", 28, kInk);
    window.KillerText->SetSupportRichText(false);  // the killer's name
    // The killer's line and the nameplate both start hidden; the window keeps references to them
    // so that they can be shown when there is something to put in them.
    killer.SetActive(false);
    window.KillerContainer = killer;
    window.TimerText =
        Label(UiChild(window.gameObject(), "TimerText", {200.0f, 48.0f}, {0.5f, 1.0f}, {0.0f, -130.0f}),
              "Text", "", 28, kInk);
    engine::SceneObject& plate =
        UiChild(window.gameObject(), "Nameplate", {400.0f, 40.0f}, {0.5f, 0.0f}, {0.0f, 120.0f});
    PvPPlayerNameplate& nameplate = plate.AddComponent<PvPPlayerNameplate>();
    nameplate.NameText = Label(plate, "Name", "", kPvPFontSize, kInk);
    nameplate.NameText->SetSupportRichText(false);
    nameplate.LevelImage = PvPLevelIcon(plate);
    // The same sprite that PvPLevelIcon has just put on the image, so the plate's fallback and its
    // first look agree.
    nameplate.DefaultLevelSprite = kLevelIcons[0].first;
    plate.SetActive(false);
    window.Nameplate = nameplate;
    // The click handlers outlive this function, so they hold a Ref by value and test it before the
    // call; a click with no window behind the Ref does nothing.
    const engine::Ref<PvPRespawnWindow> ref(window);
    // The loop runs over a braced list, so both tuples must have exactly the same type: the two
    // handlers need the same signature and the positions must both be floats.
    for (const auto& [name, key, x, handler] :
         {std::tuple{"PreviousPlayer", "PvP/Battle/PreviousPlayer", -260.0f,
                     &PvPRespawnWindow::Button_PreviousPlayer},
          std::tuple{"NextPlayer", "PvP/Battle/NextPlayer", 260.0f, &PvPRespawnWindow::Button_NextPlayer}}) {
        // The init-capture copies the member pointer out of the structured binding, which a plain
        // capture may not name before C++20. The copy also keeps it valid after the loop has moved
        // on.
        engine::SceneObject& button =
            LabelledButton(window.gameObject(), name, {180.0f, 56.0f}, key, [ref, handler = handler] {
                if (ref) (ref.get()->*handler)();
            });
        engine::ui::RectTransform& rect = engine::ui::RectOf(button);
        // Only the anchors and the position are changed here; unlike with UiChild, the pivot stays
        // as LabelledButton left it.
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetAnchoredPosition({x, 120.0f});
    }
    ui.PvPRespawnWindow = window;
}

void AddKillFeed(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    PvPKillerVictimWindow& feed = AddWindowObject<PvPKillerVictimWindow>(canvas, "PvPKillerVictimWindow");
    // The line is named, not built, here: RegisterPvPCombat ties this name to BuildKillLine, so it
    // must have run before the feed makes its first line.
    feed.LineTemplate = kPvPKillerVictimLineTemplate;
    // Pinned by its top right corner, 20 units in from both edges. Its height of 3 * 32 = 96 units
    // is room for three lines.
    engine::SceneObject& group =
        UiChild(feed.gameObject(), "Group", {420.0f, 3.0f * kLineHeight}, {1.0f, 1.0f}, {-20.0f, -20.0f});
    feed.Group = group.transform();
    ui.PvPKillerVictimWindow = feed;
}

void AddDamageIndicator(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    PvPDamageIndicator& indicator = AddWindowObject<PvPDamageIndicator>(canvas, "PvPDamageIndicator");
    indicator.ArrowTemplate = kPvPDamageArrowTemplate;
    indicator.DamageColor = kDamageColor;
    indicator.BlockColor = kBlockColor;
    // Only the player layer counts for the aimed target, a narrower mask than the crosshair's,
    // which also takes in the raft and the default layer.
    indicator.TargetLayerMask = z_Layers::lmPlayer;
    indicator.ArrowsContainer =
        UiChild(indicator.gameObject(), "ArrowsContainer", {240.0f, 240.0f}, {0.5f, 0.5f}, {0.0f, 0.0f})
            .transform();
    // The bar is 44 units high: the name takes the top 24 and the health strip the bottom 14,
    // which leaves a gap of 6 between them.
    engine::SceneObject& bar =
        UiChild(indicator.gameObject(), "TargetHealthBar", {260.0f, 44.0f}, {0.5f, 1.0f}, {0.0f, -150.0f});
    indicator.TargetHealthBar = bar.AddComponent<engine::ui::CanvasGroup>();
    indicator.TargetNameText =
        Label(UiChild(bar, "Name", {260.0f, 24.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}), "Text", "", 20, kInk);
    indicator.TargetNameText->SetSupportRichText(false);
    engine::SceneObject& back = UiChild(bar, "Back", {260.0f, 14.0f}, {0.5f, 0.0f}, {0.0f, 0.0f});
    back.AddComponent<engine::ui::Image>().SetColor(kBarBackColor);
    // The health picture is a child of the dark back and has its full size, so the back shows
    // through wherever the fill falls short.
    indicator.TargetHP = Picture(back, "HP", {260.0f, 14.0f}, "", kHealthColor);
    // A filled image shows health through its fill amount, so the rectangle stays 260 units wide
    // and half health covers 130 of them.
    indicator.TargetHP->SetType(engine::ui::ImageType::Filled);
    indicator.TargetHP->SetFillMethod(engine::ui::FillMethod::Horizontal);
    ui.PvPDamageIndicator = indicator;
}

void AddCrosshair(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    PvPCrosshair& crosshair = AddWindowObject<PvPCrosshair>(canvas, "PvPCrosshair");
    crosshair.CrosshairDefault = kCrosshairDefault;
    crosshair.CrosshairOutRange = kCrosshairOutRange;
    crosshair.CrosshairOnHit = kCrosshairOnHit;
    crosshair.OnHitScaleTime = kOnHitScaleTime;
    // Player bodies, the raft and the default layer: what a weapon reaches or is stopped by.
    crosshair.TargetLayerMask = z_Layers::lmPlayer | z_Layers::lmDovo | z_Layers::lmDefault;
    engine::SceneObject& container =
        UiChild(crosshair.gameObject(), "CrosshairContainer", {32.0f, 32.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
    crosshair.CrosshairContainer = container;
    crosshair.Crosshair = Picture(container, "Crosshair", {32.0f, 32.0f}, kCrosshairDefault);
    // The shield's centre is 60 units below the crosshair's. Its top edge is therefore at -36 and
    // the crosshair's bottom edge at -16, so 20 units stay free between them; a larger crosshair
    // or shield eats into that.
    engine::SceneObject& shield =
        UiChild(crosshair.gameObject(), "ShieldContainer", {48.0f, 48.0f}, {0.5f, 0.5f}, {0.0f, -60.0f});
    crosshair.ShieldContainer = shield;
    // The outline is made before the shield picture, so as the earlier sibling it lies beneath.
    // The picture is 36 units against the outline's 48, which leaves a rim of 6 units all round.
    engine::ui::Image& outline = Picture(shield, "ShieldOutline", {48.0f, 48.0f}, kShieldOutlineSprite);
    outline.SetType(engine::ui::ImageType::Filled);
    // With a radial fill the outline can be drawn as a partial ring, swept round the shield by its
    // fill amount.
    outline.SetFillMethod(engine::ui::FillMethod::Radial360);
    crosshair.ShieldOutline = outline;
    crosshair.ShieldImage = Picture(shield, "ShieldImage", {36.0f, 36.0f}, kShieldSprite);
    // Only the inner picture is switched off; the container and the outline stay active, so
    // whoever shows or hides the shield has to treat the parts separately.
    crosshair.ShieldImage->gameObject().SetActive(false);
    ui.PvPCrosshair = crosshair;
}

void AddAFKWarning(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    PvPAFKWarningPopup& popup = AddWindowObject<PvPAFKWarningPopup>(canvas, "PvPAFKWarningPopup");
    Panel(popup, "PvP/UI/AFKWarningTitle");
    // The title has a fixed localization key, while the popup keeps its warning label so that the
    // text can be set at run time.
    popup.WarningText = LocalizedLabel(RowArea(popup, "WarningText", 0), "Label", "", kPvPFontSize, kInk);
    ui.PvPAFKWarningPopup = popup;
}

}  // namespace

// Registers the sprites itself, since a nameplate may be built before any combat window. The icon
// hangs outside its parent: it spans from 44 to 8 units left of the parent's left edge, so the
// parent needs that much room beside it.
engine::ui::Image& PvPLevelIcon(engine::SceneObject& parent) {
    RegisterPvPSprites();
    engine::SceneObject& object = UiChild(parent, "LevelImage", {36.0f, 36.0f}, {0.0f, 0.5f}, {-44.0f, 0.0f});
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetSpriteName(kLevelIcons[0].first);
    return image;
}

// Ties the names that the windows keep in their template fields to their builders; the windows
// themselves come from AddPvPCombatWindows.
void RegisterPvPCombat(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    templates.Register(kPvPKillerVictimLineTemplate, BuildKillLine);
    templates.Register(kPvPDamageArrowTemplate, BuildDamageArrow);
    templates.Register(kPvPKillerCameraTemplate, BuildKillerCamera);
}

void AddPvPCombatWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas) {
    // The sprites come first because the windows refer to them by name as they are built.
    RegisterPvPSprites();
    AddRespawnWindow(ui, canvas);
    AddDamageIndicator(ui, canvas);
    AddCrosshair(ui, canvas);
    AddKillFeed(ui, canvas);
    AddAFKWarning(ui, canvas);
}

// The HUD's InGameWindow must already be set on `ui`. If it is null, the button is still made, but
// it stays hidden, its click does nothing and no window keeps a reference to it.
void AddMatchStatisticsButton(BaseUIManager& ui, engine::SceneObject& hud) {
    const engine::Ref<InGameWindow> window = ui.InGameWindow;
    engine::SceneObject& button =
        LabelledButton(hud, "MatchStatisticsButton", {140.0f, 56.0f}, "PvP/UI/Statistics", [window] {
            if (window) window->Button_MatchStatistics();
        });
    engine::ui::RectTransform& rect = engine::ui::RectOf(button);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 1.0f});
    rect.SetAnchoredPosition({-24.0f, -236.0f});  // under the shop button
    button.SetActive(false);
    if (ui.InGameWindow) ui.InGameWindow->ButtonMatchStatistics = button;
}

// Gives a player an extra camera for those who watch him. The player's camera control must already
// be in place: without it, or without its rotateX transform, the function returns and adds neither
// a view nor a PvPSpectatorObjects component.
void AddSpectatorObjects(engine::SceneObject& playerRoot) {
    // The argument makes the search include inactive children, so a control that is switched off
    // is found too.
    const PlayerCameraControl* control = playerRoot.GetComponentInChildren<PlayerCameraControl>(true);
    if (!control || !control->rotateX) return;
    engine::SceneObject& view = engine::SceneObject::Create("SpectatorView", control->rotateX.get());
    engine::VirtualCamera& camera = view.AddComponent<engine::VirtualCamera>();
    camera.SetPriority(kSpectatorCameraPriority);
    camera.SetFollow(control->rotateX.get());
    // The view stays off until someone spectates; left active, its priority of 20 would let it
    // take over from the player's own camera.
    view.SetActive(false);
    playerRoot.AddComponent<PvPSpectatorObjects>().SpectatorObjects.emplace_back(view);
}

}  // namespace content
