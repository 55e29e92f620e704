#pragma once

#include <string>

#include "engine/tasks/Task.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/TempFileWrite.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Scripts::Utils::Sugar {

// The older, thinner savable base: the deriving class writes its files in SaveInternal, through the
// save-file store, optionally swapping them in through a temporary path. The swap renames over the
// old file instead of deleting it first, so a failure never leaves neither.
template <class T>
class SavableSingleton : public Torvane::Utils::Singleton<T> {
public:
    // Adds the encryption tag to written paths.
    bool encryptData = false;
    bool initialized = false;

    virtual void Save() { SaveInternal(false); }
    void SaveSafe() { SaveInternal(true); }
    virtual engine::Task<> Load() { co_return; }

protected:
    virtual void SaveInternal(bool /*useTempFile*/) {}

    // Store failures reach the caller as z_SaveStoreError.
    void WriteFile(bool useTempFile, std::string_view data, const std::string& saveFile) {
        WriteThroughTempFile(data, saveFile, useTempFile, encryptData);
    }
};

}  // namespace Scripts::Utils::Sugar
