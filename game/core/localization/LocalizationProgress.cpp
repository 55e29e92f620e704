/*
 * Keeps translation percentages by language code. Filling discards the old records and starts each
 * language at zero, while lookup is a linear scan that reads an unlisted code as fully translated.
 */
#include "game/core/localization/LocalizationProgress.hpp"

#include "engine/text/Localization.hpp"

namespace Torvane::Localization {

float LocalizationProgress::GetProgress(std::string_view languageCode) const {
    for (const LocalizationProgressData& record : progressLanguages)
        if (record.languageCode == languageCode) return record.progress;
    return 100.0f;
}

void LocalizationProgress::Fill() {
    progressLanguages.clear();
    for (const engine::Language& language : engine::Localization::Current().languages())
        if (language.code != engine::kSystemIdLanguage) progressLanguages.push_back({language.code, 0.0f});
}

}  // namespace Torvane::Localization
