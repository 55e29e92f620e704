#pragma once

#include <string>
#include <utility>

#include "engine/net/NetworkView.hpp"

// Messages that only the owner of a view may send.
struct NetExt {
    // Sends when the view exists and is owned locally; otherwise nothing happens.
    template <class... Args>
    static bool MineRpc(engine::NetworkView* view, const std::string& method, engine::RpcTarget target,
                        Args&&... parameters) {
        return view && view->IsMine() && view->RPC(method, target, std::forward<Args>(parameters)...);
    }
};
