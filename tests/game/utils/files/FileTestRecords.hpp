#pragma once

#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/utils/files/z_BaseMigratable.hpp"
#include "tests/support/TextBytes.hpp"

namespace files_test {

// Migratable, but in no registered chain: read as itself whatever version its file carries.
class Unchained : public z_BaseMigratable<NoMigration> {
public:
    int32_t coins = 0;
    std::string name;
    uint16_t version = 3;

    uint16_t GetSchemeVersion() const override { return version; }
    using z_BaseMigratable::MigrateFrom;
    void MigrateFrom(const NoMigration&) override {}
};
DRIFTWOOD_FIELDS(Unchained, coins, name)

struct Plain {
    int32_t count = 0;
    std::vector<std::string> tags;
    bool operator==(const Plain&) const = default;
};
DRIFTWOOD_FIELDS(Plain, count, tags)

using testing_support::TextBytes;

}  // namespace files_test
