#pragma once

#include <cstdint>
#include <string>

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Torvane::DialogSystem {

// Points the trade raft's dialogue camera at the character spoken to while the captain's
// conversation runs.
class TradeDovoDialogTrigger : public engine::Behaviour {
public:
    static constexpr int32_t kTalkingPriority = 10;

    engine::Ref<engine::VirtualCamera> dialogCamera;

    // Priority 10, following the current character's conversation point when there is one.
    void StartConversation();
    // Priority 0 and no follow target.
    void EndConversation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStarted(const std::string& title);
    void OnEnded(const std::string& title);

    uint64_t startSubscription_ = 0;
    uint64_t endSubscription_ = 0;
};

}  // namespace Torvane::DialogSystem
