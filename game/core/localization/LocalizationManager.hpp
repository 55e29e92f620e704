#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Localization.hpp"
#include "game/core/localization/LocalizationProgress.hpp"
#include "game/utils/singletons/Singleton.hpp"

// Chooses the language of the localization layer: the stored choice, else the device language with
// a fall-back for unfinished translations; keeps the languages offered to the player and their
// translation progress. Kept across scene loads.
class LocalizationManager : public Torvane::Utils::Singleton<LocalizationManager> {
public:
    static constexpr std::string_view SYSTEM_ID_LANGUAGE = engine::kSystemIdLanguage;

    LocalizationManager() { doNotDestroyOnLoad = true; }

    std::string helpTranslateURL = "https://example.org/driftwood/help-translate";
    std::shared_ptr<Torvane::Localization::LocalizationProgress> localizationProgress;

    // Builds the offered languages from the localization layer's list, without "system-id".
    void Init();
    const std::vector<engine::Language>& AvailableLanguages() const { return availableLanguages; }

    // The language code of the device language.
    static std::string GetLangBySystemDefault();
    // The device's language; an unfinished translation falls back to English, but for Russian.
    void ResetLanguageDefault();
    // Switches every text, stores the code in the "Language" preference and in the settings record.
    void SetLanguage(const std::string& languageCode);

    // Position among the offered languages (exact comparison), or -1.
    int IndexOf(std::string_view languageCode) const;
    // The code after or before `current`, staying at the ends; an unknown code answers the first.
    std::string GetNextLanguageCode(std::string_view current) const;
    std::string GetPrevLanguageCode(std::string_view current) const;
    // 100 without a progress asset.
    float GetProgressTranslation(std::string_view languageCode) const;

private:
    std::string CodeAt(int index) const;

    std::vector<engine::Language> availableLanguages;
};
