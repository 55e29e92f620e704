/*
 * Runs the settings window: it shows the record's values in the controls, writes changes back, and
 * passes them on through events or direct calls to the sound, stick and display objects. Opening
 * fills controls without running their handlers, while a player's change goes through a Switch or
 * Update handler that stores the value before announcing it. Pages change through their tabs,
 * whose listeners call SelectPage. Popups and gamepad input are coordinated by the game state:
 * Update and Button_Close act only in SettingsGame, and the routines run after a popup closes
 * return to that state with a delay.
 */
#include "game/core/settings/SettingsWindow.hpp"

#include <tuple>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsLimits.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/debug/FPSDisplay.hpp"

namespace {

using Torvane::GameState;

// One shared set of events for the application, not one per window. The static accessors below
// return references into it, so listeners can subscribe without having a SettingsWindow at hand.
struct SettingsWindowEvents {
    engine::Event<bool> ssaoSettingChanged;
    engine::Event<bool> fogSettingChanged;
    engine::Event<bool> advancedFogSettingChanged;
    engine::Event<bool> translationToolChanged;
    engine::Event<float> sensetivityChanged;
    engine::Event<bool> smoothMouseChanged;
    engine::Event<bool> verticalInvertChanged;
    engine::Event<bool> swayDovoChanged;
    engine::Event<bool> bigHeadChanged;
    engine::Event<bool> alwaysRunChanged;
    engine::Event<bool, float> autoSaveChanged;
};

SettingsWindowEvents& Events() {
    return engine::AppStatic<SettingsWindowEvents>::Get();
}

// The record the controls write; a stand-in without a settings store, so the controls still work.
z_GameSettingsData& Record() {
    if (SettingsGameManager* settings = SettingsGameManager::Instance()) return settings->model();
    struct Unkept {
        z_GameSettingsData record;
    };
    engine::LogWarning("Settings window: no settings store; the change is not kept");
    return engine::AppStatic<Unkept>::Get().record;
}

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

void SetState(GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->SetGameState(state);
}

// False when there is no game manager, in which case Button_Close and the gamepad handling in
// Update do nothing.
bool InState(GameState state) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game && game->gameState() == state;
}

// With runHandler false the control only displays the value. With true the switch's own handler
// runs as well, as if the player had flipped it, and that handler stores and announces the value.
// Use false when the record is already right and nobody needs to be told.
void Fill(const SettingsWindow::Switch& control, bool value, bool runHandler = false) {
    if (control) control->SetOption(value, runHandler);
}

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole scene object, so the row itself disappears rather than just one
// component on it.
template <class C>
void ShowComponent(const engine::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void ApplyFPSMeter(bool shown) {
    for (FPSDisplay* display : engine::FindObjectsOfType<FPSDisplay>(true)) display->ToggleActive(shown);
}

void UpdateStickVisibility(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->stick) ui->stick->UpdateVisible(shown);
}

}  // namespace

engine::Event<bool>& SettingsWindow::SSAOSettingChanged() {
    return Events().ssaoSettingChanged;
}
engine::Event<bool>& SettingsWindow::FogSettingChanged() {
    return Events().fogSettingChanged;
}
engine::Event<bool>& SettingsWindow::AdvancedFogSettingChanged() {
    return Events().advancedFogSettingChanged;
}
engine::Event<bool>& SettingsWindow::TranslationToolChanged() {
    return Events().translationToolChanged;
}
engine::Event<float>& SettingsWindow::SensetivityChanged() {
    return Events().sensetivityChanged;
}
engine::Event<bool>& SettingsWindow::SmoothMouseChanged() {
    return Events().smoothMouseChanged;
}
engine::Event<bool>& SettingsWindow::VerticalInvertChanged() {
    return Events().verticalInvertChanged;
}
engine::Event<bool>& SettingsWindow::SwayDovoChanged() {
    return Events().swayDovoChanged;
}
engine::Event<bool>& SettingsWindow::BigHeadChanged() {
    return Events().bigHeadChanged;
}
engine::Event<bool>& SettingsWindow::AlwaysRunChanged() {
    return Events().alwaysRunChanged;
}
engine::Event<bool, float>& SettingsWindow::AutoSaveChanged() {
    return Events().autoSaveChanged;
}

void SettingsWindow::SettingsCustomToggleView::Start() {
    Listen();
}

// Called from Start and also from TogglePage, which may need the tab before its Start has run.
// Whichever comes first subscribes; listened_ turns the later call into a no-op, without which one
// switch-on would click and select the page twice.
void SettingsWindow::SettingsCustomToggleView::Listen() {
    if (listened_ || !toggle) return;
    listened_ = toggle;
    toggle->onValueChanged().Subscribe(
        [this](bool on) {
            // Only the tab going on acts. Moving from Common to Graphic may report both tabs, but
            // SelectPage already hides the other pages, so the off report needs no work.
            if (!on || !SettingsWindow) return;
            Click();
            SettingsWindow->SelectPage(pageOpened);
        },
        this);
}

void SettingsWindow::SettingsCustomToggleView::OnDestroy() {
    if (listened_) listened_->onValueChanged().UnsubscribeOwner(this);
}

void SettingsWindow::OpenWindow(SettingsPage page) {
    SelectPage(page);
    WindowPopup::OpenWindow();
}

void SettingsWindow::OnOpen() {
    WindowPopup::OnOpen();
    currentPage = SettingsPage::Common;
    if (OpenAction) OpenAction();
    // A reference to the live record, not a copy: whatever the calls below write is seen by the
    // later lines.
    const z_GameSettingsData& settings = Record();
    if (touchSlider) {
        touchSlider->SetMinValue(0.1f);
        touchSlider->SetMaxValue(2.0f);
    }
    // Stores the value the record already holds; the call is made for its event, which gives
    // listeners the current sensitivity. The slider is then set without notifying, so UpdateSens
    // does not run a second time through it.
    UpdateSens(settings.Sensetivity);
    if (touchSlider) touchSlider->SetValueWithoutNotify(settings.Sensetivity);
    ShowObject(godmodeSetting, engine::App::Current().application().isDevelopmentBuild ||
                                   Torvane::UI::Utils::z_CheatMode::IsActive());
    if (godmodeActivator) godmodeActivator->OnSettingsOpened();
    if (stickSlider) stickSlider->SetValueWithoutNotify(settings.StickSize);
    if (volumeSlider) volumeSlider->SetValueWithoutNotify(settings.Volume);
    FillControls();
    // Comes after the controls are filled and goes through the tab, so that the tab's look and the
    // visible page agree.
    TogglePage(SettingsPage::Common);
}

// Shows the record in the controls without running switch handlers, so opening the window causes
// no clicks and no change events from them.
void SettingsWindow::FillControls() {
    z_GameSettingsData& settings = Record();
    if (shadows) shadows->OnSettingsWindowOpened();
    Fill(showSticks, settings.ShowSticks);
    Fill(fogToggle, settings.fog);
    ShowComponent(advancedFogToggle, settings.fog);
    // Advanced fog depends on fog. A record with fog off and advancedFog on is corrected here
    // before it is shown: the row is hidden and both values end up false.
    if (!settings.fog) settings.advancedFog = false;
    Fill(advancedFogToggle, settings.advancedFog);
    if (antiAliasingDropdown) antiAliasingDropdown->OnSettingsWindowOpened();
    Fill(showFPSToggle, settings.showFPS);
    Fill(ssaoToggle, settings.ssaoEnabled);
    Fill(soundInBGToggle, settings.soundInBackground);
    Fill(autoSaveToggle, settings.autoSaveEnable);
    Fill(swayDovoToggle, settings.swayDovoEnable);
    Fill(alwaysRunToggle, settings.alwaysRun);
    Fill(autoShareScreenshotToggle, settings.autoShareScreenshot);

    const engine::RoomService& rooms = engine::RoomService::Get();
    // Big heads are offered outside a room or to the room's master client. For a joined client
    // InRoom is true and IsMasterClient false, so the row is hidden and left unfilled;
    // ResetCommonPage later relies on that hidden state.
    const bool bigHeadsShown = !rooms.InRoom() || rooms.IsMasterClient();
    ShowComponent(bigHeadsToggle, bigHeadsShown);
    if (bigHeadsShown) Fill(bigHeadsToggle, settings.bigHeadsEnable);

    if (fpsLockDropdown) {
        // Its own opening hook does not initialize: it is created with the page, which may not
        // have been shown yet.
        if (!fpsLockDropdown->initialized) fpsLockDropdown->Initialize();
        fpsLockDropdown->OnSettingsWindowOpened();
    }
    if (settingsResolutionOption) {
        settingsResolutionOption->UpdateViewDropdown();
        settingsResolutionOption->UpdateResolution();
    }
    // Raw pointers let dropdowns of different types share one loop; unassigned ones are skipped by
    // the null test.
    for (SettingsDropdownUI* dropdown : std::initializer_list<SettingsDropdownUI*>{
             renderDistanceDropdown.get(), modelQualityDropdown.get(), lodBiasDropdown.get(),
             textureQualityDropdown.get(), particlesDropdown.get(), animationUISpeedDropdown.get()})
        if (dropdown) dropdown->OnSettingsWindowOpened();
}

void SettingsWindow::Button_Close() {
    // While a popup has moved the state to DialogWindow, a close request is ignored, so the window
    // cannot vanish from under the popup.
    if (!InState(GameState::SettingsGame)) return;
    Click();
    CloseWindow();
    if (CloseAction) CloseAction();
}

// Shows the content belonging to the page and hides that of the other entries; a page no entry
// has, such as None, hides them all. Entries lacking a tab or content are left alone. This does
// not move the tab itself, so use TogglePage when the tab must follow.
void SettingsWindow::SelectPage(SettingsPage page) {
    currentPage = page;
    for (const SettingsPageData& entry : settingsPageData)
        if (entry.toggle && entry.content) entry.content->SetActive(entry.toggle->pageOpened == page);
}

// Changes page by switching the tab on, whose listener then calls SelectPage. Only the first entry
// with that page is used, and without a match nothing happens.
void SettingsWindow::TogglePage(SettingsPage page) {
    for (const SettingsPageData& entry : settingsPageData) {
        if (!entry.toggle || entry.toggle->pageOpened != page) continue;
        // Must precede SetIsOn: a tab that is not yet listening would turn on without its page
        // being shown.
        entry.toggle->Listen();
        if (entry.toggle->toggle) entry.toggle->toggle->SetIsOn(true);
        SelectFirstElementPage();
        return;
    }
}

// None counts as Common, so it leads to Graphic. There is no wrap-around: on Inputs this does
// nothing, just as SelectPrevPage does nothing on Common.
void SettingsWindow::SelectNextPage() {
    if (currentPage == SettingsPage::None || currentPage == SettingsPage::Common)
        TogglePage(SettingsPage::Graphic);
    else if (currentPage == SettingsPage::Graphic)
        TogglePage(SettingsPage::Inputs);
}

void SettingsWindow::SelectPrevPage() {
    if (currentPage == SettingsPage::Graphic)
        TogglePage(SettingsPage::Common);
    else if (currentPage == SettingsPage::Inputs)
        TogglePage(SettingsPage::Graphic);
}

void SettingsWindow::SelectFirstElementPage() {
    StartRoutine(SelectFirstElementCor());
}

engine::Routine SettingsWindow::SelectFirstElementCor() {
    // Waits until the frame's page changes are done. currentPage is read after the wait, so if the
    // page changes twice in one frame, both routines select in the final page.
    co_await engine::WaitForEndOfFrame();
    for (const SettingsPageData& entry : settingsPageData) {
        if (!entry.toggle || entry.toggle->pageOpened != currentPage) continue;
        if (!entry.content) co_return;
        engine::ui::Selectable* first = entry.content->GetComponentInChildren<engine::ui::Selectable>();
        if (!first) co_return;
        if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(&first->gameObject());
        first->Select();
        co_return;
    }
}

void SettingsWindow::Update() {
    const Torvane::InputSystem::InputController* input = Torvane::InputSystem::InputController::Instance();
    // The state test keeps these buttons from working behind an open popup that has set
    // DialogWindow.
    if (!CanControlGamepad() || !input || !input->IsGamepadInput() || !InState(GameState::SettingsGame))
        return;
    const engine::InputPlayer* player = input->Player();
    if (!player) return;
    if (player->GetButtonDown(kNextPageAction)) SelectNextPage();
    if (player->GetButtonDown(kPrevPageAction)) SelectPrevPage();
    if (player->GetButtonDown(kResetAction)) Button_ResetSettings();
    // PreventCloseGamepad can hold back the cancel button alone; the page and reset buttons still
    // work.
    if (player->GetButtonDown(kCancelAction) && !PreventCloseGamepad()) Button_Close();
}

void SettingsWindow::Button_ResetSettings() {
    Click();
    SetState(GameState::DialogWindow);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->ResetSettingsWindow) return;
    ResetSettingsWindow& popup = *ui->ResetSettingsWindow;
    // Picks the text for the page being reset. For None the key is null and the popup keeps its
    // previous description.
    const char* key = currentPage == SettingsPage::Common    ? "ResetSettings/Description/CommonPage"
                      : currentPage == SettingsPage::Graphic ? "ResetSettings/Description/GraphicPage"
                      : currentPage == SettingsPage::Inputs  ? "ResetSettings/Description/InputPage"
                                                             : nullptr;
    if (key && popup.description) popup.description->SetText(engine::Localization::Current().GetText(key));
    // The popup can answer after this window is gone, so the callbacks hold a Ref and test it
    // instead of capturing this. The page to reset is read when the player confirms, not when the
    // popup opens.
    engine::Ref<SettingsWindow> self(*this);
    popup.OpenWindow(
        [self] {
            if (!self) return;
            if (self->currentPage == SettingsPage::Graphic) self->ResetGraphicPage();
            if (self->currentPage == SettingsPage::Common) self->ResetCommonPage();
            self->StartRoutine(self->AfterResetCor());
        },
        [self] {
            // Refusing resets nothing but still needs AfterResetCor, which leaves DialogWindow and
            // restores the selection.
            if (self) self->StartRoutine(self->AfterResetCor());
        });
}

engine::Routine SettingsWindow::AfterResetCor() {
    // The state stays DialogWindow until the frame ends, so the button press that answered the
    // popup is not also taken by Update as a close or reset.
    co_await engine::WaitForEndOfFrame();
    Click();
    SetState(GameState::SettingsGame);
    SelectFirstElementPage();
}

// Resets the record first, then pushes the new values through the controls with their handlers
// running, so they are applied by the same path as a player's change.
void SettingsWindow::ResetGraphicPage() {
    z_GameSettingsData& settings = Record();
    settings.ResetGraphic();
    Fill(ssaoToggle, settings.ssaoEnabled, true);
    Fill(showFPSToggle, settings.showFPS, true);
    Fill(fogToggle, settings.fog, true);
    // Cleared before the advanced switch is filled with its handler, which would otherwise store
    // and announce advanced fog while fog is off.
    if (!settings.fog) settings.advancedFog = false;
    ShowComponent(advancedFogToggle, settings.fog);
    Fill(advancedFogToggle, settings.advancedFog, true);
    for (SettingsDropdownUI* dropdown : std::initializer_list<SettingsDropdownUI*>{
             shadows.get(), antiAliasingDropdown.get(), fpsLockDropdown.get(), renderDistanceDropdown.get(),
             modelQualityDropdown.get(), lodBiasDropdown.get(), textureQualityDropdown.get(),
             particlesDropdown.get()})
        if (dropdown) dropdown->OnResetOption();
    // Shown only: vertical sync, full screen and the resolution take effect at the next start.
    Fill(vsyncToggle, settings.vsync);
    Fill(fullscreenMode, settings.IsFullScreen);
    if (settingsResolutionOption) settingsResolutionOption->UpdateViewDropdown();
}

void SettingsWindow::ResetCommonPage() {
    z_GameSettingsData& settings = Record();
    settings.ResetControls();
    settings.ResetOther();
    settings.ResetUI();
    settings.ResetSound();
    // The dropdown resets the language when there is one, which lets it update its own display;
    // the manager is asked directly only without it.
    if (languageDropdown)
        languageDropdown->OnResetOption();
    else if (LocalizationManager* languages = LocalizationManager::Instance())
        languages->ResetLanguageDefault();
    // Unlike the quiet fill in OnOpen, SetValue notifies, so the slider handlers can apply the
    // reset values.
    if (touchSlider) touchSlider->SetValue(settings.Sensetivity);
    if (volumeSlider) volumeSlider->SetValue(settings.Volume);
    if (stickSlider) stickSlider->SetValue(settings.StickSize);
    Fill(soundInBGToggle, settings.soundInBackground, true);
    Fill(showSticks, settings.ShowSticks, true);
    Fill(autoSaveToggle, settings.autoSaveEnable, true);
    Fill(swayDovoToggle, settings.swayDovoEnable, true);
    // A hidden row means this client may not decide on big heads, so its handler is not run.
    if (bigHeadsToggle && bigHeadsToggle->gameObject().activeSelf())
        Fill(bigHeadsToggle, settings.bigHeadsEnable, true);
    Fill(alwaysRunToggle, settings.alwaysRun, true);
    // No handler is needed: it would only click and write the value the record already has.
    Fill(autoShareScreenshotToggle, settings.autoShareScreenshot);
    UpdateStickVisibility(settings.ShowSticks);
    for (SettingsDropdownUI* dropdown :
         std::initializer_list<SettingsDropdownUI*>{particlesDropdown.get(), animationUISpeedDropdown.get()})
        if (dropdown) dropdown->OnResetOption();
    // The controls and interface groups also reset these; show them and let their followers know.
    Fill(verticalInvert, settings.verticalInvert);
    VerticalInvertChanged().Raise(settings.verticalInvert);
    Fill(smoothMouse, settings.SmoothMouse);
    Fill(showFPSToggle, settings.showFPS);
    ApplyFPSMeter(settings.showFPS);
}

void SettingsWindow::OpenAttention() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->FrameLockAttentionWindow)
        ui->FrameLockAttentionWindow->OpenWindow([] { Click(); }, nullptr);
}

// Ends the popup opened by SwitchSwayDovo. The selection returns to the switch that caused it, and
// the state changes back one frame later, so that the closing press is not read again by Update.
// OpenAttention needs no such routine because it does not set DialogWindow itself.
engine::Routine SettingsWindow::AttentionCloseCor() {
    Click();
    if (swayDovoToggle)
        if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(&swayDovoToggle->gameObject());
    co_await engine::WaitForNextFrame();
    SetState(GameState::SettingsGame);
}

void SettingsWindow::SwitchFPSMeter(bool value) {
    Click();
    Record().showFPS = value;
    ApplyFPSMeter(value);
}

void SettingsWindow::SwitchShowSticks(bool value) {
    Click();
    Record().ShowSticks = value;
    UpdateStickVisibility(value);
}

void SettingsWindow::SwitchVerticalInvert(bool value) {
    Click();
    Record().verticalInvert = value;
    VerticalInvertChanged().Raise(value);
}

void SettingsWindow::SwitchGodmode(bool value) {
    Click();
    Torvane::UI::Utils::z_CheatMode::SetActive(value);
}

void SettingsWindow::SwitchVsync(bool value) {
    Click();
    z_GameSettingsData& settings = Record();
    settings.vsync = value;
    // The frame-rate choice is hidden while vertical sync is on. The stored limit is still written
    // below in both cases, so it is in place when vertical sync is turned off.
    ShowComponent(fpsLockDropdown, !value);
    engine::QualitySettings::current().vSyncCount = value ? 1 : 0;
    engine::App::Current().application().targetFrameRate = settings_limits::ClampFrameRate(settings.fpsLock);
}

void SettingsWindow::SwitchSSAO(bool value) {
    Click();
    Record().ssaoEnabled = value;
    SSAOSettingChanged().Raise(value);
    if (value) OpenAttention();
}

void SettingsWindow::SwitchSoundBackground(bool value) {
    Click();
    Record().soundInBackground = value;
}

void SettingsWindow::UpdateSizeStick(float value) {
    Record().StickSize = value;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->stick) return;
    // StickSizeInit takes no argument, so the new size has to be in the stick before the call.
    // Without a stick only the record changes.
    ui->stick->stickBaseRealSize = value;
    ui->stick->StickSizeInit();
}

void SettingsWindow::UpdateVolume(float value) {
    Record().Volume = value;
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVolume(value);
}

void SettingsWindow::UpdateSens(float value) {
    Record().Sensetivity = value;
    SensetivityChanged().Raise(value);
}

void SettingsWindow::SwitchVoiceChat(bool value) {
    Click();
    Record().VoiceChat = value;
}

void SettingsWindow::SwitchTranslationTool(bool enabled) {
    Click();
    Record().translationTool = enabled;
    TranslationToolChanged().Raise(enabled);
}

// Keeps the advanced row in step with fog. Turning fog off hides the row, clears the value and
// announces it; turning fog on only shows the row. So with both on, switching fog off and on again
// leaves advanced fog off.
void SettingsWindow::ShowAdvancedFog(bool fogOn) {
    ShowComponent(advancedFogToggle, fogOn);
    if (fogOn) return;
    Record().advancedFog = false;
    AdvancedFogSettingChanged().Raise(false);
    // Filled without its handler, which would click again and raise the event a second time.
    Fill(advancedFogToggle, false);
}

void SettingsWindow::SwitchFog(bool value) {
    Click();
    Record().fog = value;
    FogSettingChanged().Raise(value);
    ShowAdvancedFog(value);
}

void SettingsWindow::SwitchAdvancedFog(bool value) {
    Click();
    Record().advancedFog = value;
    AdvancedFogSettingChanged().Raise(value);
}

void SettingsWindow::SwitchAutoSave(bool value) {
    Click();
    z_GameSettingsData& settings = Record();
    settings.autoSaveEnable = value;
    // The interval travels with the switch, so a listener can restart its timer without reading
    // the record.
    AutoSaveChanged().Raise(value, settings.autoSaveTimer);
}

// Switching on also opens a notice. The value is stored and the event raised without waiting for
// the answer, and both buttons run the same closing routine, so neither undoes the change.
void SettingsWindow::SwitchSwayDovo(bool value) {
    Click();
    Record().swayDovoEnable = value;
    if (value) {
        SetState(GameState::DialogWindow);
        BaseUIManager* ui = BaseUIManager::Instance();
        if (ui && ui->FrameLockAttentionWindow) {
            engine::Ref<SettingsWindow> self(*this);
            const auto closeSequence = [self] {
                if (self) self->StartRoutine(self->AttentionCloseCor());
            };
            ui->FrameLockAttentionWindow->OpenWindow(closeSequence, closeSequence);
        }
    }
    SwayDovoChanged().Raise(value);
}

void SettingsWindow::SwitchBigHeads(bool value) {
    Click();
    Record().bigHeadsEnable = value;
    BigHeadChanged().Raise(value);
}

void SettingsWindow::SwitchAlwaysRun(bool value) {
    Click();
    Record().alwaysRun = value;
    AlwaysRunChanged().Raise(value);
}

// The name is matched as text at run time, so renaming the member in the record's field table
// requires changing this string too.
void SettingsWindow::SwitchAutoShareScreenshot(bool value) {
    SetSettingBoolValue("autoShareScreenshot", value);
}

void SettingsWindow::SetSettingBoolValue(std::string_view name, bool value) {
    Click();
    z_GameSettingsData& settings = Record();
    bool found = false;
    // Unpacks the field table and tries each entry in turn. The first boolean member with the name
    // is written, and found stops any later one.
    std::apply(
        [&](const auto&... field) {
            const auto write = [&](const auto& one) {
                // Decided at compile time for each field, so the assignment is never compiled for
                // numbers or enumerations. A non-boolean name such as Volume therefore ends up in
                // the warning.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(settings.*(one.member))>, bool>) {
                    if (!found && one.name == name) {
                        settings.*(one.member) = value;
                        found = true;
                    }
                }
            };
            (write(field), ...);
        },
        engine::FieldsOf<z_GameSettingsData>());
    if (!found) engine::LogWarning("Settings: no switch named \"" + std::string(name) + "\"");
}

// The new value comes from the record rather than from the control: when the record says false,
// the switch is set to true and its handler stores that, so the next press gives false. Without an
// assigned switch Fill does nothing and the record stays as it was. The other Toggle methods below
// work the same way.
void SettingsWindow::ToggleSmoothMouse() {
    Fill(smoothMouse, !Record().SmoothMouse, true);
}
void SettingsWindow::ToggleSoundInBackground() {
    Fill(soundInBGToggle, !Record().soundInBackground, true);
}
void SettingsWindow::ToggleFullScreen() {
    Fill(fullscreenMode, !Record().IsFullScreen, true);
}
void SettingsWindow::ToggleShowFPS() {
    Fill(showFPSToggle, !Record().showFPS, true);
}
void SettingsWindow::ToggleVsync() {
    Fill(vsyncToggle, !Record().vsync, true);
}
void SettingsWindow::ToggleSSAO() {
    Fill(ssaoToggle, !Record().ssaoEnabled, true);
}
void SettingsWindow::ToggleFog() {
    Fill(fogToggle, !Record().fog, true);
}
void SettingsWindow::ToggleAdvancedFog() {
    Fill(advancedFogToggle, !Record().advancedFog, true);
}
