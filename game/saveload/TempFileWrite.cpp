/*
 * Writes a text to the store either directly or by way of a temporary neighbour.
 */
#include "game/saveload/TempFileWrite.hpp"

#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace Scripts::Utils::Sugar {

void WriteThroughTempFile(std::string_view data, const std::string& path, bool useTempFile, bool encrypt) {
    std::string target = path;
    SavableHelper::AddEncryptTagIfSupported(target, encrypt);
    // Without an old file there is nothing to keep whole, so the first write goes direct.
    if (!useTempFile || !Torvane::z_SaveStore::Exists(path)) return Torvane::z_SaveStore::Save(data, target);
    std::string temporary = path + "Temp";
    SavableHelper::AddEncryptTagIfSupported(temporary, encrypt);
    Torvane::z_SaveStore::Save(data, temporary);
    // Reached only after Save has returned; if it throws, the old file is untouched.
    Torvane::z_SaveStore::Rename(temporary, path);
}

}  // namespace Scripts::Utils::Sugar
