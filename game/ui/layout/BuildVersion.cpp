/*
 * Builds a two-line label when the component starts: the version behind a V, then a letter for the
 * network kind with the country code directly after it. UpdateText assembles the whole string anew
 * from the current fields, so a change to a field or to the network shows only after another call.
 */
#include "game/ui/layout/BuildVersion.hpp"

#include "engine/core/App.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"

void BuildVersion::Start() {
    // An empty lookup result keeps the countryCode the component already has.
    if (!ZudiDuveziviz::countryCodeOnLabel().empty()) countryCode = ZudiDuveziviz::countryCodeOnLabel();
    UpdateText();
}

void BuildVersion::UpdateText() {
    std::string label;
    AddVersionText(label);
    label += "\n";
    AddInternetTypeText(label);
    label += countryCode;
    if (text) text->SetText(label);
}

void BuildVersion::AddVersionText(std::string& builder) const {
    builder += "V" + (bundleVersion.empty() ? engine::App::Current().application().version : bundleVersion);
}

// A reachability outside these three adds no letter, and the second line then starts with the
// country code.
void BuildVersion::AddInternetTypeText(std::string& builder) {
    switch (engine::App::Current().application().internetReachability) {
        case engine::NetworkReachability::NotReachable:
            builder += "O";
            break;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            builder += "M";
            break;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            builder += "W";
            break;
    }
}
