#pragma once

#include <string>

#include "engine/core/Object.hpp"

namespace Torvane {

struct GameRemoteURLData {
    // The remote variable that holds the link.
    std::string remoteKey;
    std::string defaultValue_PC;
    std::string defaultValue_Android;
    std::string defaultValue_iOS;
};

// A web link kept in a remote variable, with the link to use when the variable is absent.
class GameRemoteURL : public engine::Object {
public:
    GameRemoteURL() : engine::Object("GameRemoteURL") {}

    GameRemoteURLData urlData;

    std::string GetRemoteKey() const { return urlData.remoteKey; }
    // The default of the running platform: Android, iPhone, or PC for any other.
    std::string GetDefaultURL() const;
    // The remote variable's link when it is a web address; else the default (empty when that is
    // none either, with a warning).
    std::string GetURL() const;
    // Opens GetURL in the browser.
    void Open() const;
};

}  // namespace Torvane
