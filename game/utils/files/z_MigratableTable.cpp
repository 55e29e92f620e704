/*
 * Describes the migration chains and moves a record along them one link at a time. Three lists
 * work together: the types with their makers and readers, the links from each type to the next,
 * and the version of each type. A loader first asks which type a stored version belongs to, reads
 * the data as that type, and then repeats Migrate while the record's type has a successor.
 */
#include "game/utils/files/z_MigratableTable.hpp"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "game/utils/files/d_GameSettings.hpp"
#include "game/utils/files/i_Migratable.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace {

std::string NameOf(std::type_index type) {
    return type_name::Demangle(type.name());
}

// The pointer leads into the static table, so it stays valid after the call. Null means the newest
// type of a chain or a type of no chain.
const std::type_index* SuccessorOf(std::type_index type) {
    const auto& fromTo = z_MigratableTable::Get().migratableTypesFromTo;
    const auto found = std::ranges::find(fromTo, type, [](const auto& step) { return step.first; });
    return found == fromTo.end() ? nullptr : &found->second;
}

}  // namespace

const z_MigratableTable& z_MigratableTable::Get() {
    // A local static is initialised once, even when several threads make the first call together.
    static const z_MigratableTable table = [] {
        const std::type_index legacy = typeid(d_GameSettingsLegacy);
        const std::type_index first = typeid(d_GameSettings_1);
        const std::type_index second = typeid(d_GameSettings_2);
        z_MigratableTable chains;
        chains.types = {z_MigratableType::Of<d_GameSettingsLegacy>(),
                        z_MigratableType::Of<d_GameSettings_1>(), z_MigratableType::Of<d_GameSettings_2>()};
        chains.migratableTypesFromTo = {{legacy, first}, {first, second}};
        // A new scheme version needs an entry in all three lists. Without its type entry Migrate
        // throws, without its link older records stop below it, and without its version entry
        // older data asked for as the new type is read directly as that type.
        chains.migratableTypesToVersion = {{{legacy, -1}, {first, 1}, {second, 2}}};
        return chains;
    }();
    return table;
}

std::type_index z_MigratableTable::GetTypeForTargetTypeAndDataVersion(std::type_index targetType,
                                                                      int32_t version) {
    for (const auto& chain : Get().migratableTypesToVersion) {
        const auto target =
            std::ranges::find(chain, targetType, [](const auto& entry) { return entry.first; });
        if (target == chain.end()) continue;
        if (target->second == version) return targetType;
        // Asking for d_GameSettings_2 with version -1 gives d_GameSettingsLegacy; asking with
        // version 7 finds no entry and throws.
        const auto stored = std::ranges::find(chain, version, [](const auto& entry) { return entry.second; });
        if (stored == chain.end())
            throw std::invalid_argument("No type found for version " + std::to_string(version));
        return stored->first;
    }
    return targetType;
}

bool z_MigratableTable::IsNeedToMigrate(const z_AnyRecord* obj) {
    if (obj == nullptr) throw std::invalid_argument("Cannot migrate a missing record");
    return SuccessorOf(obj->type()) != nullptr;
}

std::optional<int32_t> z_MigratableTable::NewestVersionOfChain(std::type_index type) {
    for (const auto& chain : Get().migratableTypesToVersion) {
        if (std::ranges::find(chain, type, [](const auto& entry) { return entry.first; }) == chain.end())
            continue;
        return std::ranges::max(chain | std::views::values);
    }
    return std::nullopt;
}

const z_MigratableType* z_MigratableTable::Find(std::type_index type) {
    const auto& types = Get().types;
    const auto found = std::ranges::find(types, type, &z_MigratableType::type);
    return found == types.end() ? nullptr : &*found;
}

std::unique_ptr<z_AnyRecord> z_MigratableTable::Migrate(const z_AnyRecord& obj) {
    const std::type_index* successor = SuccessorOf(obj.type());
    const z_MigratableType* next = successor ? Find(*successor) : nullptr;
    // Covers both a type without a link and a link whose target has no entry in the type list.
    if (next == nullptr) throw std::invalid_argument(NameOf(obj.type()) + " has no successor to migrate to");
    std::unique_ptr<z_AnyRecord> record = next->create();
    i_Migratable* migratable = record->AsMigratable();
    if (migratable == nullptr)
        throw std::logic_error(NameOf(*successor) + " is not a migratable record type");
    engine::LogInfo("Migrating from " + NameOf(obj.type()) + " to " + NameOf(record->type()) +
                    " with version " + std::to_string(migratable->GetSchemeVersion()));
    // The source record is only read. A field that MigrateFrom leaves alone keeps the default it
    // got from create.
    migratable->MigrateFrom(obj);
    engine::LogInfo("Migration result: " + engine::WriteJson(record->ToJson()));
    return record;
}
