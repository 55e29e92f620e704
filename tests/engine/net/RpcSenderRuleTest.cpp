/*
 * Checks the OwnerOnMasterElseMaster rule directly on an RpcTable, with no room or network. Each
 * case gives the actor numbers that Invoke judges by, and the result is read both from the
 * returned outcome and from a counter in the receiver.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/net/RpcTable.hpp"

namespace {

// A receiver that counts the calls its table lets through.
class Request final : public engine::RpcReceiver {
public:
    int calls = 0;
    void Ask(int32_t) { ++calls; }
    const engine::RpcTableBase& rpcTable() const override {
        // Static, so one table serves the fresh receiver made for each case.
        static const auto table =
            engine::RpcTable<Request>().Add("Ask", engine::RpcSender::OwnerOnMasterElseMaster, &Request::Ask);
        return table;
    }
};

// The four numbers are actor numbers, and local is the peer on which the call is being judged.
struct RuleCase {
    const char* what;
    int32_t sender, viewOwner, master, local;
    bool allowed;
};

TEST(RpcSenderRuleTest, AMasterJudgedRequestComesFromTheOwnerToTheMasterAndFromTheMasterElsewhere) {
    // Actor 1 is the master; actor 2 owns the view; actor 3 is a third member.
    const RuleCase cases[] = {
        {"the owner's request on the master", 2, 2, 1, 1, true},
        {"a third member's request on the master", 3, 2, 1, 1, false},
        {"the master's forward on a guest", 1, 2, 1, 3, true},
        {"the master's forward on the owner's own peer", 1, 2, 1, 2, true},
        {"the owner's message on another guest", 2, 2, 1, 3, false},
        {"a third member's message on a guest", 3, 2, 1, 2, false},
        {"the master's own view on the master", 1, 1, 1, 1, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new receiver per case starts the counter at zero, so one case cannot affect the next.
        Request request;
        engine::MessageInfo info;
        info.sender.actorNumber = c.sender;
        const engine::RpcOutcome outcome = request.rpcTable().Invoke(
            request, "Ask", {engine::NetValue(int32_t{5})}, info, c.viewOwner, c.master, c.local);
        EXPECT_EQ(outcome, c.allowed ? engine::RpcOutcome::Called : engine::RpcOutcome::NotAllowed);
        // The counter guards against an outcome that says NotAllowed although the handler ran.
        EXPECT_EQ(request.calls, c.allowed ? 1 : 0);
    }
}

}  // namespace
