#pragma once

#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"

namespace testing_support {

// Connects the app's room service, as `userId` when given, to an in-process server of the region "eu",
// stepping the app until it is ready (a test failure after 20 frames). The network lives as long as
// the returned pointer.
std::shared_ptr<engine::LoopbackNetwork> ConnectToLoopbackServer(engine::App& app,
                                                                 const std::string& userId = {});
// The same on a network made by an earlier call, so that several apps meet on one server.
void ConnectToLoopbackServer(engine::App& app, const std::shared_ptr<engine::LoopbackNetwork>& network,
                             const std::string& userId);

}  // namespace testing_support
