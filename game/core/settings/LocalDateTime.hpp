#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Record.hpp"

// A moment with the local time zone's offset at that moment, saved as ISO 8601 text with seven
// fraction digits and the offset: "2024-05-01T14:03:27.1234567+02:00".
struct LocalDateTime {
    // Ticks of 100 ns since 1970-01-01T00:00:00 UTC.
    int64_t ticksUtc = 0;
    int32_t offsetMinutes = 0;

    static LocalDateTime Now();

    std::string ToIso8601() const;
    // The calendar year at this moment in its own offset.
    int32_t LocalYear() const;
    // Also reads "Z" or no offset (UTC) and fewer fraction digits; nullopt for any other text.
    static std::optional<LocalDateTime> ParseIso8601(std::string_view text);

    bool operator==(const LocalDateTime&) const = default;

private:
    int64_t LocalTicks() const;
};

engine::Json DriftwoodToJson(const LocalDateTime& value);
bool DriftwoodReadJson(const engine::Json& json, LocalDateTime& out, engine::JsonProblems& problems);
