#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace testing_support {

// The chat's log lines the current app wrote to its captured log ("Chat log: …"), without that
// prefix, from the captured entry `from` on.
inline std::vector<std::string> ChatLogLines(size_t from = 0) {
    static constexpr std::string_view kPrefix = "Chat log: ";
    std::vector<std::string> lines;
    const auto& captured = engine::App::Current().log().captured();
    for (size_t at = from; at < captured.size(); ++at)
        if (captured[at].message.starts_with(kPrefix))
            lines.push_back(captured[at].message.substr(kPrefix.size()));
    return lines;
}

// Where the next captured entry of the current app goes.
inline size_t CapturedLogEnd() {
    return engine::App::Current().log().captured().size();
}

}  // namespace testing_support
