/*
 * Builds the settings window, its side popups and the row templates of the key remapping screen,
 * entirely in code. The window gets three page containers, then a tab for each, and then the pages
 * are filled; a row helper places each option and returns a Ref that is stored in the window, so
 * the window can reach its controls later. Controls report back through callbacks that hold a Ref
 * to the window and do nothing once it is empty. The remapping rows are not built with the window:
 * the inputs page only names their templates, which must be registered before rows are made from
 * them.
 */
#include "content/scenes/SettingsWindowLayout.hpp"

#include <functional>
#include <string>

#include "content/guided/CheatModeSettings.hpp"
#include "content/ui/OptionRows.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/core/input/remap/InputSettingsUI.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using Page = SettingsWindow::SettingsPage;

constexpr float kRowHeight = kOptionRowHeight;
constexpr float kTabsTop = 90.0f;  // under the title
// Pages start 10 units below the tab strip, so a change of the row height moves the tabs' lower
// edge and the pages together.
constexpr float kPageTop = kTabsTop + kRowHeight + 10.0f;
constexpr float kPageBottom = 72.0f;  // over the close button
constexpr float kCloseMargin = 12.0f;
constexpr Vector2 kWindowSize{960.0f, 620.0f};
// Two columns of 8 hold 16 rows. On a desktop the common page uses exactly 16, so one more row
// there would no longer fit; the graphic page uses 15.
constexpr int kRowsPerColumn = 8;  // the pages' rows run in two columns
constexpr int kFontSize = kOptionFontSize;
constexpr Color kTextColor = kOptionTextColor;
constexpr Color kControlColor = kOptionControlColor;
constexpr Color kOnColor = kOptionOnColor;

// An on/off switch whose sides call the handler with true and false.
engine::Ref<SettingsOptionSwitcher> Switch(OptionRows& rows, const std::string& name,
                                           const std::string& labelKey, std::function<void(bool)> handler) {
    return OptionSwitch(rows.Next(name, labelKey), std::move(handler));
}

engine::Ref<engine::ui::Slider> Slider(OptionRows& rows, const std::string& name, const std::string& labelKey,
                                       float minimum, float maximum, std::function<void(float)> handler) {
    // The control takes the right part of the row, from 55% of its width to the end, and leaves
    // the rest to the label.
    engine::SceneObject& area = ControlArea(rows.Next(name, labelKey), "Slider", 0.55f, 1.0f);
    engine::ui::Slider& slider = area.AddComponent<engine::ui::Slider>();
    slider.SetMinValue(minimum);
    slider.SetMaxValue(maximum);
    // The handler is attached after both limits are set, so a value change caused by setting the
    // limits cannot reach the settings.
    slider.onValueChanged().Subscribe(std::move(handler));
    return engine::Ref<engine::ui::Slider>(slider);
}

// D is the component that knows the option's choices and needs a dropdown member. It sits on the
// row itself, while the widget it drives comes from OptionDropdown.
template <class D>
engine::Ref<D> Dropdown(OptionRows& rows, const std::string& name, const std::string& labelKey) {
    engine::SceneObject& row = rows.Next(name, labelKey);
    engine::ui::Dropdown& dropdown = OptionDropdown(row);
    D& control = row.AddComponent<D>();
    control.dropdown = dropdown;
    return engine::Ref<D>(control);
}

engine::SceneObject& PageContent(SettingsWindow& window, const std::string& name) {
    engine::SceneObject& page = engine::ui::CreateUiObject(name, &RectOf(window));
    RectTransform& rect = RectOf(page);
    // The anchors stretch the page over the full window height, and the negative size delta then
    // takes the top and bottom margins off. With a window of 620 the page is 620 - kPageTop - 72
    // high; the bottom pivot and the offset of 72 keep its lower edge above the close button.
    rect.SetAnchors({0.05f, 0.0f}, {0.95f, 1.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, -kPageTop - kPageBottom});
    rect.SetAnchoredPosition({0.0f, kPageBottom});
    return page;
}

// Creates the switch for one page and records the pair in the window. The from and to values are
// fractions of the window's width: 0.05 to 0.35 of 960 puts the first tab between 48 and 336. The
// page object must exist before its tab.
void AddTab(SettingsWindow& window, engine::ui::ToggleGroup& tabs, Page page, const std::string& labelKey,
            engine::SceneObject& content, float from, float to) {
    engine::SceneObject& tabObject = engine::ui::CreateUiObject(labelKey, &RectOf(window));
    RectTransform& rect = RectOf(tabObject);
    rect.SetAnchors({from, 1.0f}, {to, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, kRowHeight});
    rect.SetAnchoredPosition({0.0f, -kTabsTop});
    tabObject.AddComponent<engine::ui::Image>().SetColor(kControlColor);
    engine::ui::Toggle& toggle = tabObject.AddComponent<engine::ui::Toggle>();
    toggle.SetGroup(&tabs);
    LocalizedLabel(tabObject, "Text", labelKey, kFontSize, kTextColor);
    auto& view = tabObject.AddComponent<SettingsWindow::SettingsCustomToggleView>();
    view.toggle = toggle;
    view.pageOpened = page;
    view.SettingsWindow = window;
    // The window receives tab and page as a pair, so the page shown for a tab is fixed here and
    // not looked up by name.
    window.settingsPageData.push_back({engine::Ref<SettingsWindow::SettingsCustomToggleView>(view), content});
    // The window starts on the Common page.
    toggle.SetIsOnWithoutNotify(page == Page::Common);
    // Uses the same condition as the toggle above, so the marked tab and the visible page agree
    // from the start although no change event was sent.
    content.SetActive(page == Page::Common);
}

void AddCommonPage(SettingsWindow& w, engine::SceneObject& page) {
    engine::Ref<SettingsWindow> ref(w);
    // Turns a member function taking a bool into a callback. The Ref and the member pointer are
    // captured by value because the callback outlives this function.
    const auto call = [ref](void (SettingsWindow::*handler)(bool)) {
        return [ref, handler](bool value) {
            if (ref) (ref.get()->*handler)(value);
        };
    };
    const auto slide = [ref](void (SettingsWindow::*handler)(float)) {
        return [ref, handler](float value) {
            if (ref) (ref.get()->*handler)(value);
        };
    };
    // Positions follow the order of the calls to Next, so moving a line below moves its option on
    // the screen.
    OptionRows rows(page, kRowHeight, kRowsPerColumn);
    w.languageDropdown = Dropdown<SettingsLocalizationDropdown>(rows, "Language", "Settings/Language");
    w.touchSlider =
        Slider(rows, "Sensitivity", "Settings/Sensitivity", 0.1f, 2.0f, slide(&SettingsWindow::UpdateSens));
    w.volumeSlider =
        Slider(rows, "Volume", "Settings/Volume", 0.0f, 1.0f, slide(&SettingsWindow::UpdateVolume));
    w.stickSlider = Slider(rows, "StickSize", "Settings/StickSize", 20.0f, 60.0f,
                           slide(&SettingsWindow::UpdateSizeStick));
    // From here on the bool handlers are passed as member pointers through the adapter above, so a
    // new switch needs a matching void(bool) method on the window.
    w.showSticks = Switch(rows, "ShowSticks", "Settings/ShowSticks", call(&SettingsWindow::SwitchShowSticks));
    w.soundInBGToggle = Switch(rows, "SoundInBackground", "Settings/SoundInBackground",
                               call(&SettingsWindow::SwitchSoundBackground));
    w.autoSaveToggle = Switch(rows, "AutoSave", "Settings/AutoSave", call(&SettingsWindow::SwitchAutoSave));
    w.swayDovoToggle = Switch(rows, "RaftSway", "Settings/RaftSway", call(&SettingsWindow::SwitchSwayDovo));
    w.bigHeadsToggle = Switch(rows, "BigHeads", "Settings/BigHeads", call(&SettingsWindow::SwitchBigHeads));
    w.alwaysRunToggle =
        Switch(rows, "AlwaysRun", "Settings/AlwaysRun", call(&SettingsWindow::SwitchAlwaysRun));
    w.verticalInvert = Switch(rows, "VerticalInvert", "Settings/VerticalInvert",
                              call(&SettingsWindow::SwitchVerticalInvert));
    w.autoShareScreenshotToggle = Switch(rows, "ShareScreenshots", "Settings/ShareScreenshots",
                                         call(&SettingsWindow::SwitchAutoShareScreenshot));
    // The field is assigned on a desktop only, so code that uses smoothMouse has to allow for it
    // being unset. The rows after it move up by one place on a mobile platform.
    if (!engine::App::Current().application().isMobilePlatform())
        w.smoothMouse = Switch(rows, "SmoothMouse", "Settings/SmoothMouse", [ref](bool value) {
            if (ref) ref->SetSettingBoolValue("SmoothMouse", value);
        });
    w.animationUISpeedDropdown =
        Dropdown<SettingsAnimationUISpeedDropdown>(rows, "AnimationSpeed", "Settings/AnimationSpeedUI");
    w.particlesDropdown = Dropdown<SettingsParticlesDropdown>(rows, "Particles", "Settings/Particles");
    // The row is taken by hand instead of through Switch because the row object itself is needed
    // as well, for the window's field and for the activator.
    engine::SceneObject& godmode = rows.Next("Godmode", "Settings/Godmode");
    w.godmodeSetting = godmode;
    // The switch is created first, as an argument, since the activator is given both the row and
    // the finished switch. AddSettingsWindow connects the activator to its code panel later.
    w.godmodeActivator =
        AddCheatModeActivator(w, godmode, OptionSwitch(godmode, call(&SettingsWindow::SwitchGodmode)));
}

void AddGraphicPage(SettingsWindow& w, engine::SceneObject& page) {
    engine::Ref<SettingsWindow> ref(w);
    const auto call = [ref](void (SettingsWindow::*handler)(bool)) {
        return [ref, handler](bool value) {
            if (ref) (ref.get()->*handler)(value);
        };
    };
    OptionRows rows(page, kRowHeight, kRowsPerColumn);
    w.shadows = Dropdown<SettingsShadowsDropdown>(rows, "Shadows", "Settings/Shadows");
    w.antiAliasingDropdown =
        Dropdown<SettingsAntiAliasingDropdown>(rows, "AntiAliasing", "Settings/AntiAliasing");
    w.fpsLockDropdown = Dropdown<SettingsFpsLockDropdown>(rows, "FrameRate", "Settings/FrameRate");
    w.renderDistanceDropdown =
        Dropdown<SettingsRenderDistanceDropdown>(rows, "RenderDistance", "Settings/RenderDistance");
    w.modelQualityDropdown =
        Dropdown<SettingsModelQualityDropdown>(rows, "ModelQuality", "Settings/ModelQuality");
    w.lodBiasDropdown = Dropdown<SettingsLodBiasDropdown>(rows, "LodBias", "Settings/LodBias");
    w.textureQualityDropdown =
        Dropdown<SettingsTextureQualityDropdown>(rows, "TextureQuality", "Settings/TextureQuality");
    w.fogToggle = Switch(rows, "Fog", "Settings/Fog", call(&SettingsWindow::SwitchFog));
    w.advancedFogToggle =
        Switch(rows, "AdvancedFog", "Settings/AdvancedFog", call(&SettingsWindow::SwitchAdvancedFog));
    w.ssaoToggle =
        Switch(rows, "AmbientOcclusion", "Settings/AmbientOcclusion", call(&SettingsWindow::SwitchSSAO));
    w.showFPSToggle = Switch(rows, "ShowFPS", "Settings/ShowFPS", call(&SettingsWindow::SwitchFPSMeter));
    // What follows is built on a desktop only, so a row meant for both platforms belongs above
    // this return. On a mobile platform the vsync, full screen and resolution fields stay
    // unassigned.
    if (engine::App::Current().application().isMobilePlatform()) return;
    w.vsyncToggle = Switch(rows, "Vsync", "Settings/Vsync", call(&SettingsWindow::SwitchVsync));
    w.fullscreenMode = Switch(rows, "FullScreen", "Settings/FullScreen", [ref](bool value) {
        if (ref) ref->SetSettingBoolValue("IsFullScreen", value);
    });
    // The returned Ref is dropped on purpose of storage: the component stays on its row, and the
    // window has no field set for it here.
    Dropdown<SettingsMonitorDropdown>(rows, "Monitor", "Settings/Monitor");
    // The resolution row is assembled by hand because its component takes the list through
    // resolutionList, not through the dropdown member that the Dropdown template fills.
    engine::SceneObject& resolutionRow = rows.Next("Resolution", "Settings/Resolution");
    engine::SceneObject& area = ControlArea(resolutionRow, "Dropdown", 0.55f, 1.0f);
    engine::ui::Dropdown& list = area.AddComponent<engine::ui::Dropdown>();
    list.SetCaptionText(&Label(area, "Caption", "", kFontSize, kTextColor));
    SettingsResolutionOption& chooser = resolutionRow.AddComponent<SettingsResolutionOption>();
    chooser.resolutionList = list;
    w.settingsResolutionOption = chooser;
}

void AddInputsPage(SettingsWindow& w, engine::SceneObject& page) {
    engine::SceneObject& scroll = engine::ui::CreateUiObject("Scroll", &RectOf(page));
    // The list takes the upper 85% of the page and the reset button the lower 12%, which leaves a
    // gap of 3% between them.
    RectOf(scroll).SetAnchors({0.0f, 0.15f}, {1.0f, 1.0f});
    RectOf(scroll).SetSizeDelta(Vector2(0.0f));
    engine::SceneObject& container = engine::ui::CreateUiObject("Rows", &RectOf(scroll));
    engine::ui::ScrollRect& scrollRect = scroll.AddComponent<engine::ui::ScrollRect>();
    // The scroll area moves this container, and the remapping component is given the same
    // container for its rows, so both must keep pointing to one object.
    scrollRect.SetContent(&RectOf(container));
    scrollRect.SetHorizontal(false);
    auto& remap = page.AddComponent<Torvane::InputSystem::InputSettingsUI>();
    remap.ScrollRect = scrollRect;
    remap.inputContainer = RectOf(container);
    // Rows are named by template, not built here. The names are the constants that
    // RegisterRemapRows registers, so both sides have to change together.
    remap.rowTemplate = kRemapRowTemplate;
    remap.categoryTitleTemplate = kRemapTitleTemplate;
    engine::SceneObject& status = engine::ui::CreateUiObject("Listening", &RectOf(page));
    LocalizedLabel(status, "Text", "PlayerInput/PressKey", kFontSize, kOnColor);
    // The prompt to press a key starts hidden; the remapping component gets the object so that it
    // can be shown while a key is awaited.
    status.SetActive(false);
    remap.statusUI = status;
    w.KeyBinderScroll = remap;
    engine::Ref<Torvane::InputSystem::InputSettingsUI> ref(remap);
    engine::SceneObject& reset = ControlArea(page, "ResetBindings", 0.3f, 0.7f);
    // Sets the vertical extent as well, since ControlArea was given only the horizontal one.
    RectOf(reset).SetAnchors({0.3f, 0.0f}, {0.7f, 0.12f});
    reset.AddComponent<engine::ui::Button>().onClick().Subscribe([ref] {
        if (ref) ref->ResetToDefaults();
    });
    LocalizedLabel(reset, "Text", "PlayerInput/ResetBindings", kFontSize, kTextColor);
}

void AddSettingsWindow(BaseUIManager& ui, RectTransform& canvas) {
    SettingsWindow& window = AddWindowObject<SettingsWindow>(canvas, "SettingsWindow");
    Panel(window, "Settings/Title");
    // Stands after Panel so that this size is the last one set.
    RectOf(window).SetSizeDelta(kWindowSize);
    engine::ui::ToggleGroup& tabs = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    // The containers come first because each tab needs its page. When the rows are added, AddTab
    // has already made the graphic and inputs pages inactive.
    engine::SceneObject& common = PageContent(window, "CommonPage");
    engine::SceneObject& graphic = PageContent(window, "GraphicPage");
    engine::SceneObject& inputs = PageContent(window, "InputsPage");
    AddTab(window, tabs, Page::Common, "Settings/Page/Common", common, 0.05f, 0.35f);
    AddTab(window, tabs, Page::Graphic, "Settings/Page/Graphic", graphic, 0.35f, 0.65f);
    AddTab(window, tabs, Page::Inputs, "Settings/Page/Inputs", inputs, 0.65f, 0.95f);
    AddCommonPage(window, common);
    AddGraphicPage(window, graphic);
    AddInputsPage(window, inputs);
    engine::Ref<SettingsWindow> ref(window);
    // Under the pages, at the bottom edge.
    RectTransform& close = RectOf(TextButton(window, "CloseButton", 0, "Settings/Close", [ref] {
                                      if (ref) ref->Button_Close();
                                  }).gameObject());
    // Replaces the row position that TextButton was given with one fixed to the bottom edge, 12
    // units up, inside the 72 units the pages leave free.
    close.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    close.SetPivot({0.5f, 0.0f});
    close.SetAnchoredPosition({0.0f, kCloseMargin});
    ui.SettingsWindow = ref;
    window.UnlockGodmodeWindow = AddUnlockGodmodeWindow(canvas);
    // Needs AddCommonPage to have run, because that sets the activator. The test allows for an
    // empty result from AddCheatModeActivator.
    if (window.godmodeActivator) {
        window.godmodeActivator->codePanel = window.UnlockGodmodeWindow;
        window.godmodeActivator->transform().SetAsLastSibling();  // above the pages, for the pointer
    }
}

// The question, when given, in two rows of text under the title, then yes and no.
template <class P>
engine::Ref<P> YesNo(RectTransform& canvas, const std::string& name, const std::string& titleKey,
                     const std::string& questionKey = "") {
    P& popup = AddWindowObject<P>(canvas, name);
    Panel(popup, titleKey);
    // Rows for the buttons depend on the question: with one, it covers rows 0 and 1 and the
    // buttons go to rows 2 and 3; without one, they go to rows 1 and 2 and row 0 stays free.
    int row = 1;
    if (!questionKey.empty()) {
        LocalizedLabel(RowArea(popup, "Question", 0, 2), "Text", questionKey, kFontSize, kTextColor);
        row = 2;
    }
    engine::Ref<P> ref(popup);
    TextButton(popup, "YesButton", row, "Popup/Yes", [ref] {
        if (ref) ref->Button_Yes();
    });
    TextButton(popup, "NoButton", row + 1, "Popup/No", [ref] {
        if (ref) ref->Button_No();
    });
    return ref;
}

void AddRateUs(BaseUIManager& ui, RectTransform& canvas) {
    constexpr int kStars = 5;
    RateUsPopup& popup = AddWindowObject<RateUsPopup>(canvas, "RateUsPopup");
    Panel(popup, "RateUs/Title");
    engine::Ref<RateUsPopup> ref(popup);
    for (int i = 0; i < kStars; ++i) {
        // Stars are 0.14 wide in steps of 0.16, which leaves gaps of 0.02: the first spans 0.10 to
        // 0.24 and the fifth 0.74 to 0.88 of the popup's width.
        const float from = 0.1f + 0.16f * static_cast<float>(i);
        engine::SceneObject& star =
            ControlArea(popup.gameObject(), "Star" + std::to_string(i + 1), from, from + 0.14f);
        RectOf(star).SetAnchors({from, 0.45f}, {from + 0.14f, 0.6f});
        engine::ui::CreateUiObject("Outline", &RectOf(star));
        engine::SceneObject& filled = engine::ui::CreateUiObject("Filled", &RectOf(star));
        filled.AddComponent<engine::ui::Image>().SetColor(kOnColor);
        filled.SetActive(false);
        // The index is captured by value, so each star keeps its own. Ratings count from 1: index
        // 0 gives 1 and index 4 gives 5. The list below has the same order.
        star.AddComponent<engine::ui::Button>().onClick().Subscribe([ref, i] {
            if (ref) ref->SetRate(i + 1);
        });
        popup.starButtons.emplace_back(star);
    }
    TextButton(popup, "RateButton", 3, "RateUs/Rate", [ref] {
        if (ref) ref->Rate();
    });
    // The result of Find is used without a test, so the name must stay the same as in the
    // TextButton call above.
    popup.rateButton = &popup.transform().Find("RateButton")->gameObject();
    TextButton(popup, "CloseButton", 4, "Settings/Close", [ref] {
        if (ref) ref->Button_Close();
    });
    ui.RateUsPopup = ref;
    RateUsSuccessful& thanks = AddWindowObject<RateUsSuccessful>(canvas, "RateUsSuccessful");
    Panel(thanks, "RateUs/Thanks");
    engine::Ref<RateUsSuccessful> thanksRef(thanks);
    TextButton(thanks, "CloseButton", 1, "Settings/Close", [thanksRef] {
        if (thanksRef) thanksRef->CloseWindow();
    });
    ui.RateUsSuccessful = thanksRef;
}

// Template builder for one remapping row: the action's title on the left and two key buttons on
// the right. The width is left at 0 because only the height is fixed here.
void BuildRemapRow(engine::SceneObject& root) {
    engine::ui::RectTransform& rect = RectOf(root);
    rect.SetSizeDelta({0.0f, kRowHeight});
    auto& row = root.AddComponent<Torvane::InputSystem::RemapInputItem>();
    row.titleInput = Label(root, "Title", "", kFontSize, kTextColor, engine::ui::TextAnchor::MiddleLeft);
    // One pass per key button: the primary one spans 0.50 to 0.74 of the row and the secondary one
    // 0.76 to 1.00. The same flag picks the fields, so a button and its text land in the same
    // pair.
    for (const bool primary : {true, false}) {
        engine::SceneObject& area = ControlArea(root, primary ? "Primary" : "Secondary",
                                                primary ? 0.5f : 0.76f, primary ? 0.74f : 1.0f);
        engine::ui::Button& button = area.AddComponent<engine::ui::Button>();
        engine::ui::Text& text = Label(area, "Text", "", kFontSize, kTextColor);
        (primary ? row.primaryButton : row.secondaryButton) = button;
        (primary ? row.primaryText : row.secondaryText) = text;
    }
    row.normalSprite = "RemapNormal";
    row.reinputSprite = "RemapListening";
}

void BuildRemapTitle(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta({0.0f, kRowHeight});
    auto& title = root.AddComponent<Torvane::InputSystem::CategoryTitle>();
    title.text = Label(root, "Text", "", kFontSize, kOnColor);
}

}  // namespace

void AddSettingsWindows(BaseUIManager& ui, RectTransform& canvas) {
    AddSettingsWindow(ui, canvas);
    ui.ResetSettingsWindow = YesNo<ResetSettingsWindow>(canvas, "ResetSettingsWindow", "ResetSettings/Title");
    // Uses row 0, which YesNo leaves free because no question key was passed; with a question the
    // two texts would overlap. The text starts empty and is reached through the description field.
    ui.ResetSettingsWindow->description =
        Label(RowArea(*ui.ResetSettingsWindow, "Description", 0), "Text", "", kFontSize, kTextColor);
    ui.FrameLockAttentionWindow = YesNo<PopupWindow>(canvas, "FrameLockAttentionWindow",
                                                     "Settings/Attention/Title", "Settings/Attention");
    ui.TranslationHelpWindow = YesNo<PopupWindow>(
        canvas, "TranslationHelpWindow", "Settings/TranslationHelp/Title", "Settings/TranslationHelp");
    AddRateUs(ui, canvas);
}

void RegisterRemapRows(engine::App& app) {
    app.templates().Register(kRemapRowTemplate, BuildRemapRow);
    app.templates().Register(kRemapTitleTemplate, BuildRemapTitle);
}

}  // namespace content
