/*
 * Supplies the option texts, stored fields and effects of the individual settings dropdowns. For
 * the enumeration and step dropdowns the base templates turn an option index into a value, store
 * it in the settings record and call the effect defined here, which either raises an event or
 * writes to the engine's settings. A reset shows and applies what the record already holds, so the
 * defaults must be in the record before it is called. The monitor and language dropdowns handle
 * their choices themselves, since one spans several frames and the other may need a popup.
 */
#include "game/core/settings/SettingsDropdowns.hpp"

#include <sstream>

#include "engine/core/App.hpp"
#include "engine/render/MonitorPreference.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/TextCase.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/links/WebLinks.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/settings/SettingsLimits.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

// The events behind the static accessors below, held together as one application-wide object, so
// subscribers need no dropdown instance.
struct DropdownEvents {
    engine::Event<> particlesSettingsChanged;
    engine::Event<> renderDistanceChanged;
    engine::Event<float> animationUISpeedChanged;
};

DropdownEvents& Events() {
    return engine::AppStatic<DropdownEvents>::Get();
}

}  // namespace

engine::Event<>& SettingsParticlesDropdown::ParticlesSettingsChanged() {
    return Events().particlesSettingsChanged;
}

// The order of the keys must follow the enumeration's numbers, because SettingsEnumDropdown casts
// the option index straight to the enumeration. The same holds for the other enumeration
// dropdowns.
std::vector<std::string> SettingsParticlesDropdown::Keys() const {
    return {"Settings/Particles/All", "Settings/Particles/Small", "Settings/Particles/Off"};
}

engine::Event<>& SettingsRenderDistanceDropdown::RenderDistanceChanged() {
    return Events().renderDistanceChanged;
}

std::vector<std::string> SettingsRenderDistanceDropdown::Keys() const {
    return {"Settings/RenderDistance/Maximum", "Settings/RenderDistance/Far",
            "Settings/RenderDistance/Middle", "Settings/RenderDistance/Near",
            "Settings/RenderDistance/Nearest"};
}

float SettingsRenderDistanceDropdown::GetCameraFarClipPlane(RenderDistanceType distance) {
    switch (distance) {
        case RenderDistanceType::Far:
            return 500.0f;
        case RenderDistanceType::Middle:
            return 200.0f;
        case RenderDistanceType::Near:
            return 100.0f;
        case RenderDistanceType::Nearest:
            return 50.0f;
        // Takes in Maximum as well as a stored number outside the enumeration, so a caller gets a
        // usable distance either way.
        default:
            return 3000.0f;
    }
}

engine::Event<float>& SettingsAnimationUISpeedDropdown::AnimationUISpeedChanged() {
    return Events().animationUISpeedChanged;
}

std::vector<std::string> SettingsAnimationUISpeedDropdown::Keys() const {
    return {"Settings/AnimationSpeedUI/Normal", "Settings/AnimationSpeedUI/Fast",
            "Settings/AnimationSpeedUI/Off"};
}

// Runs on a reset too, through the default Reset. On a choice the record already holds the new
// speed when the event is raised.
void SettingsAnimationUISpeedDropdown::Chosen(AnimationSpeedUIType speed) {
    AnimationUISpeedChanged().Raise(static_cast<float>(GetSpedAnimationMultiplayer(speed)));
}

int32_t SettingsAnimationUISpeedDropdown::GetSpedAnimationMultiplayer(AnimationSpeedUIType speed) {
    switch (speed) {
        case AnimationSpeedUIType::Fast:
            return 2;
        case AnimationSpeedUIType::Off:
            return 1000;
        default:
            return 1;
    }
}

std::vector<std::string> SettingsShadowsDropdown::Keys() const {
    return {"Settings/Shadows/Disabled", "Settings/Shadows/HardOnly", "Settings/Shadows/All"};
}

void SettingsShadowsDropdown::Chosen(ShadowsType shadows) {
    SetQualitySettings(shadows);
    // Belongs to the player's choice alone: Reset is overridden to skip Chosen, so restoring
    // shadows opens no popup.
    if (shadows != ShadowsType::Disabled) OpenAttention();
}

void SettingsShadowsDropdown::SetQualitySettings(ShadowsType shadows) {
    engine::QualitySettings& quality = engine::QualitySettings::current();
    switch (shadows) {
        case ShadowsType::Disabled:
            quality.shadows = engine::ShadowQuality::Disable;
            break;
        case ShadowsType::HardOnly:
            quality.shadows = engine::ShadowQuality::HardOnly;
            break;
        case ShadowsType::Soft:
            quality.shadows = engine::ShadowQuality::All;
            break;
    }
}

std::vector<std::string> SettingsModelQualityDropdown::Keys() const {
    return {"Settings/ModelQuality/High", "Settings/ModelQuality/Medium", "Settings/ModelQuality/Low"};
}

void SettingsModelQualityDropdown::SetQualitySetting(ModelQualityType quality) {
    // The enumeration's number is itself the level written, so renumbering the enumeration would
    // change the effect. The check keeps undefined stored numbers out.
    if (engine::IsDefined(quality))
        engine::QualitySettings::current().maximumLODLevel = engine::ToUnderlying(quality);
}

std::vector<std::string> SettingsLodBiasDropdown::Keys() const {
    return {"Settings/LodBias/Far", "Settings/LodBias/Normal", "Settings/LodBias/Near"};
}

void SettingsLodBiasDropdown::SetQualitySetting(LodBiasType bias) {
    // A reference into the current quality settings, so the assignments below change them
    // directly.
    float& lodBias = engine::QualitySettings::current().lodBias;
    switch (bias) {
        case LodBiasType::Far:
            lodBias = 2.0f;
            break;
        case LodBiasType::Normal:
            lodBias = 1.0f;
            break;
        case LodBiasType::Near:
            lodBias = 0.5f;
            break;
    }
}

std::vector<std::string> SettingsTextureQualityDropdown::Keys() const {
    return {"Settings/TextureQuality/High", "Settings/TextureQuality/Medium", "Settings/TextureQuality/Low"};
}

void SettingsTextureQualityDropdown::SetQualitySettings(TextureQualityType quality) {
    if (!engine::IsDefined(quality)) return;
    int32_t& limit = engine::QualitySettings::current().globalTextureMipmapLimit;
    const int32_t wanted = engine::ToUnderlying(quality);
    if (limit != wanted) limit = wanted;
}

void SettingsAntiAliasingDropdown::FillingTranslationList() {
    // One text per entry of Steps, in the same order: option 2 reads "x4" and applies 4.
    translation = Localized({"Settings/AntiAliasing/Disabled", "Settings/AntiAliasing/x2",
                             "Settings/AntiAliasing/x4", "Settings/AntiAliasing/x8"});
}

const std::array<int32_t, 4>& SettingsAntiAliasingDropdown::Steps() const {
    static const std::array<int32_t, 4> kCounts{0, 2, 4, 8};
    return kCounts;
}

void SettingsAntiAliasingDropdown::SetQualitySetting(int32_t antiAliasing) {
    // Clamped because a reset passes the stored number, which need not be one of the steps.
    engine::QualitySettings::current().antiAliasing = settings_limits::ClampAntiAliasing(antiAliasing);
}

const std::array<int32_t, 4>& SettingsFpsLockDropdown::Steps() const {
    // Longer than the two option texts. Choices reach 30 and 60, while a stored 90 or 120 is still
    // recognised by ShowStored, as index 2 or 3, rather than falling back to the first step.
    static const std::array<int32_t, 4> kRates{30, 60, 90, 120};
    return kRates;
}

void SettingsFpsLockDropdown::Apply(int32_t value) {
    engine::App::Current().application().targetFrameRate = settings_limits::ClampFrameRate(value);
}

void SettingsFpsLockDropdown::OnSettingsWindowOpened() {
    gameObject().SetActive(IsShowOption());
    ShowStored();
}

void SettingsFpsLockDropdown::OnResetOption() {
    // The row's visibility is settled first; the base then shows the stored rate and applies it.
    gameObject().SetActive(IsShowOption());
    SettingsStepDropdown<4>::OnResetOption();
}

void SettingsMonitorDropdown::FillingTranslationList() {
    // Runs again on a language change, so the old names must go or the list would grow.
    translation.clear();
    const std::string format = engine::Localization::Current().GetText("Settings/Monitor/DisplayNumber");
    // Display indices start at 0 but the names count from 1.
    for (int32_t i = 0; i < engine::Display::displayCount(); ++i)
        translation.push_back(engine::FormatText(format, std::to_string(i + 1)));
}

void SettingsMonitorDropdown::SetValue(int index) {
    Click();
    StartRoutine(ChangeMonitor(index));
}

engine::Routine SettingsMonitorDropdown::ChangeMonitor(int index) {
    // Without a settings store the choice is not recorded, but the display is still changed.
    if (z_GameSettingsData* record = Record()) record->MonitorIndex = index;
    engine::Display::Activate(index);
    // Three frames pass between activating the display and making it the preferred one, which is
    // why the choice runs as a routine.
    for (int frame = 0; frame < 3; ++frame) co_await engine::WaitForNextFrame();
    engine::SetPreferredMonitor(index);
}

std::string SettingsLocalizationDropdown::OptionText(const std::string& nativeName, float progress,
                                                     const std::string& culture) {
    // Without " (" find returns npos and substr keeps the whole name.
    const std::string name = nativeName.substr(0, nativeName.find(" ("));
    // Lower-casing first gives ToTitleCase the same input however the name was capitalised.
    std::string text = engine::ToTitleCase(engine::ToLowerCase(name, culture), culture);
    if (progress < 100.0f) {
        std::ostringstream number;
        // A stream drops trailing zeros: 87.5 gives "87.5" and 50 gives "50", where std::to_string
        // would give "87.500000".
        number << progress;
        text += " (" + number.str() + "%)";
    }
    return text;
}

void SettingsLocalizationDropdown::FillingTranslationList() {
    translation.clear();
    defaultLanguage = 0;
    const LocalizationManager* languages = LocalizationManager::Instance();
    if (languages) {
        const std::string& culture = engine::Localization::Current().currentLanguage();
        const std::vector<engine::Language>& available = languages->AvailableLanguages();
        for (size_t i = 0; i < available.size(); ++i) {
            translation.push_back(OptionText(available[i].nativeName,
                                             languages->GetProgressTranslation(available[i].code), culture));
            if (available[i].code == engine::kFallbackLanguage) defaultLanguage = static_cast<int32_t>(i);
        }
    }
    // Added even without a language manager. Being last, its index equals the number of languages,
    // which is how ChooseLanguage recognises it.
    translation.emplace_back("Didn't found your language?");
}

void SettingsLocalizationDropdown::ShowStored() {
    const LocalizationManager* languages = LocalizationManager::Instance();
    const z_GameSettingsData* record = Record();
    if (!languages || !record) return;
    const int index = languages->IndexOf(record->languageCode);
    // A stored code that is not among the offered languages leaves the shown option as it is.
    if (index >= 0) Show(index);
}

void SettingsLocalizationDropdown::OnResetOption() {
    // Must come before ShowStored, which reads the language code from the record.
    if (LocalizationManager* languages = LocalizationManager::Instance()) languages->ResetLanguageDefault();
    ShowStored();
}

void SettingsLocalizationDropdown::SetValue(int index) {
    Click();
    ChooseLanguage(index, true);
}

// An index within the language list sets that language; a higher one is the help entry.
// `askForHelp` is false when the code itself goes back to the default, which must not open another
// popup.
void SettingsLocalizationDropdown::ChooseLanguage(int index, bool askForHelp) {
    LocalizationManager* languages = LocalizationManager::Instance();
    if (!languages || index < 0) return;
    const std::vector<engine::Language>& available = languages->AvailableLanguages();
    if (index < static_cast<int>(available.size())) {
        // Held as a copy because it is needed again after SetLanguage has run.
        const std::string code = available[static_cast<size_t>(index)].code;
        languages->SetLanguage(code);
        // The language is already set here, so accepting or cancelling the popup does not change
        // it.
        if (askForHelp && languages->GetProgressTranslation(code) < 100.0f)
            OpenHelpPopup([] { OpenWebLink(LocalizationManager::Instance()->helpTranslateURL); }, [] {});
        return;
    }
    // Stops a loop: with no languages the default index 0 is the help entry itself, and returning
    // to it would open the popup again.
    if (!askForHelp) return;
    // The popup's callbacks can run after the dropdown is gone, so they hold a reference that is
    // tested before use.
    engine::Ref<SettingsLocalizationDropdown> self(*this);
    const auto backToDefault = [self] {
        if (!self) return;
        // Show does not notify, so SetValue is not triggered and the language has to be set
        // explicitly.
        self->Show(self->defaultLanguage);
        self->ChooseLanguage(self->defaultLanguage, false);
    };
    OpenHelpPopup(
        [backToDefault] {
            // The help entry stands for no language, so accepting also returns to the default
            // before the page opens.
            backToDefault();
            OpenWebLink(LocalizationManager::Instance()->helpTranslateURL);
        },
        backToDefault);
}

void SettingsLocalizationDropdown::OpenHelpPopup(std::function<void()> onAccept,
                                                 std::function<void()> onCancel) {
    BaseUIManager* ui = BaseUIManager::Instance();
    // Without the window neither callback runs and the game state stays untouched.
    if (!ui || !ui->TranslationHelpWindow) return;
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->SetGameState(Torvane::GameState::DialogWindow);
    // Undoes the DialogWindow state once the popup is answered. It looks the managers up again
    // instead of capturing them, as they may have changed while the popup was open.
    const auto backToPage = [] {
        if (Torvane::GameManager* game = Torvane::GameManager::Instance())
            game->SetGameState(Torvane::GameState::SettingsGame);
        BaseUIManager* manager = BaseUIManager::Instance();
        if (manager && manager->SettingsWindow) manager->SettingsWindow->SelectFirstElementPage();
    };
    ui->TranslationHelpWindow->OpenWindow(
        [onAccept, backToPage] {
            Click();
            onAccept();
            backToPage();
        },
        [onCancel, backToPage] {
            Click();
            onCancel();
            backToPage();
        });
}
