/*
 * Finds the folder with the game's data by trying candidates in a fixed order, and explains a
 * failure in words. The search works on a plain struct, which a separate function fills from the
 * running process.
 */
#include "ContentSearch.hpp"

#include <cstdlib>

namespace driftwood {
namespace {

namespace fs = std::filesystem;

bool HoldsContent(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "data", ec);
}

// Compares path text without touching the disk. Against "/a/build", "/a/build/bin/x" gives "bin/x"
// and is inside, while "/a/build2/x" gives "../build2/x" and is not.
bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

FoundContent FindContentFolder(const ContentSearch& search) {
    const fs::path installed =
        (search.executable.parent_path() / ".." / "share" / "driftwood" / "content").lexically_normal();
    // An empty executable would make `installed` relative to the working directory, hence the
    // first test.
    if (!search.executable.empty() && HoldsContent(installed)) return {installed, {}};
    if (search.variable && !search.variable->empty()) {
        if (HoldsContent(*search.variable)) return {fs::path(*search.variable), {}};
        // A variable that names a wrong folder ends the search, so the mistake is not hidden by
        // falling back to the source tree.
        return {std::nullopt, std::string("$") + kContentFolderVariable + " names '" + *search.variable +
                                  "', which holds no data folder"};
    }
    if (IsInside(search.executable, search.buildTree) && HoldsContent(search.sourceContent))
        return {search.sourceContent, {}};
    return {std::nullopt, "no content found: " + installed.string() + " holds no data folder and $" +
                              kContentFolderVariable + " is not set"};
}

ContentSearch ThisProcessContentSearch() {
    ContentSearch search;
    std::error_code ec;
    // Left empty when the link cannot be read.
    search.executable = fs::read_symlink("/proc/self/exe", ec);
    if (const char* value = std::getenv(kContentFolderVariable)) search.variable = value;
    search.buildTree = DRIFTWOOD_BUILD_DIR;
    search.sourceContent = DRIFTWOOD_CONTENT_DIR;
    return search;
}

}  // namespace driftwood
