/*
 * Holds one record of the last match room in memory and mirrors it to a stored text. The first
 * GetInstance call fills the record through Read, and later calls return the same object. Update
 * changes that object in place, then saves it or deletes the stored text, so memory is current
 * even when storage fails.
 */
#include "game/pvp/PvPLastRoomInfo.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

using Torvane::z_SaveStore;

// The optional tells "not read yet" apart from "read and empty", so an empty record does not cause
// another read.
struct CachedRecord {
    std::optional<PvPLastRoomInfo> record;
};

// Only the input is lowered: "NULL" matches, while " null" with its five characters fails the size
// test.
bool IsNullText(const std::string& text) {
    return text.size() == 4 && std::equal(text.begin(), text.end(), "null", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

void DeleteStored() {
    try {
        if (z_SaveStore::Exists(PvPLastRoomInfo::PVP_LAST_ROOM_INFO))
            z_SaveStore::DeleteFile(PvPLastRoomInfo::PVP_LAST_ROOM_INFO);
    } catch (const Torvane::z_SaveStoreError& error) {
        engine::LogWarning(std::string("The last PvP room record could not be deleted: ") + error.what());
    }
}

PvPLastRoomInfo Read() {
    PvPLastRoomInfo record;
    if (!z_SaveStore::Exists(PvPLastRoomInfo::PVP_LAST_ROOM_INFO)) return record;
    const std::string text = z_SaveStore::TryLoadText(PvPLastRoomInfo::PVP_LAST_ROOM_INFO).value_or("");
    if (text.empty() || IsNullText(text)) return record;
    std::string error;
    if (!engine::DeserializeRecord(text, record, &error)) {
        engine::LogWarning("The last PvP room record is unreadable and is deleted: " + error);
        DeleteStored();
        // A fresh object is returned because a failed parse may have filled some fields of the
        // other one.
        return PvPLastRoomInfo{};
    }
    return record;
}

}  // namespace

PvPLastRoomInfo& PvPLastRoomInfo::GetInstance() {
    std::optional<PvPLastRoomInfo>& cached = engine::AppStatic<CachedRecord>::Get().record;
    if (!cached) cached = Read();
    return *cached;
}

int64_t PvPLastRoomInfo::GetElapsedTime() const {
    return Kestrix::Utils::MyUtils::UnixTime() - UnixTimeStamp;
}

int32_t PvPLastRoomInfo::GetRemainingMatchTime() const {
    // With 300 seconds left at saving and 100 elapsed, the result is 300 - 100 - 30 = 170. An old
    // record gives a negative number.
    return RemainingMatchTime - static_cast<int32_t>(GetElapsedTime()) - kReturnMargin;
}

void PvPLastRoomInfo::Update(const std::string& roomName, const std::string& roomRegion,
                             int32_t remainingSeconds) {
    PvPLastRoomInfo& record = GetInstance();
    record.RoomName = roomName;
    record.RoomRegion = roomRegion;
    record.UnixTimeStamp = Kestrix::Utils::MyUtils::UnixTime();
    record.RemainingMatchTime = remainingSeconds;
    if (!record.HasInfo()) {
        DeleteStored();
        return;
    }
    try {
        z_SaveStore::Save(engine::SerializeRecord(record), PVP_LAST_ROOM_INFO);
    } catch (const Torvane::z_SaveStoreError& error) {
        engine::LogWarning(std::string("The last PvP room record could not be saved: ") + error.what());
    }
}
