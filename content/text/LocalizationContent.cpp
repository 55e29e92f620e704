#include "content/text/LocalizationContent.hpp"

#include <filesystem>

#include "content/ContentFolder.hpp"
#include "engine/core/App.hpp"
#include "engine/text/Localization.hpp"

namespace content {

void RegisterLocalization(engine::App& app) {
    app.MakeCurrent();
    engine::Localization::Current().LoadFolder(ContentFolder(app) / "data" / "localization");
}

}  // namespace content
