#pragma once

namespace engine {
class App;
}

namespace content {

// Loads the texts of content/data/localization into the app's localization.
void RegisterLocalization(engine::App& app);

}  // namespace content
