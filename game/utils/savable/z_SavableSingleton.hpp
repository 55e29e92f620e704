#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/i_Save.hpp"
#include "game/saveload/z_AutoSaveRegistry.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/files/RecordJson.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/savable/SavableStoreFiles.hpp"
#include "game/utils/singletons/TypeName.hpp"
#include "game/utils/singletons/z_InitializedSingleton.hpp"

namespace Torvane {

// A manager that owns one record, kept as one file in one of the player's file systems: loaded on
// the first read of `model` (migrating the older save-store file named by `filenameOld` once), and
// written by Save. Init registers the store with the auto-save registry. A file that cannot be read
// is copied into the device folder before the default record replaces it.
template <class SingletonType, class DataType>
class z_SavableSingleton : public z_InitializedSingleton<SingletonType>, public i_Save {
public:
    // Whether the older save-store file is read with the encryption tag.
    bool encrypted = false;

    // A load hook that reads it gets the record as it stands: the default until the load is done.
    DataType& model() {
        // Another player's record (an account change moved the player folder) is read again.
        if (LoadedFromAnotherPlayerFolder()) loaded_ = false;
        if (!loaded_) {
            loaded_ = true;
            _model.emplace();
            Load();
        }
        return *_model;
    }
    bool loaded() const { return loaded_; }
    bool isSaveExists() const { return isSaveExists_; }

    z_FileSystem fileSystem() const {
        return z_FileSystemManager::Required().GetFileSystem(fileSystemType());
    }

    virtual z_FileSystemType fileSystemType() const { return z_FileSystemType::PlayerSynced; }
    virtual std::optional<std::string> filenameOld() const { return std::nullopt; }
    virtual bool autoSaveEnabled() const { return true; }
    virtual std::string filename() const {
        return savable_store_files::FileNameForClass(
            type_name::WithoutNamespace(type_name::Demangle(typeid(*this).name())));
    }

    engine::Task<> Init() override {
        co_await this->InitInternal();
        if (autoSaveEnabled()) z_AutoSaveRegistry::Register(*this);
        this->SetInitialized(true);
    }

    // Writes the record now, when it has been loaded.
    void Save() override {
        if (!loaded_ || !_model || LoadedFromAnotherPlayerFolder()) return;
        if (keepDamagedFile_) {
            engine::LogError("Not saving " + filename() +
                             ": it could not be read nor copied aside, so it is kept");
            return;
        }
        OnBeforeSave();
        try {
            fileSystem().SaveSync(filename(), *_model);
        } catch (const std::exception& failure) {
            engine::LogException(failure);  // no file system to write to
        }
        OnAfterSave();
    }

protected:
    virtual void OnBeforeSave() {}
    virtual void OnAfterSave() {}
    virtual void OnBeforeLoad() {}
    virtual void OnAfterLoad() {}

private:
    static std::string CurrentPlayerFolder() {
        const z_FileSystemManager* files = z_FileSystemManager::Instance();
        return files ? files->playerFolderName : std::string();
    }
    bool LoadedFromAnotherPlayerFolder() const {
        const z_FileSystemType type = fileSystemType();
        if (!loaded_ || (type != z_FileSystemType::PlayerSynced && type != z_FileSystemType::PlayerNotSynced))
            return false;
        return CurrentPlayerFolder() != loadedFolder_;
    }

    void Load() {
        loadedFolder_ = CurrentPlayerFolder();
        OnBeforeLoad();
        const std::optional<std::string> old = filenameOld();
        std::string oldPath = old.value_or("");
        Scripts::Utils::Sugar::SavableHelper::AddEncryptTagIfSupported(oldPath, encrypted);
        if (old && !old->empty() && ExistsInSaveStore(oldPath))
            MigrateOldFile(*old, oldPath);
        else
            LoadOwnFile();
        OnAfterLoad();
    }

    static bool ExistsInSaveStore(const std::string& path) {
        try {
            return z_SaveStore::Exists(path);
        } catch (const std::exception& failure) {
            engine::LogException(failure);
            return false;
        }
    }

    void MigrateOldFile(const std::string& old, const std::string& oldPath) {
        std::optional<DataType> record;
        const std::string text = z_SaveStore::LoadJsonSync(oldPath);
        bool unreadable = text.empty();
        if (!unreadable && text != "null") {
            try {
                record = record_json::ReadText<DataType>(text);
            } catch (const std::exception& failure) {
                engine::LogError("Error deserialize " + old + " " + failure.what());
                unreadable = true;
            }
        }
        if (unreadable && !savable_store_files::KeepAsideInDeviceFolder(z_SaveStore::FileOf(old), old)) {
            engine::LogError("Kept " + old + " where it is, since no copy of it could be made; " +
                             filename() + " is read instead");
            return LoadOwnFile();
        }
        _model = record ? std::move(*record) : DataType{};
        if (!fileSystem().SaveSync(filename(), *_model)) {
            engine::LogError("Kept " + old + ", since " + filename() +
                             " could not be written; the next start migrates it again");
            return;
        }
        try {
            z_SaveStore::DeleteFile(old);
        } catch (const std::exception& failure) {
            engine::LogException(failure);
        }
        engine::LogInfo("Migrate " + old + " to " + filename());
    }

    void LoadOwnFile() {
        const z_FileSystem files = fileSystem();
        const std::string name = filename();
        std::optional<DataType> record = files.template LoadSync<DataType>(name);
        isSaveExists_ = record.has_value();
        if (!record && files.IsFileExists(name))
            keepDamagedFile_ = !savable_store_files::KeepAsideInDeviceFolder(files.GetFullPath(name), name);
        _model = record ? std::move(*record) : DataType{};
    }

    bool loaded_ = false;
    // The player folder the record was read from.
    std::string loadedFolder_;
    std::optional<DataType> _model;
    bool isSaveExists_ = false;
    // The own file could not be read nor copied aside: Save leaves it alone.
    bool keepDamagedFile_ = false;
};

}  // namespace Torvane
