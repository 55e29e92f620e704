/*
 * Joins two call tables into one by choosing, per method name, which of them handles the call.
 */
#pragma once

#include <string>

#include "engine/net/RpcTable.hpp"

// A class's own remote calls in front of its base class's table, whose rules stay the base's.
class ChainedRpcTable final : public engine::RpcTableBase {
public:
    // Only references are kept, so both tables must outlive this object; function-local statics
    // do.
    ChainedRpcTable(const engine::RpcTableBase& own, const engine::RpcTableBase& base)
        : own_(own), base_(base) {}

    engine::RpcOutcome Invoke(engine::RpcReceiver& target, const std::string& method,
                              const engine::ObjectArray& arguments, const engine::MessageInfo& info,
                              int32_t viewOwner, int32_t masterActor, int32_t localActor) const override {
        // A name in both tables goes to the class's own. One in neither goes to the base, which
        // decides the outcome.
        const engine::RpcTableBase& table = own_.Has(method) ? own_ : base_;
        return table.Invoke(target, method, arguments, info, viewOwner, masterActor, localActor);
    }
    bool Has(const std::string& method) const override { return own_.Has(method) || base_.Has(method); }

private:
    const engine::RpcTableBase& own_;
    const engine::RpcTableBase& base_;
};
