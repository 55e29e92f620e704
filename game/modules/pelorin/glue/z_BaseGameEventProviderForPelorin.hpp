#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Pelorin {

// How the host game tells the backend client about its saves and its language.
class z_BaseGameEventProviderForPelorin
    : public Kestrix::Utils::SimpleSingleton<z_BaseGameEventProviderForPelorin> {
public:
    engine::Event<> onGameSaved;

    // Asks the storage service for a throttled upload.
    void InvokeGameSaved();
    // The code the API sends as "Accept-Language".
    void OnLanguageCodeChanged(const std::string& languageCode);
};

// The provider with hooks for controls that try the two reports by hand.
class z_ExampleGameEventProviderForPelorin : public z_BaseGameEventProviderForPelorin {
public:
    void SaveGameTest() { InvokeGameSaved(); }
    void SetLanguageCodeTest(const std::string& languageCode) { OnLanguageCodeChanged(languageCode); }
};

}  // namespace Pelorin
