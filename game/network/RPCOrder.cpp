/*
 * Holds early calls and later replays them in stamp order, each through a reference that shows
 * whether its view still exists.
 */
#include "game/network/RPCOrder.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/Log.hpp"

RPCOrder& RPCOrder::Get() {
    return engine::AppStatic<RPCOrder>::Get();
}

void RPCOrder::Add(std::string method, engine::ObjectArray arguments, const engine::MessageInfo& info) {
    Call call{std::move(method), std::move(arguments), info, engine::Ref<engine::NetworkView>(info.view),
              arrivals_++};
    call.info.view = nullptr;  // the reference above answers whether the view still lives
    calls_.push_back(std::move(call));
}

bool RPCOrder::StampBefore(int32_t a, int32_t b) {
    // Subtracting as unsigned lets the clock wrap: for a = 2147483647 and b = -2147483648 the
    // difference is -1, so a counts as earlier.
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    return difference < 0;
}

void RPCOrder::Replay() {
    // The queue is emptied first because a replayed call may queue another, and growing the vector
    // during the loop would invalidate its iterators.
    std::vector<Call> due = std::exchange(calls_, {});
    std::stable_sort(due.begin(), due.end(), [](const Call& left, const Call& right) {
        if (left.info.serverTimestamp != right.info.serverTimestamp)
            return StampBefore(left.info.serverTimestamp, right.info.serverTimestamp);
        return left.arrival < right.arrival;
    });
    for (Call& call : due) {
        if (!call.view) {
            engine::LogWarning("Dropped the queued call '" + call.method + "': its network view is gone");
            continue;
        }
        call.info.view = call.view.get();
        call.view->Receive(call.method, call.arguments, call.info);
    }
}
