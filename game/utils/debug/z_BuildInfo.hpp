#pragma once

#include <cstdint>
#include <string>

#include "game/utils/assets/z_ScriptableSingleton.hpp"

// What the build was made from: the version code, the source revision, the build time and the
// build machine's name, set when the project is configured.
class z_BuildInfo : public z_ScriptableSingleton<z_BuildInfo> {
public:
    z_BuildInfo() { FillFromBuild(); }

    // "v<code> <commit>\n<time> - <machine>".
    std::string ToString() const;
    // "v<code> <hash>".
    std::string ToShortString() const;

    int32_t versionCode = 0;
    std::string buildDateTime;
    std::string gitCommitHash;
    std::string gitCommit;
    std::string pcName;

private:
    // Defined in the source the configure step generates.
    void FillFromBuild();
};
