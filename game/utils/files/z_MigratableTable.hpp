#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/utils/files/RecordJson.hpp"
#include "game/utils/files/z_AnyRecord.hpp"

// How to make and read one record type of a migration chain.
struct z_MigratableType {
    std::type_index type;
    std::function<std::unique_ptr<z_AnyRecord>()> create;  // with the type's defaults
    std::function<std::unique_ptr<z_AnyRecord>(const engine::Json&)> read;

    template <class T>
    static z_MigratableType Of();
};

// The registered migration chains: for each record type its successor, and per chain each type's
// scheme version (-1 for the chain's first type, whose files have no header). Constant once built.
class z_MigratableTable {
public:
    // The registered chains, built on first use.
    static const z_MigratableTable& Get();

    // The type in which data of `version` is stored when `targetType` is asked for. A type of no chain
    // is read as itself; throws std::invalid_argument "No type found for version N" when the chain
    // of `targetType` has no type of that version.
    static std::type_index GetTypeForTargetTypeAndDataVersion(std::type_index targetType, int32_t version);
    // Whether the record's own type has a successor; throws std::invalid_argument for no record.
    static bool IsNeedToMigrate(const z_AnyRecord* obj);
    // One step: a new record of the successor type, with its defaults, filled from `obj`.
    static std::unique_ptr<z_AnyRecord> Migrate(const z_AnyRecord& obj);
    // The highest version in the chain of `type`; nullopt for a type of no chain.
    static std::optional<int32_t> NewestVersionOfChain(std::type_index type);
    // The registered type's reader and maker; null for a type of no chain.
    static const z_MigratableType* Find(std::type_index type);

    std::vector<std::pair<std::type_index, std::type_index>> migratableTypesFromTo;
    std::vector<std::vector<std::pair<std::type_index, int32_t>>> migratableTypesToVersion;
    std::vector<z_MigratableType> types;

private:
    z_MigratableTable() = default;
};

// The record in `json` as record_json::Read gives it; null for JSON null.
template <class T>
std::unique_ptr<z_AnyRecord> ReadAnyRecord(const engine::Json& json) {
    std::optional<T> record = record_json::Read<T>(json);
    return record ? std::make_unique<z_RecordOf<T>>(std::move(*record)) : nullptr;
}

template <class T>
z_MigratableType z_MigratableType::Of() {
    return z_MigratableType{typeid(T), [] { return std::make_unique<z_RecordOf<T>>(); }, &ReadAnyRecord<T>};
}
