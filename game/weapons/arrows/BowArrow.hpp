#pragma once

#include "engine/core/Component.hpp"
#include "engine/net/RpcTable.hpp"

// An arrow or bolt stuck in the world, as far as its pickup uses it.
class BowArrow : public engine::Behaviour, public engine::RpcReceiver {
public:
    bool canPickup = true;

    // Offline the arrow goes; in a room its view's owner destroys it over the network and any
    // other peer asks the owner to.
    void DestroyArrow();
    void RPC_DestroyArrow();
    const engine::RpcTableBase& rpcTable() const override;
};
