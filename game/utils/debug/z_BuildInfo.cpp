/*
 * Joins the build fields into display text: version code 12 and hash abc give "v12 abc" in the
 * short form.
 */
#include "game/utils/debug/z_BuildInfo.hpp"

std::string z_BuildInfo::ToString() const {
    return "v" + std::to_string(versionCode) + " " + gitCommit + "\n" + buildDateTime + " - " + pcName;
}

std::string z_BuildInfo::ToShortString() const {
    return "v" + std::to_string(versionCode) + " " + gitCommitHash;
}
