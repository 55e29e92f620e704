/*
 * Resolves a remotely configured link to one that can be opened: the remote value first, then the
 * platform's default, then an empty string, with the first two used only if they pass the web
 * address test.
 */
#include "game/core/links/GameRemoteURL.hpp"

#include "engine/core/App.hpp"
#include "game/core/links/WebLinks.hpp"
#include "game/modules/RemoteConfig.hpp"

namespace Torvane {

std::string GameRemoteURL::GetDefaultURL() const {
    switch (engine::App::Current().application().platform) {
        case engine::RuntimePlatform::Android:
            return urlData.defaultValue_Android;
        case engine::RuntimePlatform::IPhonePlayer:
            return urlData.defaultValue_iOS;
        default:
            return urlData.defaultValue_PC;
    }
}

std::string GameRemoteURL::GetURL() const {
    const std::string url = RemoteConfig::GetString(GetRemoteKey(), GetDefaultURL());
    if (IsWebLink(url)) return url;
    // Warns only about a remote text that fails the test; a failing default ends as the empty
    // string, which Open reports.
    if (url != GetDefaultURL())
        engine::LogWarning("Remote link " + GetRemoteKey() + " is no web address; using the default");
    return IsWebLink(GetDefaultURL()) ? GetDefaultURL() : std::string();
}

void GameRemoteURL::Open() const {
    const std::string url = GetURL();
    if (url.empty()) {
        engine::LogWarning("Remote link " + GetRemoteKey() + " has no web address");
        return;
    }
    OpenWebLink(url);
}

}  // namespace Torvane
