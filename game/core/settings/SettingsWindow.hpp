#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/settings/SettingsDropdowns.hpp"
#include "game/core/settings/SettingsOptionSwitcher.hpp"
#include "game/core/settings/SettingsResolutionOption.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/ui/WindowPopup.hpp"

namespace Torvane::InputSystem {
class InputSettingsUI;
}

// The window in which the player changes the settings record, on three pages: Common, Graphic and
// Inputs. Every control writes its field and applies it at once; the static events let the rest of
// the game follow. The window never saves: the record is written with the other stores.
class SettingsWindow : public WindowPopup {
public:
    enum class SettingsPage { None = 0, Common = 1, Graphic = 2, Inputs = 3 };

    // One page tab: switching it on shows its page.
    class SettingsCustomToggleView : public engine::Behaviour {
    public:
        engine::Ref<engine::ui::Toggle> toggle;
        SettingsPage pageOpened = SettingsPage::None;
        engine::Ref<::SettingsWindow> SettingsWindow;

        // Takes the tab's reports, once.
        void Listen();

    protected:
        void Start() override;
        void OnDestroy() override;

    private:
        engine::Ref<engine::ui::Toggle> listened_;
    };

    struct SettingsPageData {
        engine::Ref<SettingsCustomToggleView> toggle;
        engine::Ref<engine::SceneObject> content;
    };

    // Gamepad actions of the window.
    static constexpr int32_t kNextPageAction = 88;
    static constexpr int32_t kPrevPageAction = 87;
    static constexpr int32_t kResetAction = 84;
    static constexpr int32_t kCancelAction = 36;

    engine::Ref<engine::ui::Slider> stickSlider;
    engine::Ref<engine::ui::Slider> touchSlider;
    engine::Ref<engine::ui::Slider> volumeSlider;
    engine::Ref<Torvane::InputSystem::InputSettingsUI> KeyBinderScroll;

    engine::Ref<SettingsAntiAliasingDropdown> antiAliasingDropdown;
    engine::Ref<SettingsLocalizationDropdown> languageDropdown;
    engine::Ref<SettingsParticlesDropdown> particlesDropdown;
    engine::Ref<SettingsAnimationUISpeedDropdown> animationUISpeedDropdown;
    engine::Ref<SettingsShadowsDropdown> shadows;
    engine::Ref<SettingsFpsLockDropdown> fpsLockDropdown;
    engine::Ref<SettingsRenderDistanceDropdown> renderDistanceDropdown;
    engine::Ref<SettingsModelQualityDropdown> modelQualityDropdown;
    engine::Ref<SettingsLodBiasDropdown> lodBiasDropdown;
    engine::Ref<SettingsTextureQualityDropdown> textureQualityDropdown;
    engine::Ref<SettingsResolutionOption> settingsResolutionOption;

    using Switch = engine::Ref<SettingsOptionSwitcher>;
    Switch showSticks, smoothMouse, verticalInvert, soundInBGToggle, autoSaveToggle, swayDovoToggle,
        bigHeadsToggle, alwaysRunToggle, autoShareScreenshotToggle, showFPSToggle, vsyncToggle, fogToggle,
        advancedFogToggle, fullscreenMode, ssaoToggle;

    engine::Ref<GodmodeActivator> godmodeActivator;
    engine::Ref<engine::SceneObject> godmodeSetting;
    engine::Ref<::UnlockGodmodeWindow> UnlockGodmodeWindow;

    std::vector<SettingsPageData> settingsPageData;
    SettingsPage currentPage = SettingsPage::None;
    std::function<void()> OpenAction;
    std::function<void()> CloseAction;

    static engine::Event<bool>& SSAOSettingChanged();
    static engine::Event<bool>& FogSettingChanged();
    static engine::Event<bool>& AdvancedFogSettingChanged();
    static engine::Event<bool>& TranslationToolChanged();
    // Raised with the look sensitivity by its slider and at every opening.
    static engine::Event<float>& SensetivityChanged();
    // Nothing raises it: the smooth-mouse value is read when the cameras start.
    static engine::Event<bool>& SmoothMouseChanged();
    static engine::Event<bool>& VerticalInvertChanged();
    static engine::Event<bool>& SwayDovoChanged();
    static engine::Event<bool>& BigHeadChanged();
    static engine::Event<bool>& AlwaysRunChanged();
    // The auto-save switch and its interval in seconds.
    static engine::Event<bool, float>& AutoSaveChanged();

    void OpenWindow(SettingsPage page);
    using WindowPopup::OpenWindow;
    // Only in the state SettingsGame: click, close, then CloseAction.
    void Button_Close();
    // Asks, then resets the current page to its defaults.
    void Button_ResetSettings();
    void SelectPage(SettingsPage page);
    void TogglePage(SettingsPage page);
    void SelectNextPage();
    void SelectPrevPage();
    // After the frame, selects the current page's first control.
    void SelectFirstElementPage();

    // Control handlers; every switch handler clicks first, the sliders do not.
    void SwitchFPSMeter(bool value);
    void SwitchShowSticks(bool value);
    void SwitchVerticalInvert(bool value);
    void SwitchGodmode(bool value);
    void SwitchVsync(bool value);
    void SwitchSSAO(bool value);
    void SwitchSoundBackground(bool value);
    void UpdateSizeStick(float value);
    void UpdateVolume(float value);
    void UpdateSens(float value);
    void SwitchVoiceChat(bool value);
    void SwitchTranslationTool(bool enabled);
    void SwitchFog(bool value);
    void SwitchAdvancedFog(bool value);
    void SwitchAutoSave(bool value);
    void SwitchSwayDovo(bool value);
    void SwitchBigHeads(bool value);
    void SwitchAlwaysRun(bool value);
    void SwitchAutoShareScreenshot(bool value);
    // Writes the record's boolean member of that name, found through the record's field table;
    // any other name is logged and changes nothing.
    void SetSettingBoolValue(std::string_view name, bool value);

    // The gamepad rows: each flips the record's value with its switch's handler running.
    void ToggleSmoothMouse();
    void ToggleSoundInBackground();
    void ToggleFullScreen();
    void ToggleShowFPS();
    void ToggleVsync();
    void ToggleSSAO();
    void ToggleFog();
    void ToggleAdvancedFog();

protected:
    void OnOpen() override;
    void Update() override;

private:
    void FillControls();
    void ResetGraphicPage();
    void ResetCommonPage();
    void ShowAdvancedFog(bool fogOn);
    void OpenAttention();
    engine::Routine SelectFirstElementCor();
    engine::Routine AfterResetCor();
    engine::Routine AttentionCloseCor();
};
