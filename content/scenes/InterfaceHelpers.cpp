/*
 * Builds the small pieces around the menus and the HUD: the link assets, the canvas scaling, the
 * creative settings button, the main menu's logo and footer, and the pause window's unstuck
 * button. The links are registered as factories under names and loaded by the same names when the
 * main menu's footer is built, so the registration has to run first. The click handlers hold an
 * engine::Ref to the component they call and test it at the click, so a click after that component
 * is gone does nothing.
 */
#include "content/scenes/InterfaceHelpers.hpp"

#include <functional>
#include <memory>
#include <string>

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/buttons/ButtonActions.hpp"
#include "game/ui/buttons/CreativeConfigButton.hpp"
#include "game/ui/layout/BuildVersion.hpp"
#include "game/ui/layout/CanvasResizer.hpp"
#include "game/ui/layout/GameLogoChanger.hpp"
#include "game/ui/layout/HideByPlatform.hpp"
#include "game/ui/layout/MenuScalerMobile.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"

namespace content {
namespace {

using engine::Vector2;
using engine::ui::RectOf;
namespace Actions = Torvane::UI::ButtonActions;

constexpr Vector2 kTouchReferenceScreen{1920.0f, 1080.0f};
constexpr Vector2 kDesktopReferenceScreen{1280.0f, 720.0f};
constexpr float kPadding = 24.0f;        // between the panel's edges and its footer
constexpr float kLinksHeight = 40.0f;    // the link buttons' row
// The link row starts on top of this, so the footer takes 46 + 40 = 86 units, inside the 110 of
// kMainMenuFooterHeight.
constexpr float kVersionHeight = 46.0f;  // the version lines under it
constexpr Vector2 kCreativeButtonSize{160.0f, 36.0f};
constexpr float kCreativeButtonTop = 100.0f;  // under the HUD's top row of buttons
constexpr float kTouchScale = 1.25f;          // link buttons grow on touch screens
constexpr int kSmallFontSize = 18;

constexpr const char* kCommunityRu = "Link/Community/ru";
constexpr const char* kCommunityEn = "Link/Community/en";
constexpr const char* kSupport = "Link/Support";
constexpr const char* kGamePage = "Link/GamePage";

// The cast gives null when the object loaded under the name is not an A, so the type asked for has
// to be the one registered.
template <class A>
engine::Ref<A> Asset(const char* name) {
    return engine::Ref<A>(dynamic_cast<A*>(z_BuiltInAssets::Current().Load(name)));
}

// The data is taken by value and copied into the factory, which outlives this call and makes a new
// link object at each run.
void RegisterRemoteLink(z_BuiltInAssets& assets, const char* name, Torvane::GameRemoteURLData data) {
    assets.Register(name, [data] {
        auto link = std::make_unique<Torvane::GameRemoteURL>();
        link->urlData = data;
        return link;
    });
}

// A small button anchored to its parent between the two corners, labelled with the localized text of
// `key`; the click runs `onClick` when set.
engine::SceneObject& SmallButton(engine::SceneObject& parent, const std::string& name, const std::string& key,
                                 Vector2 min, Vector2 max, std::function<void()> onClick) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    // With no size delta the button fills exactly the area between its anchors; a caller that
    // passes one point for both corners has to set a size afterwards.
    RectOf(object).SetAnchors(min, max);
    RectOf(object).SetSizeDelta(Vector2(0.0f));
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(kButtonColor);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    if (onClick) button.onClick().Subscribe(std::move(onClick));
    LocalizedLabel(object, "Label", key, kSmallFontSize, kInk);
    return object;
}

// A button whose component's handler runs on click.
template <class C>
C& ActionButton(engine::SceneObject& parent, const std::string& name, const std::string& key, Vector2 min,
                Vector2 max, void (C::*handler)()) {
    // The button is made without a click, because the component that handles it sits on the
    // button's own object and can only be added once that exists.
    engine::SceneObject& object = SmallButton(parent, name, key, min, max, {});
    C& action = object.AddComponent<C>();
    object.GetComponent<engine::ui::Button>()->onClick().Subscribe([ref = engine::Ref<C>(action), handler] {
        if (ref) (ref.get()->*handler)();
    });
    return action;
}

// A strip of the window's own rectangle, outside it when the fractions pass 0 or 1.
engine::SceneObject& Strip(engine::SceneObject& window, const std::string& name, float bottom, float top) {
    // For example, the logo's 1.05 to 1.45 on a panel 400 units high is a strip 160 units high
    // that starts 20 units over the panel's top.
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    RectOf(object).SetAnchors({0.0f, bottom}, {1.0f, top});
    RectOf(object).SetSizeDelta(Vector2(0.0f));
    return object;
}

// A strip `height` high inside the window's padding, its bottom edge `bottom` units over the window's.
engine::SceneObject& FooterStrip(engine::SceneObject& window, const std::string& name, float bottom,
                                 float height) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(window));
    engine::ui::RectTransform& rect = RectOf(object);
    // Both anchors lie on the bottom edge and span its width, so the width below is an amount
    // added to the window's: a window 500 units wide gives a strip of 500 - 48 = 452. The pivot on
    // the strip's bottom edge makes `bottom` the place of that edge.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({-2.0f * kPadding, height});
    rect.SetAnchoredPosition({0.0f, bottom});
    return object;
}

void AddLinkButtons(engine::SceneObject& menu) {
    engine::SceneObject& row = FooterStrip(menu, "Links", kVersionHeight, kLinksHeight);
    // The three buttons each take 0.32 of the row's width, with gaps of 0.02 between them.
    auto& community = ActionButton<Actions::ButtonAppOpenSocialLangURL>(
        row, "CommunityButton", "MainMenu/Links/Community", {0.0f, 0.0f}, {0.32f, 1.0f},
        &Actions::ButtonAppOpenSocialLangURL::Button_OpenURL);
    community.RemoteURL_ru = Asset<Torvane::GameRemoteURL>(kCommunityRu);
    community.RemoteURL_en = Asset<Torvane::GameRemoteURL>(kCommunityEn);
    ActionButton<Actions::ButtonAppOpenSocialURL>(row, "SupportButton", "MainMenu/Links/Support",
                                                  {0.34f, 0.0f}, {0.66f, 1.0f},
                                                  &Actions::ButtonAppOpenSocialURL::Button_OpenURL)
        .RemoteURL = Asset<Torvane::GameRemoteURL>(kSupport);
    ActionButton<Actions::ButtonAppOpenURL>(row, "GamePageButton", "MainMenu/Links/GamePage", {0.68f, 0.0f},
                                            {1.0f, 1.0f}, &Actions::ButtonAppOpenURL::Button_OpenURL)
        .GameUrl = Asset<GameURL>(kGamePage);
    auto& resizer = row.AddComponent<CanvasResizer>();
    // Runs after all the buttons are made, as only the children present now get into the lists.
    // Each child needs a text inside it, since the result is dereferenced at once; SmallButton's
    // label provides it.
    for (engine::Transform* child : row.transform().children()) {
        resizer.allRects.emplace_back(RectOf(child->gameObject()));
        resizer.allTexts.emplace_back(*child->gameObject().GetComponentInChildren<engine::ui::Text>());
    }
    resizer.scaleFactor = engine::App::Current().application().isMobilePlatform() ? kTouchScale : 1.0f;
    resizer.Filling();
    resizer.SetInitSize();
    resizer.SetNewSize();
    resizer.ScalingProgress();
}

}  // namespace

void RegisterLinkAssets(engine::App& app) {
    z_BuiltInAssets& assets = app.statics().Get<z_BuiltInAssets>();
    // The values go in by position: the variable's name, then the addresses for pc, Android and
    // iOS, as the support link's differing ones show. The community links use one address for all
    // three.
    RegisterRemoteLink(assets, kCommunityRu,
                       {"url_community_ru", "https://community.driftwood.example/ru",
                        "https://community.driftwood.example/ru", "https://community.driftwood.example/ru"});
    RegisterRemoteLink(assets, kCommunityEn,
                       {"url_community_en", "https://community.driftwood.example/en",
                        "https://community.driftwood.example/en", "https://community.driftwood.example/en"});
    RegisterRemoteLink(
        assets, kSupport,
        {"url_support", "https://support.driftwood.example/pc", "https://support.driftwood.example/android",
         "https://support.driftwood.example/ios"});
    assets.Register(kGamePage, [] {
        auto link = std::make_unique<GameURL>();
        link->urlData = {"https://driftwood.example/pc", "https://driftwood.example/android",
                         "https://driftwood.example/ios"};
        return link;
    });
}

void AddInterfaceScaler(engine::SceneObject& root) {
    auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    // Where the width is matched, a desktop window 1920 pixels wide has a scale of 1920 / 1280 =
    // 1.5, and a button of 160 units covers 240 pixels; a touch screen of that width has a scale
    // of 1.
    scaler.SetReferenceResolution(engine::App::Current().application().isMobilePlatform()
                                      ? kTouchReferenceScreen
                                      : kDesktopReferenceScreen);
    root.AddComponent<MenuScalerMobile>().canvasScaler = engine::Ref<engine::ui::CanvasScaler>(scaler);
}

void AddCreativeSettingsButton(engine::SceneObject& root, engine::SceneObject& hud) {
    auto& opener = root.AddComponent<CreativeConfigButton>();
    // The opener exists before the button, since the click refers to it, and gets its reference to
    // the button at the end.
    engine::SceneObject& button =
        SmallButton(hud, "CreativeSettingsButton", "Hud/Button/WorldOptions", {1.0f, 1.0f}, {1.0f, 1.0f},
                    [ref = engine::Ref<CreativeConfigButton>(opener)] {
                        if (ref) ref->Button_CreativeSettings();
                    });
    // At the top right edge, under the row of the menus' buttons.
    engine::ui::RectTransform& rect = RectOf(button);
    // Both anchors are the parent's top right corner, so the size delta is the whole size. With
    // the pivot in the same corner, the button reaches from 100 to 136 units under the top edge.
    rect.SetPivot({1.0f, 1.0f});
    rect.SetSizeDelta(kCreativeButtonSize);
    rect.SetAnchoredPosition({0.0f, -kCreativeButtonTop});
    button.AddComponent<Torvane::UI::HideByPlatform>().SetSwitchPlatform();
    // Comes after the platform switch, so the button starts hidden whatever that call did.
    button.SetActive(false);
    opener._creativeSettings = engine::Ref<engine::SceneObject>(button);
}

void AddMainMenuExtras(MainMenuWindow& window) {
    engine::SceneObject& menu = window.gameObject();
    engine::SceneObject& logo = Strip(menu, "Logo", 1.05f, 1.45f);
    logo.SetActive(false);  // wakes with its sprites set
    auto& changer = logo.AddComponent<Scripts::UI::GameLogoChanger>();
    changer.androidSprite = "Logo_Android";
    changer.iosSprite = "Logo_iOS";
    changer.source = logo.AddComponent<engine::ui::Image>();
    logo.SetActive(true);
    // The lookup is made once, so the logo's sprites have to be registered before this runs for
    // the image to stay on.
    changer.source->SetEnabled(engine::NamedImages::FindSprite(changer.GetSprite()) !=
                               nullptr);  // no white box
    engine::SceneObject& version = FooterStrip(menu, "BuildVersion", 0.0f, kVersionHeight);
    BuildVersion& label = version.AddComponent<BuildVersion>();
    label.text = engine::Ref<engine::ui::Text>(
        Label(version, "Text", "", kSmallFontSize, kInk, engine::ui::TextAnchor::LowerLeft));
    AddLinkButtons(menu);
}

void AddUnstuckButton(PauseWindow& window, int row) {
    engine::ui::Button& button = TextButton(window, "UnstuckButton", row, "Pause/Unstuck", {});
    auto& action = button.gameObject().AddComponent<Actions::ButtonIamStuck>();
    button.onClick().Subscribe([ref = engine::Ref<Actions::ButtonIamStuck>(action)] {
        if (ref) ref->DropPlayerFromSky();
    });
}

}  // namespace content
