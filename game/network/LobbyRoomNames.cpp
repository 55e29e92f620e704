// Co-op room names, invite ids and the slot a room belongs to.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/NetUserId.hpp"

namespace {

// At least two digits.
std::string TwoDigits(int32_t value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return digits;
}

// Empty text answers true, so a caller must check the length itself.
bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string LobbyController::UserHash() {
    return std::to_string(AdditionalRPCs::HashLy(NetUserId()));
}

// Hash 123456 and slot 3 give "ID12345603"; GetSaveSlotIndexFromRoomName reads the slot back from
// the last two digits.
std::string LobbyController::GetRoomName(int32_t slot) {
    return "ID" + UserHash() + TwoDigits(slot);
}

std::string LobbyController::GetInviteID(int32_t slot, const std::string& region) {
    return GetInviteID(UserHash(), slot, region);
}

std::string LobbyController::GetInviteID(const std::string& userHash, int32_t slot,
                                         const std::string& region) {
    const auto& regions = AllRegions();
    const auto found = std::find(regions.begin(), regions.end(), region);
    if (found == regions.end()) {
        engine::LogWarning("No invite id for the region '" + region +
                           "': it is not one of the listed regions");
        return {};
    }
    // The region travels as its position in AllRegions(): the room above in the region at position
    // 2 becomes "ID1234560302". Reordering that list changes the meaning of ids already given out.
    return "ID" + userHash + TwoDigits(slot) + TwoDigits(static_cast<int32_t>(found - regions.begin()));
}

bool LobbyController::HasInviteParamsInID(const std::string& id, std::string& room_id,
                                          std::string& room_region) {
    room_id.clear();
    room_region.clear();
    // Seven characters is the shortest id: "ID", one digit of hash, two of slot and two of region.
    if (id.size() <= 6 || id.rfind("ID", 0) != 0 || !AllDigits(id.substr(2))) return false;
    // In an invite id the last two digits are the region and not the slot, so the same reader
    // serves: "ID1234560302" gives position 2 and the room "ID12345603".
    const int32_t index = GetSaveSlotIndexFromRoomName(id);
    if (index < 0 || index >= static_cast<int32_t>(AllRegions().size())) return false;
    room_id = id.substr(0, id.size() - 2);
    room_region = AllRegions()[static_cast<size_t>(index)];
    return true;
}

int32_t LobbyController::GetSaveSlotIndexFromRoomName(const std::string& roomName) {
    if (roomName.size() < 2) return -1;
    int32_t slot = -1;
    const char* begin = roomName.data() + roomName.size() - 2;
    const auto [end, error] = std::from_chars(begin, roomName.data() + roomName.size(), slot);
    // Both characters must be read as the number: "7x" parses as 7 but stops early and gives -1.
    return error == std::errc() && end == roomName.data() + roomName.size() ? slot : -1;
}
