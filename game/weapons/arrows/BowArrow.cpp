#include "game/weapons/arrows/BowArrow.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"

const engine::RpcTableBase& BowArrow::rpcTable() const {
    static const auto table = engine::RpcTable<BowArrow>().Add("DestroyArrow", engine::RpcSender::AnyMember,
                                                               &BowArrow::RPC_DestroyArrow);
    return table;
}

void BowArrow::DestroyArrow() {
    auto* view = GetComponent<engine::NetworkView>();
    if (!LobbyController::InRoom() || !view || view->viewId() <= 0) {
        engine::Destroy(gameObject());
        return;
    }
    if (view->IsMine())
        engine::RoomService::Get().Destroy(gameObject());
    else if (const engine::RoomPlayer* owner = view->owner())
        view->RPC("DestroyArrow", *owner);
}

void BowArrow::RPC_DestroyArrow() {
    auto* view = GetComponent<engine::NetworkView>();
    if (view && view->IsMine()) engine::RoomService::Get().Destroy(gameObject());
}
