#pragma once

#include <filesystem>

namespace engine {
class App;
}

namespace content {

// The folder whose data/ holds the tables, texts and catalogs the builders read: the one set for
// the app, else the source tree's content folder (tests and runs from the build tree).
const std::filesystem::path& ContentFolder(engine::App& app);
void SetContentFolder(engine::App& app, std::filesystem::path folder);

}  // namespace content
