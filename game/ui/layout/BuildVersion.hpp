#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/utils/singletons/z_SimpleSingleton.hpp"

// The version label: the version, then the network kind (O offline, M mobile data, W a local
// network) followed by the player's country code once analytics found it.
class BuildVersion : public z_SimpleSingleton<BuildVersion> {
public:
    engine::Ref<engine::ui::Text> text;
    // The application's version when empty.
    std::string bundleVersion;
    std::string countryCode;

    void UpdateText();
    void AddVersionText(std::string& builder) const;
    static void AddInternetTypeText(std::string& builder);

protected:
    // Shows the country code when the lookup ended before the label started.
    void Start() override;
};
