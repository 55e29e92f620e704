#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/tasks/Task.hpp"

namespace Torvane::UI {

// The copy-id step of the slot list, the new-game options and the pause window: without network
// reachability a warning and none; else the slot's invite id for the best region on the clipboard,
// the "TopMessages/IdRoomCopied" toast, and the id.
engine::Task<std::optional<std::string>> CopyInviteId(int32_t slot);
// The share step: without network reachability a warning and false; else the room's invite link
// for the best region goes to the share sheet.
engine::Task<bool> ShareRoomInvite(std::string roomName);

}  // namespace Torvane::UI
