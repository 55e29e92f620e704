#pragma once

#include <string>
#include <utility>

namespace engine {

// Functions at data boundaries take an optional `std::string* error` and describe failures there.
inline void ReportError(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

}  // namespace engine
