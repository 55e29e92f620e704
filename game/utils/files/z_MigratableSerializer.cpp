/*
 * Turns records into bytes and loaded bytes back into records; the steps here need no template
 * parameter. On loading, the header's version picks the stored type, that type's reader builds the
 * record, and migration then replaces the record link by link until its type has no successor or
 * the step limit is reached. The helpers report failure by throwing, which Save and Load turn into
 * a log line.
 */
#include "game/utils/files/z_MigratableSerializer.hpp"

#include <stdexcept>

#include "game/utils/singletons/TypeName.hpp"

void z_MigratableSerializer::SerializeAny(const z_AnyRecord& obj, std::vector<uint8_t>& binaryWriter) {
    if (const i_Migratable* migratable = obj.AsMigratable())
        z_MigratableFileHeader::WriteHeader(binaryWriter, migratable->GetSchemeVersion());
    AppendJson(obj.ToJson(), binaryWriter);
}

std::vector<uint8_t> z_MigratableSerializer::LoadDataAndVersion(const engine::files::Path& filepath,
                                                                int32_t& version) {
    std::vector<uint8_t> bytes = ReadFileOrThrow(filepath);
    version = z_MigratableFileHeader::GetVersion(bytes);
    // Only a recognised header is cut off. A file without one keeps all its bytes, and version -1
    // then selects the first type of the chain.
    if (version != -1) bytes.erase(bytes.begin(), bytes.begin() + z_MigratableFileHeader::kSize);
    return bytes;
}

void z_MigratableSerializer::AppendJson(const engine::Json& json, std::vector<uint8_t>& out) {
    const std::string text = engine::WriteJson(json);
    out.insert(out.end(), text.begin(), text.end());
}

std::unique_ptr<z_AnyRecord> z_MigratableSerializer::ReadRegistered(const engine::Json& json,
                                                                    std::type_index dataType) {
    const z_MigratableType* type = z_MigratableTable::Find(dataType);
    if (type == nullptr)
        throw std::logic_error(type_name::Demangle(dataType.name()) +
                               " is not registered in a migration chain");
    return type->read(json);
}

bool z_MigratableSerializer::MigrateToNewest(std::unique_ptr<z_AnyRecord>& record) {
    bool migrated = false;
    // The check looks at the current record's type each time, so a legacy record takes two steps,
    // to version 1 and then to version 2. The limit ends the loop even if the table's links formed
    // a circle.
    for (int step = 0; step < kMaxMigrationSteps && z_MigratableTable::IsNeedToMigrate(record.get());
         ++step) {
        record = z_MigratableTable::Migrate(*record);
        migrated = true;
    }
    return migrated;
}

void z_MigratableSerializer::ThrowWrongType(const z_AnyRecord& record, const std::type_info& wanted) {
    throw InvalidCastError("Unable to cast a record of type " + type_name::Demangle(record.type().name()) +
                           " to type " + type_name::Demangle(wanted.name()));
}

std::vector<uint8_t> z_MigratableSerializer::ReadFileOrThrow(const engine::files::Path& filepath) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = engine::files::ReadAllBytes(filepath, &error);
    if (!bytes) throw std::runtime_error(error);
    return std::move(*bytes);
}

void z_MigratableSerializer::WriteFileOrThrow(const engine::files::Path& filepath,
                                              std::span<const uint8_t> bytes) {
    std::string error;
    if (!engine::files::WriteAllBytes(filepath, bytes, &error)) throw std::runtime_error(error);
}
