/*
 * Picks, applies and stores the game's language and steps through the offered ones. Init copies
 * the list from the localization layer, and until it has run IndexOf finds nothing and the next
 * and previous lookups return their argument. ResetLanguageDefault passes the device language
 * through the progress check into SetLanguage, which updates the layer, the preference, the
 * settings record and the event provider in turn.
 */
#include "game/core/localization/LocalizationManager.hpp"
#include "game/modules/pelorin/glue/z_BaseGameEventProviderForPelorin.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/core/settings/SettingsGameManager.hpp"

namespace {

// Device languages with a language code of their own; every other one is English.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kDeviceLanguageCodes{{
    {"Arabic", "ar-SA"},
    {"Belarusian", "ru"},
    {"Chinese", "zh-CN"},
    {"Czech", "cs-CZ"},
    {"French", "fr"},
    {"German", "de"},
    {"Indonesian", "id-ID"},
    {"Italian", "it"},
    {"Korean", "ko-KR"},
    {"Polish", "pl"},
    {"Portuguese", "pt-BR"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Spanish", "es-ES"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
}};

constexpr std::string_view kRussian = "ru";
constexpr const char* kLanguagePreference = "Language";

}  // namespace

void LocalizationManager::Init() {
    const std::vector<engine::Language>& languages = engine::Localization::Current().languages();
    // Emptied first, so a repeated Init rebuilds the list without duplicates.
    availableLanguages.clear();
    availableLanguages.reserve(languages.size());
    for (const engine::Language& language : languages)
        if (language.code != SYSTEM_ID_LANGUAGE) availableLanguages.push_back(language);
}

std::string LocalizationManager::GetLangBySystemDefault() {
    const std::string& deviceLanguage = engine::App::Current().application().systemLanguage;
    for (const auto& [language, code] : kDeviceLanguageCodes)
        if (language == deviceLanguage) return std::string(code);
    return std::string(engine::kFallbackLanguage);
}

void LocalizationManager::ResetLanguageDefault() {
    std::string code = GetLangBySystemDefault();
    // A German device with "de" at 80 gets the fall-back language, and at 100 keeps "de"; "ru"
    // stays at any progress. Without a progress asset each code counts as 100, so nothing falls
    // back.
    if (GetProgressTranslation(code) < 100.0f && code != kRussian) code = engine::kFallbackLanguage;
    SetLanguage(code);
}

void LocalizationManager::SetLanguage(const std::string& languageCode) {
    engine::Localization::Current().SetLanguage(languageCode);
    engine::CurrentPreferences().SetString(kLanguagePreference, languageCode);
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        settings->model().languageCode = languageCode;
    else
        engine::LogWarning("SetLanguage: no settings store to keep the language " + languageCode);
    // The provider receives just the first two characters, so "pt-BR" arrives as "pt".
    if (auto* provider = Pelorin::z_BaseGameEventProviderForPelorin::Instance())
        provider->OnLanguageCodeChanged(languageCode.substr(0, 2));
}

int LocalizationManager::IndexOf(std::string_view languageCode) const {
    const auto found =
        std::find_if(availableLanguages.begin(), availableLanguages.end(),
                     [&](const engine::Language& language) { return language.code == languageCode; });
    return found == availableLanguages.end() ? -1 : static_cast<int>(found - availableLanguages.begin());
}

std::string LocalizationManager::GetNextLanguageCode(std::string_view current) const {
    if (availableLanguages.empty()) return std::string(current);
    // An unknown code has index -1, so adding 1 lands on the first entry. In a list of five, the
    // last index 4 gives min(5, 4) and stays put.
    return CodeAt(std::min(IndexOf(current) + 1, static_cast<int>(availableLanguages.size()) - 1));
}

std::string LocalizationManager::GetPrevLanguageCode(std::string_view current) const {
    if (availableLanguages.empty()) return std::string(current);
    // Lifts both -1 (from the first entry) and -2 (from an unknown code) to 0.
    return CodeAt(std::max(IndexOf(current) - 1, 0));
}

float LocalizationManager::GetProgressTranslation(std::string_view languageCode) const {
    return localizationProgress ? localizationProgress->GetProgress(languageCode) : 100.0f;
}

std::string LocalizationManager::CodeAt(int index) const {
    // The index is not checked here: callers first rule out an empty list, then clamp it to the
    // list's bounds.
    return availableLanguages[static_cast<size_t>(index)].code;
}
