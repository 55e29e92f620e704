/*
 * Keeps the chosen folder in the app's statics, so each app has its own.
 */
#include "content/ContentFolder.hpp"

#include "engine/core/App.hpp"

namespace content {
namespace {

struct ChosenContentFolder {
    std::filesystem::path folder = DRIFTWOOD_CONTENT_DIR;
};

}  // namespace

// The reference points at the stored path, so a later SetContentFolder shows through it.
const std::filesystem::path& ContentFolder(engine::App& app) {
    return app.statics().Get<ChosenContentFolder>().folder;
}

void SetContentFolder(engine::App& app, std::filesystem::path folder) {
    app.statics().Get<ChosenContentFolder>().folder = std::move(folder);
}

}  // namespace content
