#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The environment variable that chooses the data folder when no command-line option does.
inline constexpr const char* kDataFolderVariable = "DRIFTWOOD_DATA";

// The persistent folder for saves, synced files, preferences and logs: the command-line option when
// given, else $DRIFTWOOD_DATA, else $XDG_DATA_HOME/driftwood, else $HOME/.local/share/driftwood.
// Empty values count as absent. The folder is created; nullopt (with `error`) when it cannot be.
std::optional<std::filesystem::path> ResolveDataFolder(std::optional<std::string> commandLineOption,
                                                       std::string* error = nullptr);

}  // namespace engine
