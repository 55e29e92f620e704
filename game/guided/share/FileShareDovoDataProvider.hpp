#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/guided/share/ShareDovoModel.hpp"

// Where shared rafts come from and go to.
class IShareDovoDataProvider {
public:
    virtual ~IShareDovoDataProvider() = default;
};

// Shared rafts kept on the device: one JSON file per raft, "{persistent}/dovoShare/{Unix ms}.json".
class FileShareDovoDataProvider : public IShareDovoDataProvider {
public:
    // Larger raft files are skipped.
    static constexpr uintmax_t kMaxFileBytes = 8u * 1024u * 1024u;
    // Cut of the texts shown from a raft file.
    static constexpr size_t kMaxTitleLength = 64;
    static constexpr size_t kMaxDescriptionLength = 512;
    static constexpr int64_t kDayMilliseconds = int64_t{24} * 60 * 60 * 1000;

    struct StoredDovo {
        ShareDovoModel model;
        int64_t savedAt = 0;  // Unix ms, from the file's name
    };

    // The folder under the persistent data folder.
    static std::filesystem::path PathToFile();
    // Writes the record; false, with a logged error, when it cannot be written.
    static bool Write(const ShareDovoModel& model, int64_t unixMilliseconds);
    // Every readable raft file saved at or after `since` (Unix ms), newest first. A file too large,
    // not JSON or with a bad field is skipped with a warning; the texts are cut.
    static std::vector<StoredDovo> ReadSince(int64_t since);
    // The first moment a filter lists, relative to `now`.
    static int64_t FilterStart(DovoFilter filter, int64_t now);
    // Unix ms by the system clock.
    static int64_t NowMilliseconds();
};
