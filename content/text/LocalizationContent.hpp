#pragma once

#include <filesystem>
#include <memory>

#include "game/core/localization/LocalizationProgress.hpp"

namespace engine {
class App;
}

namespace content {

// Loads the texts of content/data/localization into the app's localization.
void RegisterLocalization(engine::App& app);

// The translation progress of every language, from the file's list of records; a file that cannot be
// read is logged and gives none, so every language counts as complete.
std::shared_ptr<Torvane::Localization::LocalizationProgress> LoadLocalizationProgress(
    const std::filesystem::path& file);
// The authored progress of content/data/localization.
std::shared_ptr<Torvane::Localization::LocalizationProgress> LoadLocalizationProgress();

}  // namespace content
