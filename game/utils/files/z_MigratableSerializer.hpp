#pragma once

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "game/utils/files/ByteReader.hpp"
#include "game/utils/files/RecordJson.hpp"
#include "game/utils/files/i_Migratable.hpp"
#include "game/utils/files/z_MigratableFileHeader.hpp"
#include "game/utils/files/z_MigratableTable.hpp"

// Records in the migratable format: the header when the record type is migratable, then its compact
// JSON in UTF-8. Reading a migratable type finds the stored type by the header's version, migrates
// it step by step to the newest type of its chain, and then converts it to the type asked for.
// "No record" (nullopt) is what a JSON null gives; failures throw, except in Save and Load.
class z_MigratableSerializer {
public:
    template <class T>
    static constexpr bool IsMigratableType() {
        return std::is_base_of_v<i_Migratable, T>;
    }

    template <class T>
    static void Serialize(const T& obj, std::vector<uint8_t>& binaryWriter) {
        if constexpr (IsMigratableType<T>())
            z_MigratableFileHeader::WriteHeader(binaryWriter, obj.GetSchemeVersion());
        AppendJson(engine::ToJson(obj), binaryWriter);
    }
    // The same for a record of a type known at run time.
    static void SerializeAny(const z_AnyRecord& obj, std::vector<uint8_t>& binaryWriter);

    template <class T>
    static std::optional<T> Deserialize(ByteReader& binaryReader, bool& wasMigrated) {
        if constexpr (IsMigratableType<T>()) {
            return DeserializeMigratable<T>(binaryReader, wasMigrated);
        } else {
            wasMigrated = false;
            return record_json::Read<T>(record_json::Parse(binaryReader.ReadToEnd()));
        }
    }

    template <class T>
    static std::optional<T> DeserializeMigratable(ByteReader& binaryReader, bool& wasMigrated) {
        const int32_t version = z_MigratableFileHeader::GetVersion(binaryReader);
        if (version == -1) binaryReader.Seek(0);
        std::unique_ptr<z_AnyRecord> record = DeserializeBinaryData<T>(
            binaryReader.ReadToEnd(),
            z_MigratableTable::GetTypeForTargetTypeAndDataVersion(typeid(T), version));
        wasMigrated = MigrateToNewest(record);
        return TakeAs<T>(std::move(record));
    }

    // Parses UTF-8 JSON into a record of `dataType`: T itself or a registered type of a chain.
    template <class T>
    static std::unique_ptr<z_AnyRecord> DeserializeBinaryData(std::span<const uint8_t> data,
                                                              std::type_index dataType) {
        const engine::Json json = record_json::Parse(data);
        if (dataType == typeid(T)) return ReadAnyRecord<T>(json);
        return ReadRegistered(json, dataType);
    }

    // Whole-file operations by path. Save and Load log a failure as one error line and give false or
    // no record; the others throw.
    template <class T>
    static bool Save(const engine::files::Path& filepath, const T& obj) {
        try {
            if constexpr (IsMigratableType<T>())
                SaveMigratable(filepath, obj);
            else
                SaveLegacy(filepath, obj);
            return true;
        } catch (const std::exception& failure) {
            engine::LogException(failure);
            return false;
        }
    }
    // Replaces the file with the header and the JSON; no temporary file.
    template <class T>
    static void SaveMigratable(const engine::files::Path& filepath, const T& obj) {
        std::vector<uint8_t> bytes;
        Serialize(obj, bytes);
        WriteFileOrThrow(filepath, bytes);
    }
    // Replaces the file with the UTF-8 byte-order mark and the JSON.
    template <class T>
    static void SaveLegacy(const engine::files::Path& filepath, const T& obj) {
        std::vector<uint8_t> bytes{0xEF, 0xBB, 0xBF};
        AppendJson(engine::ToJson(obj), bytes);
        WriteFileOrThrow(filepath, bytes);
    }

    template <class T>
    static std::optional<T> Load(const engine::files::Path& filepath) {
        if (!engine::files::FileExists(filepath)) return std::nullopt;
        try {
            if constexpr (IsMigratableType<T>())
                return LoadMigratable<T>(filepath);
            else
                return LoadLegacy<T>(filepath);
        } catch (const std::exception& failure) {
            engine::LogException(failure);
            return std::nullopt;
        }
    }
    template <class T>
    static std::optional<T> LoadLegacy(const engine::files::Path& filepath) {
        return record_json::Read<T>(record_json::Parse(ReadFileOrThrow(filepath)));
    }
    // Reads, migrates, and writes a migrated record back before converting it to T.
    template <class T>
    static std::optional<T> LoadMigratable(const engine::files::Path& filepath) {
        int32_t version = -1;
        const std::vector<uint8_t> data = LoadDataAndVersion(filepath, version);
        std::unique_ptr<z_AnyRecord> record = DeserializeBinaryData<T>(
            data, z_MigratableTable::GetTypeForTargetTypeAndDataVersion(typeid(T), version));
        if (MigrateToNewest(record)) {
            std::vector<uint8_t> bytes;
            SerializeAny(*record, bytes);
            WriteFileOrThrow(filepath, bytes);
        }
        return TakeAs<T>(std::move(record));
    }
    // The data after the header and the header's version, or the whole file and -1.
    static std::vector<uint8_t> LoadDataAndVersion(const engine::files::Path& filepath, int32_t& version);

private:
    static constexpr int kMaxMigrationSteps = 100;

    static void AppendJson(const engine::Json& json, std::vector<uint8_t>& out);
    static std::unique_ptr<z_AnyRecord> ReadRegistered(const engine::Json& json, std::type_index dataType);
    // Climbs the record's chain, at most kMaxMigrationSteps steps; whether any step was taken.
    static bool MigrateToNewest(std::unique_ptr<z_AnyRecord>& record);
    [[noreturn]] static void ThrowWrongType(const z_AnyRecord& record, const std::type_info& wanted);
    static std::vector<uint8_t> ReadFileOrThrow(const engine::files::Path& filepath);
    static void WriteFileOrThrow(const engine::files::Path& filepath, std::span<const uint8_t> bytes);

    template <class T>
    static std::optional<T> TakeAs(std::unique_ptr<z_AnyRecord> record) {
        if (!record) return std::nullopt;
        const T* typed = record->As<T>();
        if (typed == nullptr) ThrowWrongType(*record, typeid(T));
        return *typed;
    }
};
