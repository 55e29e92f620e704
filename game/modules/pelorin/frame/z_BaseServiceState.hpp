#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/frame/z_BaseService.hpp"
#include "game/utils/files/z_BaseMigratable.hpp"
#include "game/utils/files/z_FileSystem.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace Pelorin {

// A state record of a service: migratable, with no migration registered.
class z_BaseServiceStateData : public z_BaseMigratable<NoMigration> {
public:
    using z_BaseMigratable::MigrateFrom;
    void MigrateFrom(const NoMigration&) override { throw std::logic_error("not implemented"); }
};

class i_BaseServiceState {
public:
    virtual ~i_BaseServiceState() = default;
    virtual engine::Task<> SaveAsync() = 0;
    virtual void SaveSync() = 0;
    virtual engine::Task<> LoadAsync() = 0;
};

// A service's record, kept as "<record class>.json" in a file system looked up at every use (by
// default the current player's not-synced folder).
template <class T>
class z_BaseServiceState : public i_BaseServiceState {
public:
    std::optional<T> data;
    std::optional<z_FileSystem> _fileSystem;

    // Writes `data` when there is one; the write's own failure is logged by the file system.
    engine::Task<> SaveAsync() override {
        if (!data) co_return;
        co_await fileSystem().SaveAsync(filename(), *data);
    }
    void SaveSync() override {
        if (data) fileSystem().SaveSync(filename(), *data);
    }
    // `data` is the stored record, or a new one when none can be read.
    engine::Task<> LoadAsync() override {
        std::optional<T> loaded = co_await fileSystem().template LoadAsync<T>(filename());
        data = loaded ? std::move(*loaded) : T{};
    }
    virtual std::string filename() const { return type_name::Short<T>() + ".json"; }
    virtual z_FileSystem fileSystem() const {
        return _fileSystem ? *_fileSystem : z_FileSystemManager::Required().GetNotSyncedPlayerFileSystem();
    }
};

// A service with a state: made and loaded before Init, written when the start completes, at pause
// and at quit.
template <class TState>
class z_BaseServiceWithState : public z_BaseService {
public:
    std::unique_ptr<TState> state;

    engine::Task<> InvokeInit() override {
        std::exception_ptr failure;
        try {
            state = CreateState();
            co_await state->LoadAsync();
            co_await Init();
            isInitialized_ = true;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) FailStart(failure);
    }

    // Fails when the state was never made (the start failed before it).
    void OnInitializationCompleteInvoke() override {
        OnInitializationComplete();
        if (!state) throw std::logic_error(type_name::Short<TState>() + " was never created");
        state->SaveAsync().Forget();
        isInitialized_ = true;
    }

    virtual std::unique_ptr<TState> CreateState() = 0;

protected:
    void OnApplicationPause(bool paused) override {
        if (paused && state) state->SaveSync();
    }
    void OnApplicationQuit() override {
        if (state) state->SaveSync();
    }
};

}  // namespace Pelorin
