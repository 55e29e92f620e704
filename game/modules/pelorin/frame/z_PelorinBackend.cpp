/*
 * Keeps the backend address for the app and holds the rules for reading and judging such
 * addresses. Storing, reading and checking are separate steps: neither the setter nor the file
 * reader calls IsAcceptableBackendUrl.
 */
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"

#include <fstream>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/http/Url.hpp"

namespace Pelorin {
namespace {

struct BackendAddress {
    std::string url;
};

bool IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

// Text of blanks alone gives an empty view. For " ab\r" the first kept index is 1 and the last is
// 2, so the length is 2 - 1 + 1 = 2 and "ab" remains. The result points into `text` and must not
// outlive it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

const std::string& BackendUrl() {
    return engine::AppStatic<BackendAddress>::Get().url;
}

// Strips every trailing slash, so text made only of slashes becomes empty, which means no backend.
void SetBackendUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    engine::AppStatic<BackendAddress>::Get().url = std::move(url);
}

bool IsAcceptableBackendUrl(std::string_view url, std::string* why) {
    std::string error;
    const std::optional<engine::http::Url> parsed = engine::http::ParseUrl(url, &error);
    if (!parsed) {
        if (why) *why = error;
        return false;
    }
    if (parsed->secure || IsLoopbackHost(parsed->host)) return true;
    if (why) *why = "only https is allowed, or plain http on this machine (loopback)";
    return false;
}

std::optional<std::string> ReadBackendUrlFile(const engine::files::Path& dataFolder) {
    std::ifstream file(dataFolder / "backend.url");
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    // Trimming also removes the "\r" that getline can leave from a file with Windows line ends.
    const std::string_view url = Trimmed(line);
    if (url.empty()) return std::nullopt;
    return std::string(url);
}

}  // namespace Pelorin
