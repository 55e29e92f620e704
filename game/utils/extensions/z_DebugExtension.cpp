/*
 * Fills pair patterns for log lines and forwards exceptions to the engine log.
 */
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace z_DebugExtension {

std::string FormatPair(std::string_view format, std::string_view key, std::string_view value) {
    std::string line;
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        // Inserted text is not scanned again, so a key containing {1} stays as it is; other braces
        // are copied unchanged.
        if (rest.starts_with("{0}") || rest.starts_with("{1}")) {
            line += rest[1] == '0' ? key : value;
            i += 2;
        } else {
            line += format[i];
        }
    }
    return line;
}

void DebugLog(const std::exception& failure) {
    engine::LogException(failure);
}

}  // namespace z_DebugExtension
