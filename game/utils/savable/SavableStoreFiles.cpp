/*
 * Names the files of savable stores and sets unreadable ones aside, reporting a failed copy by its
 * result.
 */
#include "game/utils/savable/SavableStoreFiles.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/DamagedFiles.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"

namespace savable_store_files {
namespace {

void RemoveAll(std::string& text, std::string_view part) {
    // The search resumes at the same position because the erase pulled the following text there;
    // an empty part would loop forever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

std::string FileNameForClass(std::string_view className) {
    // For example, "z_SoundManager" becomes "Sound.json".
    std::string name(className.starts_with("z_") ? className.substr(2) : className);
    RemoveAll(name, "Manager");
    RemoveAll(name, "Controller");
    return name + ".json";
}

bool KeepAsideInDeviceFolder(const engine::files::Path& file, std::string_view copyName) {
    std::string error;
    std::optional<engine::files::Path> copy;
    // A failed folder lookup ends as the logged error and false, which callers use to decide
    // whether the original may be overwritten.
    try {
        const std::string device = z_FileSystemManager::Required().GetGameFileSystem().workingDirectory();
        copy = engine::files::KeepDamagedCopy(file, device, copyName, &error);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (copy)
        engine::LogWarning("Kept a copy of the unreadable " + file.string() + " in " + copy->string());
    else
        engine::LogError("Could not keep a copy of the unreadable " + file.string() + ": " + error);
    return copy.has_value();
}

}  // namespace savable_store_files
