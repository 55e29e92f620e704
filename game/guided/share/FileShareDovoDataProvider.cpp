/*
 * Keeps shared rafts as one JSON file each and reads back those saved since a given moment. The
 * file name is the save time, so old or foreign files are dropped by name before they are opened.
 * A file that fails to load is logged and left out, and the others are still returned. Callers
 * work out the starting moment from NowMilliseconds, by a day's length or through FilterStart.
 */
#include "game/guided/share/FileShareDovoDataProvider.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Utf8.hpp"
#include "engine/storage/Files.hpp"

namespace {

// At most `limit` characters of the text.
std::string Cut(const std::string& text, size_t limit) {
    // The limit counts code points, not bytes, so no UTF-8 sequence is split: 64 Cyrillic letters
    // take 128 bytes and all stay in a 64 character title.
    std::u32string characters = engine::DecodeUtf8(text);
    if (characters.size() > limit) characters.resize(limit);
    return engine::EncodeUtf8(characters);
}

// The file's Unix ms from its name; none for a name of anything but digits.
std::optional<int64_t> SavedAt(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    int64_t value = 0;
    const auto result = std::from_chars(stem.data(), stem.data() + stem.size(), value);
    // "1500.json" gives 1500. For "12a.json" the parse stops at the letter, which the end pointer
    // check rejects, and a number too large for 64 bits sets the error code.
    if (stem.empty() || result.ec != std::errc() || result.ptr != stem.data() + stem.size())
        return std::nullopt;
    return value;
}

std::optional<ShareDovoModel> ReadModel(const std::filesystem::path& file) {
    std::string error;
    const std::optional<uintmax_t> size = engine::files::FileSize(file, &error);
    if (!size) {
        engine::LogWarning("Shared raft " + file.string() + " skipped: " + error);
        return std::nullopt;
    }
    // Checked before the text is read, so an oversized file is not loaded into memory. A file of
    // exactly 8,388,608 bytes still passes.
    if (*size > FileShareDovoDataProvider::kMaxFileBytes) {
        engine::LogWarning("Shared raft " + file.string() + " skipped: larger than 8 MiB");
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::files::ReadAllText(file, &error);
    ShareDovoModel model;
    // A non-empty error rejects the file even if the call returned true.
    if (!text || !engine::DeserializeRecord(*text, model, &error) || !error.empty()) {
        engine::LogWarning("Shared raft " + file.string() +
                           " skipped: " + (error.empty() ? "not a raft" : error));
        return std::nullopt;
    }
    // Cut on reading, so the limit also holds for files that Write did not make.
    model.title = Cut(model.title, FileShareDovoDataProvider::kMaxTitleLength);
    model.description = Cut(model.description, FileShareDovoDataProvider::kMaxDescriptionLength);
    return model;
}

}  // namespace

std::filesystem::path FileShareDovoDataProvider::PathToFile() {
    return std::filesystem::path(engine::App::Current().application().persistentDataPath) / "dovoShare";
}

bool FileShareDovoDataProvider::Write(const ShareDovoModel& model, int64_t unixMilliseconds) {
    const std::filesystem::path folder = PathToFile();
    // ReadSince takes the save time from this name, so the name must stay a plain number. Two
    // writes with the same millisecond use the same path.
    const std::filesystem::path file = folder / (std::to_string(unixMilliseconds) + ".json");
    std::string error;
    if (!engine::files::CreateDirectories(folder, &error) ||
        !engine::files::WriteAllText(file, engine::SerializeRecord(model), &error)) {
        engine::LogError("The shared raft could not be written to " + file.string() + ": " + error);
        return false;
    }
    return true;
}

std::vector<FileShareDovoDataProvider::StoredDovo> FileShareDovoDataProvider::ReadSince(int64_t since) {
    std::vector<StoredDovo> found;
    const std::filesystem::path folder = PathToFile();
    // With no folder, as before the first raft is written, the list is empty and nothing is
    // logged.
    if (!engine::files::DirectoryExists(folder)) return found;
    for (const std::filesystem::path& file : engine::files::List(folder, "*.json")) {
        const std::optional<int64_t> savedAt = SavedAt(file);
        // The bound is inclusive: with `since` at 1000, a file named 1000 stays and 999 goes.
        if (!savedAt || *savedAt < since) continue;
        if (std::optional<ShareDovoModel> model = ReadModel(file))
            found.push_back({std::move(*model), *savedAt});
    }
    std::sort(found.begin(), found.end(),
              [](const StoredDovo& a, const StoredDovo& b) { return a.savedAt > b.savedAt; });
    return found;
}

int64_t FileShareDovoDataProvider::FilterStart(DovoFilter filter, int64_t now) {
    switch (filter) {
        case DovoFilter::Week:
            return now - 7 * kDayMilliseconds;
        case DovoFilter::Month:
            // A month is a flat 30 days, 2,592,000,000 ms. That is beyond a 32-bit int, so the day
            // constant has to stay 64-bit.
            return now - 30 * kDayMilliseconds;
        default:
            // The lowest value lets each file with a numeric name through.
            return std::numeric_limits<int64_t>::min();
    }
}

int64_t FileShareDovoDataProvider::NowMilliseconds() {
    // The system clock is needed because the times are compared with file names from earlier runs;
    // a steady clock has no fixed start.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
