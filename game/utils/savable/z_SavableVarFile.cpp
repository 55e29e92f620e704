/*
 * Keeps live variables beside the entries read from their shared file. Registering a key that no
 * live variable holds reads the file if nothing is loaded yet, and a variable that goes hands its
 * value back to the loaded entries. Save merges both into one object. Damage found on the way
 * triggers a copy of the file, and when that copy fails, saving stays blocked for the life of this
 * object.
 */
#include "game/utils/savable/z_SavableVarFile.hpp"

#include <algorithm>

#include "engine/storage/DamagedFiles.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/files/z_JsonSerializerSettings.hpp"

namespace {

std::string_view TypeName(z_FileSystemType type) {
    switch (type) {
        case z_FileSystemType::Device:
            return "Device";
        case z_FileSystemType::Temp:
            return "Temp";
        case z_FileSystemType::PlayerSynced:
            return "PlayerSynced";
        case z_FileSystemType::PlayerNotSynced:
            return "PlayerNotSynced";
    }
    return "Unknown";
}

}  // namespace

z_FileSystem z_SavableVarFile::fileSystem() const {
    return z_FileSystemManager::Required().GetFileSystem(fileSystemType);
}

i_SavableVar* z_SavableVarFile::Find(std::string_view key) const {
    const auto found =
        std::ranges::find(savableVars, key, [](const auto& entry) { return std::string_view(entry.first); });
    return found == savableVars.end() ? nullptr : found->second;
}

void z_SavableVarFile::Register(i_SavableVar& savableVar) {
    const std::string& key = savableVar.GetSerializeKey();
    if (i_SavableVar* registered = Find(key)) {
        // The live value may be newer than the file, so a second variable under the same key
        // starts from it and then takes over the entry in the list.
        savableVar.SetLoadedValue(registered->GetValue());
    } else {
        if (!loadedData) {
            // Set before Load so that a missing or unreadable file still leaves an object to
            // search, and later registrations do not read the file again.
            loadedData = engine::Json::object();
            Load();
        }
        if (const auto stored = loadedData->find(key); stored != loadedData->end()) {
            try {
                savableVar.SetLoadedValue(*stored);
            } catch (const std::exception& failure) {
                engine::LogError("The stored value of " + key +
                                 " does not fit its variable; it keeps its default: " + failure.what());
                // Save will write the default over this entry, so the file has to be copied while
                // it still holds the stored value.
                KeepDamagedCopy(fileSystem(), "an entry does not fit its variable");
            }
        }
    }
    const auto existing = std::ranges::find(savableVars, key, [](const auto& entry) { return entry.first; });
    if (existing != savableVars.end())
        existing->second = &savableVar;
    else
        savableVars.emplace_back(key, &savableVar);
}

void z_SavableVarFile::Unregister(i_SavableVar& savableVar) {
    // Matched by address, not key: a variable whose place was taken by a later one is not found
    // here, so its going leaves the newer entry alone.
    const auto entry = std::ranges::find(savableVars, &savableVar, [](const auto& e) { return e.second; });
    if (entry == savableVars.end()) return;
    if (!loadedData) loadedData = engine::Json::object();
    (*loadedData)[entry->first] = savableVar.GetValue();
    savableVars.erase(entry);
}

void z_SavableVarFile::Load() {
    const z_FileSystem files = fileSystem();
    if (!files.IsFileExists(filename)) return;
    const std::optional<std::vector<uint8_t>> bytes = files.ReadBytesSync(filename);
    if (!bytes || bytes->empty()) return;
    try {
        engine::Json read = record_json::Parse(z_StringExtension::ToStringFromBytes(*bytes));
        // Text such as [1, 2] parses but has no keys, so it counts as damaged; loadedData is
        // replaced only once this check has passed.
        if (!read.is_object()) throw std::runtime_error("the file does not hold one JSON object");
        loadedData = std::move(read);
    } catch (const std::exception& failure) {
        engine::LogError("Cannot read " + files.GetFullPath(filename) +
                         "; its variables keep their defaults: " + failure.what());
        KeepDamagedCopy(files, failure.what());
    }
}

void z_SavableVarFile::KeepDamagedCopy(const z_FileSystem& files, const std::string& reason) {
    // Tried once per object, so several bad entries lead to one copy and the first outcome stands.
    if (damagedCopyKept_) return;
    damagedCopyKept_ = true;
    const std::string device = z_FileSystemManager::Required().GetGameFileSystem().workingDirectory();
    // The type is part of the name because the files of all types share one name and their copies
    // land in one device folder, as in "savable_vars-Temp.json".
    const std::string copyName = "savable_vars-" + std::string(TypeName(fileSystemType)) + ".json";
    std::string error;
    const auto copy = engine::files::KeepDamagedCopy(files.GetFullPath(filename), device, copyName, &error);
    if (copy)
        engine::LogWarning("Kept a copy of the damaged " + std::string(filename) + " (" + reason + ") in " +
                           copy->string());
    else
        engine::LogError("Could not keep a copy of the damaged " + std::string(filename) + ": " + error);
    keepDamagedFile_ = !copy;
}

void z_SavableVarFile::Save() {
    if (savableVars.empty()) return;
    if (keepDamagedFile_) {
        engine::LogError("Not saving " + std::string(filename) + " of " +
                         std::string(TypeName(fileSystemType)) +
                         ": it is damaged and no copy of it could be made, so it is kept as it is");
        return;
    }
    engine::Json object = engine::Json::object();
    for (const auto& [key, variable] : savableVars) object[key] = variable->GetValue();
    // Loaded entries only fill gaps: with a live A.x of 5 and loaded A.x of 3 and B.y of 7, the
    // file gets A.x 5 and B.y 7. Values of variables not registered in this run thus survive.
    if (loadedData && !loadedData->empty())
        for (const auto& [key, value] : loadedData->items())
            if (!object.contains(key)) object[key] = value;
    const std::string text = engine::WriteJson(object, z_JsonSerializerSettings::classic().writeOptions());
    fileSystem().WritesBytesSync(filename, z_StringExtension::GetBytes(text));
}
