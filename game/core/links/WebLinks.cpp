/*
 * Guards the platform's browser call: OpenWebLink hands over a text only after IsWebLink accepts
 * it.
 */
#include "game/core/links/WebLinks.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/App.hpp"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsWebLink(std::string_view url) {
    // One space, tab or line break anywhere rejects the text, so a padded address is refused, not
    // trimmed.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; }))
        return false;
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

bool OpenWebLink(const std::string& url) {
    if (!IsWebLink(url)) {
        engine::LogWarning("Not opening \"" + url + "\": only http and https addresses open");
        return false;
    }
    if (engine::App::Current().application().OpenURL(url)) return true;
    engine::LogWarning("No browser to open " + url);
    return false;
}
