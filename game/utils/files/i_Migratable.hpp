#pragma once

#include <cstdint>

#include "game/utils/files/z_AnyRecord.hpp"

// A record type whose files carry the migratable header and that fills itself from a record of its
// previous version.
class i_Migratable {
public:
    virtual ~i_Migratable() = default;
    virtual uint16_t GetSchemeVersion() const = 0;
    // Throws InvalidCastError when `from` is not of the previous version's type.
    virtual void MigrateFrom(const z_AnyRecord& from) = 0;

protected:
    i_Migratable() = default;
    i_Migratable(const i_Migratable&) = default;
    i_Migratable& operator=(const i_Migratable&) = default;
};
