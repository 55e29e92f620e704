/*
 * Picks the first non-empty source in a fixed order, then creates that folder. Choosing and
 * creating are separate steps: a chosen folder that cannot be created is an error, and the next
 * source is not tried.
 */
#include "engine/storage/DataFolder.hpp"

#include <cstdlib>

#include "engine/serial/ErrorReport.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing would otherwise give an empty path and hide the later choices.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> ChooseDataFolder(const std::optional<std::string>& commandLineOption) {
    // The option and the program's own variable are used as given, while the shared locations
    // below get a subfolder.
    if (commandLineOption && !commandLineOption->empty()) return *commandLineOption;
    if (auto chosen = Environment(kDataFolderVariable)) return *chosen;
    if (auto userData = Environment("XDG_DATA_HOME")) return std::filesystem::path(*userData) / "driftwood";
    if (auto home = Environment("HOME"))
        return std::filesystem::path(*home) / ".local" / "share" / "driftwood";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataFolder(std::optional<std::string> commandLineOption,
                                                       std::string* error) {
    const auto folder = ChooseDataFolder(commandLineOption);
    // Reached only when all four sources are absent or empty.
    if (!folder) {
        ReportError(error, std::string("no data folder: give one on the command line or set ") +
                               kDataFolderVariable + " or HOME");
        return std::nullopt;
    }
    if (!files::CreateDirectories(*folder, error)) return std::nullopt;
    return folder;
}

}  // namespace engine
