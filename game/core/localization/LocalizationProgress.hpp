#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"

namespace Torvane::Localization {

struct LocalizationProgressData {
    std::string languageCode;
    // Percent of the texts translated, 0 to 100.
    float progress = 0.0f;
};
DRIFTWOOD_FIELDS(LocalizationProgressData, languageCode, progress)

// How far each language's translation has come.
class LocalizationProgress : public engine::Object {
public:
    LocalizationProgress() : engine::Object("LocalizationProgress") {}

    std::vector<LocalizationProgressData> progressLanguages;

    // The progress of the first record of the code; 100 when there is none.
    float GetProgress(std::string_view languageCode) const;
    // Authoring: one record at 0 per supported language of the current app but "system-id".
    void Fill();
};

}  // namespace Torvane::Localization
