#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The app's one culture writes a local date and time as "MM/dd/yyyy HH:mm:ss".
namespace local_date_text {

std::string Format(std::chrono::system_clock::time_point time);
std::string Now();
// Nothing unless the whole text is a valid date in that form.
std::optional<std::chrono::system_clock::time_point> Parse(std::string_view text);

}  // namespace local_date_text
