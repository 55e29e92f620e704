#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.hpp"
#include "game/network/z_NetworkManagerRecords.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class z_NetworkPlayerPhantom;

// The other hub players' phantoms by socket id, made from the server's position lists and removed
// once a list no longer names them.
class z_NetworkPlayerPhantomManager : public Kestrix::Utils::SimpleSingleton<z_NetworkPlayerPhantomManager> {
public:
    std::string phantomTemplate;
    float cleanupTimeout = 2.0f;
    bool debugCreateSelfClone = false;  // the local player's own record gets a phantom too
    std::map<std::string, engine::Ref<z_NetworkPlayerPhantom>> phantoms;
    std::optional<z_SyncPositionResponse> lastData;

    void SyncPositions(const z_SyncPositionResponse& response);
    void SyncPosition(const z_PlayerPhantomData& record);
    void RemoveAll();
    void OnPlayerCustomizationChanged(const z_PlayerCustomizationNetworkData& look);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnConnected();

    float nextCleanupTime_ = 0.0f;
};
