/*
 * Tries numbered names in turn and copies to the first free one; a failed copy ends the search at
 * once.
 */
#include "engine/storage/DamagedFiles.hpp"

#include "engine/storage/FileErrors.hpp"

namespace engine::files {
namespace {

constexpr int kMaxCopies = 1000;

}  // namespace

std::optional<Path> KeepDamagedCopy(const Path& file, const Path& folder, std::string_view copyName,
                                    std::string* error) {
    const std::string base = std::string(copyName) + ".damaged";
    for (int number = 1; number <= kMaxCopies; ++number) {
        // For "a.json" the names run "a.json.damaged", "a.json.damaged-2" and so on up to
        // "a.json.damaged-1000".
        Path copy = folder / (number == 1 ? base : base + "-" + std::to_string(number));
        if (Exists(copy)) continue;
        if (!CopyFile(file, copy, false, error)) return std::nullopt;
        return copy;
    }
    ReportFailure(error, "keep a copy of", file, "too many damaged copies are kept already");
    return std::nullopt;
}

}  // namespace engine::files
