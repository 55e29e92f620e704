#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/NetworkView.hpp"

// The calls that reached a guest before its world: kept with their arguments and message info,
// replayed by name on their view in server-timestamp order (arrival order among equal stamps)
// once the world is in. One queue per app.
class RPCOrder {
public:
    struct Call {
        std::string method;
        engine::ObjectArray arguments;
        engine::MessageInfo info;
        engine::Ref<engine::NetworkView> view;
        uint64_t arrival = 0;
    };

    static RPCOrder& Get();

    void Add(std::string method, engine::ObjectArray arguments, const engine::MessageInfo& info);
    bool Empty() const { return calls_.empty(); }
    size_t Count() const { return calls_.size(); }
    // Every queued call, oldest stamp first, handed to its view again; a call whose view is gone
    // is dropped. Calls queued while replaying wait for the next replay.
    void Replay();
    // Forgets every queued call.
    void Clear() { calls_.clear(); }
    // Whether stamp `a` was taken before `b` on the server's 32-bit millisecond clock, which wraps.
    static bool StampBefore(int32_t a, int32_t b);

private:
    std::vector<Call> calls_;
    uint64_t arrivals_ = 0;
};
