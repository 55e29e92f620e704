#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/Json.hpp"
#include "game/utils/files/z_FileSystem.hpp"
#include "game/utils/files/z_FileSystemType.hpp"
#include "game/utils/savable/i_SavableVar.hpp"

// The savable variables of one file-system type and their shared file, "savable_vars.json": one JSON
// object of key to value, registered variables first in registration order, then the entries kept
// from the file. A file that cannot be read, or an entry that does not fit its variable, is logged;
// the variable keeps its default, the readable entries are kept, and a copy of the file goes to the
// device folder before anything is written; when no copy can be made the file is never rewritten.
class z_SavableVarFile {
public:
    static constexpr std::string_view filename = "savable_vars.json";

    explicit z_SavableVarFile(z_FileSystemType type) : fileSystemType(type) {}

    // Asked anew on each use, so a temporary type gets a fresh folder every time.
    z_FileSystem fileSystem() const;

    void Register(i_SavableVar& savableVar);
    // Keeps the variable's value as a loaded entry, for a variable that goes before the file.
    void Unregister(i_SavableVar& savableVar);
    void Load();
    void Save();

    std::vector<std::pair<std::string, i_SavableVar*>> savableVars;
    std::optional<engine::Json> loadedData;
    z_FileSystemType fileSystemType;

private:
    i_SavableVar* Find(std::string_view key) const;
    void KeepDamagedCopy(const z_FileSystem& files, const std::string& reason);

    bool damagedCopyKept_ = false;
    bool keepDamagedFile_ = false;  // damaged, and no copy could be made
};
