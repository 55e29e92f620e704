/*
 * Turns a name relative to a root folder into a full path, or refuses it with a reason.
 * ResolveInside checks the text of the name first, then the joined path part by part, and last the
 * symbolic links met on disk. The first check that fails decides the reported reason. A file that
 * does not exist yet still resolves, so the result can be used for writing.
 */
#include "engine/storage/SafePath.hpp"

#include <algorithm>

#include "engine/serial/ErrorReport.hpp"

namespace engine::files {
namespace {

// Both slash kinds split the name on every platform, and a whole segment has to match: "a/../b" is
// caught, "a..b" is not.
bool HasParentSegment(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// Compares path elements rather than characters, so the root "/data/save" does not hold
// "/data/saves/x" although the text begins alike.
bool IsWithin(const Path& root, const Path& candidate) {
    const Path base = root.lexically_normal();
    const Path full = candidate.lexically_normal();
    auto [rootEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // A trailing separator of the root leaves one empty element unmatched.
    return rootEnd == base.end() || (std::next(rootEnd) == base.end() && rootEnd->empty());
}

// Why the links among the existing parts of `relative` under `root` take a path outside the root
// (or nowhere); empty when they stay inside. Parts that do not exist yet are made inside the root.
std::string LinkProblem(const Path& root, const Path& relative) {
    // The root is resolved as well, because the link targets below are canonical; a root that is
    // itself reached through a link would not match them otherwise.
    std::error_code code;
    const Path realRoot = std::filesystem::weakly_canonical(root, code);
    if (code) return {};
    Path current = root;
    for (const Path& part : relative) {
        if (part.empty() || part == ".") continue;
        current /= part;
        const std::filesystem::file_status status = std::filesystem::symlink_status(current, code);
        // Nothing can exist below a missing part, so no later part can be a link.
        if (code || !std::filesystem::exists(status)) return {};
        if (!std::filesystem::is_symlink(status)) continue;
        const Path target = std::filesystem::canonical(current, code);
        if (code) return "it goes through the broken link '" + current.string() + "'";
        if (!IsWithin(realRoot, target))
            return "the link '" + current.string() + "' leads outside its folder";
    }
    return {};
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
    // On Windows a name such as "D:x" is not absolute, yet joining it can discard the root; the
    // comparison of the result catches that.
    if (!IsWithin(root, full)) return refuse("it leaves its folder");
    if (const std::string problem = LinkProblem(root, Path(relative)); !problem.empty())
        return refuse(problem);
    return full;
}

}  // namespace engine::files
