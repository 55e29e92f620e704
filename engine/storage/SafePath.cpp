#include "engine/storage/SafePath.hpp"

#include <algorithm>

#include "engine/serial/ErrorReport.hpp"

namespace engine::files {
namespace {

bool HasParentSegment(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool IsWithin(const Path& root, const Path& candidate) {
    const Path base = root.lexically_normal();
    const Path full = candidate.lexically_normal();
    auto [rootEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // A trailing separator of the root leaves one empty element unmatched.
    return rootEnd == base.end() || (std::next(rootEnd) == base.end() && rootEnd->empty());
}

}  // namespace

std::optional<Path> ResolveInside(const Path& root, std::string_view relative, std::string* error) {
    if (relative.empty()) return root;
    const auto refuse = [&](std::string_view reason) -> std::optional<Path> {
        ReportError(error, "refused the file name '" + std::string(relative) + "': " + std::string(reason));
        return std::nullopt;
    };
    if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    if (Path(relative).is_absolute() || relative.front() == '\\') return refuse("it is an absolute path");
    if (HasParentSegment(relative)) return refuse("it climbs out of its folder with \"..\"");
    Path full = root / Path(relative);
    if (!IsWithin(root, full)) return refuse("it leaves its folder");
    return full;
}

}  // namespace engine::files
