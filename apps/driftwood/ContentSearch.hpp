#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace driftwood {

// The environment variable that names the content folder of a game installed elsewhere.
inline constexpr const char* kContentFolderVariable = "DRIFTWOOD_CONTENT";

// Where a content folder (one holding data/) may be.
struct ContentSearch {
    std::filesystem::path executable;
    std::optional<std::string> variable;  // the value of $DRIFTWOOD_CONTENT when set
    std::filesystem::path buildTree;
    std::filesystem::path sourceContent;
};

struct FoundContent {
    std::optional<std::filesystem::path> folder;
    std::string error;  // why none was found
};

// The content beside the executable as installed (../share/driftwood/content), else the folder
// $DRIFTWOOD_CONTENT names, else the source tree's for an executable inside the build tree.
FoundContent FindContentFolder(const ContentSearch& search);

// This process's executable and environment, and the trees it was built from.
ContentSearch ThisProcessContentSearch();

}  // namespace driftwood
