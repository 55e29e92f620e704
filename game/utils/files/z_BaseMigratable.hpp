#pragma once

#include "game/utils/files/i_Migratable.hpp"
#include "game/utils/singletons/TypeName.hpp"

// Base of a migratable record type; FromType is the record type of its previous version (NoMigration
// when it has none). A deriving type gives its version, its own migration step and its defaults.
template <class FromType>
class z_BaseMigratable : public i_Migratable {
public:
    void MigrateFrom(const z_AnyRecord& from) final {
        const FromType* previous = from.As<FromType>();
        if (previous == nullptr)
            throw InvalidCastError("Cannot migrate from " + type_name::Demangle(from.type().name()) +
                                   ": expected " + type_name::Full<FromType>());
        MigrateFrom(*previous);
    }
    virtual void MigrateFrom(const FromType& from) = 0;
};

// The previous version of a migratable record type that has none.
struct NoMigration {};
[[maybe_unused]] constexpr auto DriftwoodFields(const NoMigration*) {
    return std::tuple{};
}
