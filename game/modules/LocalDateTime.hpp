#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A date and time on the device's wall clock, without a zone; arithmetic on it is plain, as on
// a clock face.
namespace local_date_time {

using LocalTime = std::chrono::local_seconds;

// The earliest date and time, 0001-01-01 00:00:00.
LocalTime MinValue();
LocalTime Now();
// The hour of the day, 0 to 23.
int Hour(LocalTime time);
// "yyyy-MM-ddTHH:mm:ss".
std::string ToText(LocalTime time);
// Nothing unless the whole text is a valid date and time in that form.
std::optional<LocalTime> FromText(std::string_view text);

}  // namespace local_date_time
