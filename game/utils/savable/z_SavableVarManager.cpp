/*
 * Groups savable variables by file-system type and writes each group's file. The first
 * registration for a type creates its file; unregistering or saving a type without one does
 * nothing. Requests raised through the flag wait for the next Update, so several in one frame cost
 * one write, while pause and quit save at once.
 */
#include "game/utils/savable/z_SavableVarManager.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

void z_SavableVarManager::Initialize() {
    singleton_detail::KeepAcrossLoads(*this);
}

z_SavableVarFile* z_SavableVarManager::Find(z_FileSystemType fileSystemType) const {
    const auto found =
        std::ranges::find(files, fileSystemType, [](const auto& file) { return file->fileSystemType; });
    return found == files.end() ? nullptr : found->get();
}

void z_SavableVarManager::Register(z_FileSystemType fileSystemType, i_SavableVar& savableVar) {
    z_SavableVarFile* file = Find(fileSystemType);
    if (file == nullptr) file = files.emplace_back(std::make_unique<z_SavableVarFile>(fileSystemType)).get();
    file->Register(savableVar);
}

void z_SavableVarManager::Unregister(z_FileSystemType fileSystemType, i_SavableVar& savableVar) {
    if (z_SavableVarFile* file = Find(fileSystemType)) file->Unregister(savableVar);
}

void z_SavableVarManager::SaveFile(z_SavableVarFile& file) {
    // The catch sits around one file, so an exception derived from std::exception cannot stop the
    // loop in Save.
    try {
        file.Save();
    } catch (const std::exception& failure) {
        engine::LogException(failure);
    }
}

void z_SavableVarManager::Save() {
    engine::LogInfo("z_SavableVarManager.Save");
    for (const auto& file : files) SaveFile(*file);
}

void z_SavableVarManager::Save(z_FileSystemType fileSystemType) {
    if (z_SavableVarFile* file = Find(fileSystemType)) SaveFile(*file);
}

void z_SavableVarManager::Update() {
    if (!requestSaveInNextUpdate) return;
    // Cleared before saving, so a request raised during the save survives for the following
    // Update.
    requestSaveInNextUpdate = false;
    Save();
}

void z_SavableVarManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}
