#pragma once

#include "engine/core/App.hpp"

namespace content {

inline constexpr const char* kHubPhantomTemplate = "NetworkPlayerPhantom";

// The phantom of another hub player: its model root with the body's animator and both models.
void RegisterHubTemplates(engine::App& app);
// The raft scene's hub objects: the hub client (connected by the hub's entry, not at start), the
// shared raft's sync, the phantom registry and the hub scene controller.
void AddHubManagers();

}  // namespace content
