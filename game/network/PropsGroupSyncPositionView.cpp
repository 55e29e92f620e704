/*
 * Gathers prop positions into a package and sends them in batches through the view stream.
 * AddToPackage fills the package, Write empties it up to kMaxEntries at a time, and Read on the
 * other peers passes each entry to the matching smooth view. Apart from that stream, a guest can
 * call RequestPositions, and the answer is built from the smooth view cache instead of the
 * package.
 */
#include "game/network/PropsGroupSyncPositionView.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/SmoothPositionView.hpp"

namespace {

constexpr const char* kRequest = "RPC_RequestPropsPositions";
constexpr const char* kResponse = "RPC_ResponsePropsPositions";

// Ids travel in 16 bits while view ids of network objects run past them: a prop is the cached smooth
// view whose id narrows to the one received.
SmoothPositionView* CachedView(int16_t viewId) {
    // The cached id is narrowed in the same way as on the sending side: 70000 becomes 4464, so a
    // received 4464 finds the view with id 70000.
    for (const auto& [id, smooth] : SmoothPositionView::Cache())
        if (smooth && static_cast<int16_t>(id) == viewId) return smooth;
    return nullptr;
}

// Moves the prop's smooth view towards the ground position, keeping its own height.
void Deliver(int16_t viewId, const engine::Vector2& xz) {
    SmoothPositionView* smooth = CachedView(viewId);
    if (smooth) smooth->SetNetworkPosition({xz.x, smooth->transform().position().y, xz.y});
}

int32_t MasterActor() {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    return room ? room->masterClientId() : 0;
}

}  // namespace

const engine::RpcTableBase& PropsGroupSyncPositionView::rpcTable() const {
    static const auto table = engine::RpcTable<PropsGroupSyncPositionView>()
                                  .Add(kRequest, engine::RpcSender::AnyMember,
                                       &PropsGroupSyncPositionView::RPC_RequestPropsPositions)
                                  .Add(kResponse, engine::RpcSender::Master,
                                       &PropsGroupSyncPositionView::RPC_ResponsePropsPositions);
    return table;
}

void PropsGroupSyncPositionView::Awake() {
    view_ = engine::Ref<engine::NetworkView>(GetComponent<engine::NetworkView>());
    if (!view_) return;
    const engine::RoomService& rooms = engine::RoomService::Get();
    // In a room, an object whose owner is not the master is switched off before it can register as
    // the singleton. Outside a room this check does not apply.
    if (rooms.InRoom() && view_->effectiveOwner() != MasterActor()) {
        gameObject().SetActive(false);
        return;
    }
    SimpleSingleton::Awake();
}

void PropsGroupSyncPositionView::Update() {
    sendTimeElapsed += engine::App::Current().time().deltaTime();
}

void PropsGroupSyncPositionView::AddToPackage(const engine::NetworkView& view) {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    // With one player in the room there is nobody to send to, and kept entries would only grow
    // old.
    if (room && room->playerCount() == 1) {
        package.clear();
        return;
    }
    const auto id = static_cast<int16_t>(view.viewId());
    const engine::Vector3 position = view.transform().position();
    const auto entry = std::find_if(package.begin(), package.end(),
                                    [id](const PropsView& props) { return props.viewId == id; });
    // Each id has one entry: a newer position replaces the old one and keeps its place in the
    // queue.
    if (entry != package.end())
        entry->position = position;
    else
        package.push_back({id, position});
    // At the default limit of 10, the eleventh distinct prop raises the elapsed time to SendTime
    // at once. A negative limit counts as zero.
    if (package.size() > static_cast<size_t>(std::max(PackageLimit, 0))) sendTimeElapsed = SendTime;
}

void PropsGroupSyncPositionView::RequestPositions() {
    PropsGroupSyncPositionView* group = Instance();
    const engine::RoomService& rooms = engine::RoomService::Get();
    if (!group || !group->view_ || !rooms.InRoom() || rooms.IsMasterClient()) return;
    group->view_->RPC(kRequest, engine::RpcTarget::MasterClient);
}

void PropsGroupSyncPositionView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting())
        Write(stream);
    else
        Read(stream);
}

void PropsGroupSyncPositionView::Write(engine::ViewStream& stream) {
    // Nothing is written for an empty package, not even a count; Read takes a missing count as no
    // update.
    if (package.empty()) return;
    sendTimeElapsed = 0.0f;
    // The count travels in one byte. Of 300 entries, the first 255 go now and 45 stay for the next
    // write.
    const size_t count = std::min(package.size(), kMaxEntries);
    stream.SendNext(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        stream.SendNext(package[i].viewId);
        // Only x and z are sent; the receiver keeps the prop's own height.
        stream.SendNext(engine::Vector2{package[i].position.x, package[i].position.z});
    }
    package.erase(package.begin(), package.begin() + static_cast<std::ptrdiff_t>(count));
}

void PropsGroupSyncPositionView::Read(engine::ViewStream& stream) {
    const auto count = stream.ReceiveNext<uint8_t>();
    if (!count) return;
    for (uint8_t i = 0; i < *count; ++i) {
        const auto id = stream.ReceiveNext<int16_t>();
        const auto xz = stream.ReceiveNext<engine::Vector2>();
        // Entries delivered before the malformed one stay in effect; the rest of the update is
        // skipped.
        if (!id || !xz) {
            engine::LogWarning("A malformed props update is dropped", this);
            return;
        }
        Deliver(*id, *xz);
    }
}

void PropsGroupSyncPositionView::RPC_RequestPropsPositions(const engine::MessageInfo& info) {
    std::vector<int16_t> ids;
    std::vector<engine::Vector2> positions;
    // The cache also holds props that are not waiting in the package, so the asker gets their
    // positions too.
    for (const auto& [id, smooth] : SmoothPositionView::Cache()) {
        if (!smooth) continue;
        const engine::Vector3 at = smooth->transform().position();
        ids.push_back(static_cast<int16_t>(id));
        positions.push_back({at.x, at.z});
    }
    if (!ids.empty() && view_) view_->RPC(kResponse, info.sender, std::move(ids), std::move(positions));
}

void PropsGroupSyncPositionView::RPC_ResponsePropsPositions(std::vector<int16_t> viewIds,
                                                            std::vector<engine::Vector2> positions) {
    // Lists of unequal length are cut to the shorter one, so each id used has a position.
    const size_t count = std::min(viewIds.size(), positions.size());
    for (size_t i = 0; i < count; ++i) Deliver(viewIds[i], positions[i]);
}
