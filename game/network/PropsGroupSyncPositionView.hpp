#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace engine {
class NetworkView;
}

// The room object that gathers the positions of floating props and delivers them to the props'
// smooth views on the other peers, in one update or as the answer to a peer's request.
class PropsGroupSyncPositionView : public Kestrix::Utils::SimpleSingleton<PropsGroupSyncPositionView>,
                                   public engine::StreamObserver,
                                   public engine::RpcReceiver {
public:
    struct PropsView {
        int16_t viewId = 0;
        engine::Vector3 position{0.0f};
    };
    // The most entries one update carries; the rest go with the next.
    static constexpr size_t kMaxEntries = 255;

    int32_t PackageLimit = 10;
    float SendTime = 1.0f;
    float sendTimeElapsed = 0.0f;
    std::vector<PropsView> package;

    // Records the view's object position; alone in a room the package is emptied instead.
    void AddToPackage(const engine::NetworkView& view);
    // A guest whose world data are in asks the master for every prop's position.
    static void RequestPositions();

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    const engine::RpcTableBase& rpcTable() const override;

    void RPC_RequestPropsPositions(const engine::MessageInfo& info);
    void RPC_ResponsePropsPositions(std::vector<int16_t> viewIds, std::vector<engine::Vector2> positions);

protected:
    void Awake() override;
    void Update() override;

private:
    void Write(engine::ViewStream& stream);
    void Read(engine::ViewStream& stream);

    engine::Ref<engine::NetworkView> view_;
};
