#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/frame/z_BaseService.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/utils/variables/z_ReactiveProperty.hpp"

namespace Pelorin {

namespace Auth {
class z_AuthService;
}
namespace Profile {
class z_ProfileService;
}
namespace Storage {
class z_StorageService;
}
namespace Upload {
class z_UploadService;
}

// The client of the game's backend: starts its services (on its object and its children, in
// hierarchy order) one after another, then their completion steps; keeps the online flag and
// watches the device's connectivity.
class z_Pelorin : public Kestrix::Utils::SimpleSingleton<z_Pelorin> {
public:
    z_ReactiveProperty<bool> isOnline{false};
    bool developmentMode = true;
    bool autoInitOnStart = true;
    std::string projectIdProd;
    std::string projectIdDev;
    engine::Ref<Auth::z_AuthService> auth;
    engine::Ref<Profile::z_ProfileService> profile;
    engine::Ref<Storage::z_StorageService> storage;
    engine::Ref<Upload::z_UploadService> upload;
    bool isInitialized = false;
    std::vector<engine::Ref<z_BaseService>> services;
    engine::Event<> onInitialized;
    std::string languageCode = "en";

    // The development flag, in a debug build only.
    bool isDevelopmentMode() const;
    const std::string& projectId() const;
    // The current account's id; empty without one.
    std::string playerId() const;

    engine::Task<> Init();
    // Completes once Init has finished (at once when it has).
    engine::Task<> WaitInitialized();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Pelorin
