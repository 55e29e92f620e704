/*
 * Offers the screen sizes that fit the native one and applies the player's choice. Initialize
 * builds the list once from the record and hooks the dropdown; refreshing the view only refills
 * the options and selects the stored size. A choice travels from the dropdown to the index and the
 * record, then to the screen, and finally to ResolutionChanged. The dropdown shows the entries in
 * list order, so one index serves both.
 */
#include "game/core/settings/SettingsResolutionOption.hpp"

#include <algorithm>
#include <functional>

#include "engine/core/App.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace {

struct ResolutionEvents {
    engine::Event<float, float> changed;
};

z_GameSettingsData* Record() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    return settings ? &settings->model() : nullptr;
}

}  // namespace

size_t CustomResolution::Hash() const {
    const std::hash<int32_t> hashInt;
    const size_t resolutionHash = hashInt(resolution.width) ^ (hashInt(resolution.height) << 1) ^
                                  (hashInt(resolution.refreshRate) << 2);
    return resolutionHash ^ (std::hash<bool>{}(isNative)*397);
}

namespace ResolutionsExt {

bool IsSupported(const CustomResolution& entry, int32_t nativeWidth, int32_t nativeHeight) {
    // The native entry passes without a size check, so the built list holds at least that entry.
    return entry.isNative ||
           (entry.resolution.width <= nativeWidth && entry.resolution.height <= nativeHeight);
}

bool IsEqualSize(const CustomResolution& entry, int32_t width, int32_t height) {
    return entry.resolution.width == width && entry.resolution.height == height;
}

bool IsNativeSize(const CustomResolution& entry, int32_t nativeWidth, int32_t nativeHeight) {
    return IsEqualSize(entry, nativeWidth, nativeHeight);
}

}  // namespace ResolutionsExt

engine::Event<float, float>& SettingsResolutionOption::ResolutionChanged() {
    return engine::AppStatic<ResolutionEvents>::Get().changed;
}

std::vector<CustomResolution> SettingsResolutionOption::BuildList(int32_t nativeWidth, int32_t nativeHeight) {
    const bool nativeIsFullHd = nativeWidth == 1920 && nativeHeight == 1080;
    // The height test guards the division when no native height is known.
    const bool wide =
        nativeHeight > 0 && static_cast<float>(nativeWidth) / static_cast<float>(nativeHeight) >= 2.1f;
    // The native size goes first, which makes index 0 the fallback in Initialize. A 2400 x 1080
    // screen yields 2400x1080, 1920x1080, 1280x591 and 640x360, in that order.
    std::vector<CustomResolution> candidates{{true, {nativeWidth, nativeHeight, 0}}};
    if (!nativeIsFullHd) candidates.push_back({false, {1920, 1080, 0}});
    candidates.push_back({false, {1280, wide ? 591 : 720, 0}});
    candidates.push_back({false, {640, 360, 0}});

    std::vector<CustomResolution> list;
    for (CustomResolution entry : candidates) {
        // Marking has to come before the duplicate search, because equality compares the mark too.
        // On a 1280 x 720 screen the fixed 1280 x 720 entry becomes native here, equals the first
        // entry and is dropped; unmarked, it would be listed twice.
        if (ResolutionsExt::IsNativeSize(entry, nativeWidth, nativeHeight)) entry.isNative = true;
        if (!ResolutionsExt::IsSupported(entry, nativeWidth, nativeHeight)) continue;
        if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
    }
    return list;
}

std::string SettingsResolutionOption::OptionText(const CustomResolution& entry) {
    return std::to_string(entry.resolution.width) + "x" + std::to_string(entry.resolution.height) +
           (entry.isNative ? " (*)" : "");
}

void SettingsResolutionOption::Initialize() {
    if (initialized) return;
    const z_GameSettingsData* settings = Record();
    if (!settings) return;
    // Set only once the record is available, so a call made too early leaves the work to a later
    // one.
    initialized = true;
    resolutions = BuildList(settings->nativeResolutionWidth, settings->nativeResolutionHeight);
    currentResolutionIndex = 0;
    for (size_t i = 0; i < resolutions.size(); ++i) {
        if (ResolutionsExt::IsEqualSize(resolutions[i], settings->currentResolutionWidth,
                                        settings->currentResolutionHeight)) {
            currentResolutionIndex = static_cast<int32_t>(i);
            break;
        }
    }
    if (!resolutionList) return;
    // Clearing removes every earlier subscriber of this dropdown, not just this object's, so
    // handlers hooked up before this point are lost.
    resolutionList->onValueChanged().Clear();
    resolutionList->onValueChanged().Subscribe(this, &SettingsResolutionOption::OnResolutionChange);
}

void SettingsResolutionOption::OnEnable() {
    if (resolutionList) UpdateViewDropdown();
}

void SettingsResolutionOption::UpdateViewDropdown() {
    // Does nothing after its first success, so the view can be refreshed whether or not Start has
    // run.
    Initialize();
    const z_GameSettingsData* settings = Record();
    if (!resolutionList || !settings) return;
    std::vector<engine::ui::OptionData> options;
    for (size_t i = 0; i < resolutions.size(); ++i) {
        options.push_back({OptionText(resolutions[i]), {}});
        // If no entry has the stored size, the index keeps its previous value.
        if (ResolutionsExt::IsEqualSize(resolutions[i], settings->currentResolutionWidth,
                                        settings->currentResolutionHeight))
            currentResolutionIndex = static_cast<int32_t>(i);
    }
    resolutionList->SetOptions(std::move(options));
    // Set silently, since a notification would run OnResolutionChange: a click sound, a screen
    // change and an event just for showing the page.
    resolutionList->SetValueWithoutNotify(currentResolutionIndex);
}

void SettingsResolutionOption::OnResolutionChange(int index) {
    // The click sounds before the index is checked, so a rejected index is heard too.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    z_GameSettingsData* settings = Record();
    if (index < 0 || index >= static_cast<int>(resolutions.size()) || !settings) return;
    // The index and the record are updated first: UpdateResolution picks its entry by the index,
    // and subscribers to the event can already read the new size from the record.
    currentResolutionIndex = index;
    const engine::Resolution& chosen = resolutions[static_cast<size_t>(index)].resolution;
    settings->currentResolutionWidth = chosen.width;
    settings->currentResolutionHeight = chosen.height;
    UpdateResolution();
    ResolutionChanged().Raise(static_cast<float>(chosen.width), static_cast<float>(chosen.height));
}

void SettingsResolutionOption::UpdateResolution() {
    Initialize();
    const z_GameSettingsData* settings = Record();
    if (!settings || currentResolutionIndex < 0 ||
        currentResolutionIndex >= static_cast<int32_t>(resolutions.size()))
        return;
    const engine::Resolution& entry = resolutions[static_cast<size_t>(currentResolutionIndex)].resolution;
    // The size comes from the chosen entry, but the window mode is read from the record at each
    // call, so this can also be used after only `IsFullScreen` has changed.
    engine::Screen::SetResolution(
        entry.width, entry.height,
        settings->IsFullScreen ? engine::FullScreenMode::FullScreenWindow : engine::FullScreenMode::Windowed,
        entry.refreshRate);
}
