#pragma once

#include <memory>
#include <vector>

#include "game/utils/files/z_FileSystemType.hpp"
#include "game/utils/savable/z_SavableVarFile.hpp"
#include "game/utils/singletons/z_SimpleSingleton.hpp"

// Keeps the savable-variables files, one per file-system type, and writes them on request (in the
// next frame), on pause and on quit.
class z_SavableVarManager : public z_SimpleSingleton<z_SavableVarManager> {
public:
    bool requestSaveInNextUpdate = false;
    std::vector<std::unique_ptr<z_SavableVarFile>> files;  // in creation order

    void Register(z_FileSystemType fileSystemType, i_SavableVar& savableVar);
    void Unregister(z_FileSystemType fileSystemType, i_SavableVar& savableVar);
    // Writes every file in creation order; a file that fails is logged and the others still go.
    void Save();
    // Writes that type's file when it exists.
    void Save(z_FileSystemType fileSystemType);

protected:
    void Initialize() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }

private:
    z_SavableVarFile* Find(z_FileSystemType fileSystemType) const;
    static void SaveFile(z_SavableVarFile& file);
};
