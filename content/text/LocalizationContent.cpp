#include "content/text/LocalizationContent.hpp"

#include <filesystem>

#include "engine/core/App.hpp"
#include "engine/text/Localization.hpp"

namespace content {

void RegisterLocalization(engine::App& app) {
    app.MakeCurrent();
    engine::Localization::Current().LoadFolder(std::filesystem::path(DRIFTWOOD_CONTENT_DIR) / "data" /
                                               "localization");
}

}  // namespace content
