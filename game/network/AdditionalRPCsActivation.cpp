// Objects switched on and off by view id, and the animators' full state for a newcomer.
#include <string>

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"

namespace {

// A switched-off object's view is out of the room's register, so it is looked for among all.
engine::NetworkView* FindViewEvenInactive(int32_t viewID) {
    // The room's register is asked first; the walk over all views, inactive ones included, happens
    // only when that finds nothing.
    if (engine::NetworkView* view = engine::RoomService::Get().FindView(viewID)) return view;
    for (engine::NetworkView* view : engine::FindObjectsOfType<engine::NetworkView>(true))
        if (view->viewId() == viewID) return view;
    return nullptr;
}

}  // namespace

void AdditionalRPCs::SetActivePV(int32_t viewID, bool active) {
    auto* view = GetComponent<engine::NetworkView>();
    if (!view || !view->IsMine()) return;
    engine::LogInfo("RPC_SetActivePV " + std::to_string(viewID) + " " + (active ? "True" : "False"));
    // Others leaves this peer out, so the switch is applied here by the direct call below. It
    // passes the channel owner's actor number, which puts the local call through the same
    // ownership check as the remote ones.
    view->RPC("RPC_SetActivePV", engine::RpcTarget::Others, viewID, active);
    ApplyActivePV(viewID, active, view->ownerActorNumber());
}

void AdditionalRPCs::RPC_SetActivePV(int32_t viewID, bool active, const engine::MessageInfo& info) {
    engine::LogInfo("RPC_SetActivePV " + std::to_string(viewID) + " " + (active ? "True" : "False"));
    ApplyActivePV(viewID, active, info.sender.actorNumber);
}

void AdditionalRPCs::ApplyActivePV(int32_t viewID, bool active, int32_t sender) {
    // Ids of 0 or below are not searched for and end in the same error as an unknown id.
    engine::NetworkView* target = viewID > 0 ? FindViewEvenInactive(viewID) : nullptr;
    if (!target) {
        engine::LogError("RPC_SetActivePV view with id " + std::to_string(viewID) + " not found");
        return;
    }
    // The view must belong to the sender, not merely exist: if actor 3 names a view of actor 5,
    // nothing is switched.
    if (target->ownerActorNumber() != sender) {
        engine::LogWarning("RPC_SetActivePV for a view its sender does not own; dropped");
        return;
    }
    target->gameObject().SetActive(active);
    engine::LogInfo("RPC_SetActivePV " + target->gameObject().name() + " " + (active ? "True" : "False"));
}

void AdditionalRPCs::SendAllAnimatorsParameters() {
    auto* view = GetComponent<engine::NetworkView>();
    const engine::RoomPlayer* newcomer = view ? view->owner() : nullptr;
    // The channel must be another player's, since its owner is the one addressed.
    if (!view || view->IsMine() || !newcomer) return;
    for (SimpleNetAnimatorView* animator : SimpleNetAnimatorView::Cache()) {
        const engine::NetworkView* animatorView = animator ? animator->netView.get() : nullptr;
        // Each peer sends only the animators it owns, which is also what the receiver checks.
        // Views without a positive id are skipped, as the receiver finds the animator by that id.
        if (!animatorView || !animatorView->IsMine() || animatorView->viewId() <= 0) continue;
        view->RPC("RPC_SendAnimatorParameters", *newcomer, animatorView->viewId(),
                  animator->GetAllParameters());
    }
}

void AdditionalRPCs::RPC_SendAnimatorParameters(int32_t viewId, engine::ObjectArray data,
                                                const engine::MessageInfo& info) {
    for (SimpleNetAnimatorView* animator : SimpleNetAnimatorView::Cache()) {
        const engine::NetworkView* animatorView = animator ? animator->netView.get() : nullptr;
        if (!animatorView || animatorView->viewId() != viewId) continue;
        // The table accepts this message from any member because it arrives on the newcomer's
        // channel, not the sender's. Ownership of the animator's view is therefore compared here.
        if (animatorView->ownerActorNumber() != info.sender.actorNumber) {
            engine::LogWarning("RPC_SendAnimatorParameters for a view its sender does not own; dropped");
            return;
        }
        animator->ProcessNewParameters(data);
        // The first animator with the id ends the search; an id that matches none is ignored
        // without a log line.
        return;
    }
}
