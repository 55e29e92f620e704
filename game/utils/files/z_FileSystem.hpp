#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/utils/files/z_BasicFileSystem.hpp"
#include "game/utils/files/z_MigratableSerializer.hpp"

// A file system that saves and loads whole records in the migratable format. Saves and loads never
// throw: they log and give false or no record. A record read in an older version is written back
// in the newest one at once. A file of a chained record type whose version is newer than its chain
// knows (written by a newer program) is never overwritten.
class z_FileSystem : public z_BasicFileSystem {
public:
    using z_BasicFileSystem::z_BasicFileSystem;

    template <class T>
    bool SaveSync(std::string_view filename, const T& obj) const {
        try {
            const std::vector<uint8_t> bytes = Encode(obj);
            RefuseToReplaceNewerVersion(filename, typeid(T));
            WritesBytesSync(filename, bytes);
            return true;
        } catch (const std::exception& failure) {
            engine::LogException(failure);
            return false;
        }
    }

    template <class T>
    engine::Task<bool> SaveAsync(std::string filename, T obj) const {
        return SaveAsyncIn(*this, std::move(filename), std::move(obj));
    }

    // No record when the file is missing (nothing logged) or any step fails (two error lines).
    template <class T>
    std::optional<T> LoadSync(std::string_view filename) const {
        try {
            const std::optional<std::vector<uint8_t>> bytes = ReadBytesSync(filename);
            if (!bytes) return std::nullopt;
            bool wasMigrated = false;
            ByteReader reader(*bytes);
            std::optional<T> record = z_MigratableSerializer::Deserialize<T>(reader, wasMigrated);
            if (wasMigrated && record) SaveSync(filename, *record);
            return record;
        } catch (const std::exception& failure) {
            engine::LogError("Error while deserializing save, returning default value");
            engine::LogException(failure);
            return std::nullopt;
        }
    }

    template <class T>
    engine::Task<std::optional<T>> LoadAsync(std::string filename) const {
        return LoadAsyncIn<T>(*this, std::move(filename));
    }

private:
    template <class T>
    static std::vector<uint8_t> Encode(const T& obj) {
        std::vector<uint8_t> bytes;
        z_MigratableSerializer::Serialize(obj, bytes);
        return bytes;
    }

    // Throws when the file holds a version of T's chain newer than the chain's newest type.
    void RefuseToReplaceNewerVersion(std::string_view filename, std::type_index type) const;

    template <class T>
    static engine::Task<bool> SaveAsyncIn(z_FileSystem self, std::string filename, T obj) {
        try {
            std::vector<uint8_t> bytes = Encode(obj);
            self.RefuseToReplaceNewerVersion(filename, typeid(T));
            co_await self.WritesBytesAsync(filename, std::move(bytes));
            co_return true;
        } catch (const std::exception& failure) {
            engine::LogException(failure);
        }
        co_return false;
    }

    template <class T>
    static engine::Task<std::optional<T>> LoadAsyncIn(z_FileSystem self, std::string filename) {
        std::optional<T> record;
        bool wasMigrated = false;
        try {
            const std::optional<std::vector<uint8_t>> bytes = co_await self.ReadBytesAsync(filename);
            if (!bytes) co_return std::nullopt;
            ByteReader reader(*bytes);
            record = z_MigratableSerializer::Deserialize<T>(reader, wasMigrated);
        } catch (const std::exception& failure) {
            engine::LogError("Error while deserializing save " + filename + ", returning default value");
            engine::LogException(failure);
            co_return std::nullopt;
        }
        if (wasMigrated && record && !co_await self.SaveAsync(filename, *record))
            engine::LogError("Error while saving migrated save");
        co_return record;
    }
};
