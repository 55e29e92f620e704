/*
 * Loads the game's texts and the data on how far each translation has come, both from the
 * localization folder inside the app's content.
 */
#include "content/text/LocalizationContent.hpp"

#include <string>
#include <vector>

#include "content/ContentFolder.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Localization.hpp"

namespace content {
namespace {

std::filesystem::path LocalizationFolder(engine::App& app) {
    return ContentFolder(app) / "data" / "localization";
}

}  // namespace

void RegisterLocalization(engine::App& app) {
    // Comes first so that Localization::Current() below belongs to this app.
    app.MakeCurrent();
    engine::Localization::Current().LoadFolder(LocalizationFolder(app));
}

std::shared_ptr<Torvane::Localization::LocalizationProgress> LoadLocalizationProgress(
    const std::filesystem::path& file) {
    using Torvane::Localization::LocalizationProgressData;
    const auto text = engine::files::ReadAllText(file);
    std::vector<LocalizationProgressData> records;
    std::string error;
    // The text is tested first, so a missing file never reaches the reader; the error is then
    // still empty, and the log line goes without a reason.
    if (!text || !engine::DeserializeRecord(*text, records, &error)) {
        engine::LogError("Localization: cannot read the translation progress " + file.string() +
                         (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    // The read succeeded but left a message, so this is only a warning and the records are kept.
    if (!error.empty()) engine::LogWarning("Localization: " + file.string() + ": " + error);
    auto progress = std::make_shared<Torvane::Localization::LocalizationProgress>();
    progress->progressLanguages = std::move(records);
    return progress;
}

std::shared_ptr<Torvane::Localization::LocalizationProgress> LoadLocalizationProgress() {
    // Relies on a current app to find the folder.
    return LoadLocalizationProgress(LocalizationFolder(engine::App::Current()) / "progress.json");
}

}  // namespace content
