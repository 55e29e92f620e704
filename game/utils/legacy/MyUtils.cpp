/*
 * Holds file, time and text helpers that work mostly on their own. TwoDigits pads the parts of the
 * time texts, and ThrowUnless turns the file layer's error strings into exceptions. DirectoryCopy
 * calls itself for subfolders, and GetTimeIntervalString builds both of its ends with
 * FormatSeconds.
 */
#include "game/utils/legacy/MyUtils.hpp"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/math/Rounding.hpp"
#include "engine/storage/Files.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"

namespace Kestrix::Utils::MyUtils {
namespace {

// At least two digits, the sign kept: -2 gives "-02".
std::string TwoDigits(int64_t value) {
    const std::string digits = std::to_string(std::llabs(value));
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

void ThrowUnless(bool done, const std::string& error) {
    if (!done) throw std::runtime_error(error);
}

}  // namespace

void DirectoryCopy(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                   bool copySubDirs, bool overwriteExistFiles, std::string_view searchPatternFiles) {
    if (!engine::files::DirectoryExists(sourceDirName))
        throw DirectoryNotFoundError("Source directory does not exist or could not be found: " +
                                     sourceDirName.string());
    std::string error;
    // Listed before the destination is created, so a destination newly made directly inside the
    // source is not among the subfolders and is not copied into itself.
    const std::vector<std::filesystem::path> subfolders =
        engine::files::List(sourceDirName, "*", false, engine::files::ListKind::Directories, &error);
    // An empty listing is no failure, so the error text is what tells the two apart.
    ThrowUnless(error.empty(), error);
    // The error is passed by reference, so ThrowUnless sees the text this call writes into it,
    // whichever argument is evaluated first.
    ThrowUnless(engine::files::CreateDirectories(destDirName, &error), error);
    const std::vector<std::filesystem::path> files =
        engine::files::List(sourceDirName, searchPatternFiles, false, engine::files::ListKind::Files, &error);
    ThrowUnless(error.empty(), error);
    for (const std::filesystem::path& file : files)
        ThrowUnless(engine::files::CopyFile(file, destDirName / file.filename(), overwriteExistFiles, &error),
                    error);
    if (!copySubDirs) return;
    for (const std::filesystem::path& subfolder : subfolders)
        DirectoryCopy(subfolder, destDirName / subfolder.filename(), true, overwriteExistFiles, "*");
}

void ClearChildTransforms(engine::Transform& parent, bool immediatly) {
    z_TransformExtension::RemoveChildren(parent, immediatly);
}

int64_t UnixTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string ConvertToShortTime(float number) {
    // Hours are not wrapped at 24: 25.25 gives "25:15".
    const int32_t hours = engine::FloorToInt(number);
    const int32_t minutes = engine::FloorToInt((number - std::floor(number)) * 60.0f);
    return TwoDigits(hours) + ":" + TwoDigits(minutes);
}

std::string ConvertToShortSaveTime(float secs) {
    // A duration beyond what whole milliseconds in 64 bits hold reads as zero.
    const double milliseconds = engine::RoundToEven(static_cast<double>(secs) * 1000.0);
    // The bound keeps the cast to int64_t defined; NaN fails it too and reads as zero. The sign is
    // dropped, so -5 gives "00:00:05".
    const int64_t totalSeconds =
        std::abs(milliseconds) < 9.0e18 ? std::llabs(static_cast<int64_t>(milliseconds) / 1000) : 0;
    // 90061.5 seconds hold 90061 whole ones: 25 hours wrap to 1, with 1 minute and 1 second left,
    // giving "01:01:01".
    return TwoDigits(totalSeconds / 3600 % 24) + ":" + TwoDigits(totalSeconds / 60 % 60) + ":" +
           TwoDigits(totalSeconds % 60);
}

std::string FormatSeconds(float sec) {
    const int32_t minutes = engine::FloorToInt(sec / 60.0f);
    // What remains after the whole minutes: 95 gives "01:35". Minutes are floored, so a negative
    // input keeps a positive seconds part: -5 gives "-01:55".
    const int32_t seconds = engine::FloorToInt(sec - 60.0f * static_cast<float>(minutes));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string GetTimeIntervalString(float timeStage, float step) {
    // The step is a divisor and must not be 0. A time exactly on a boundary opens the next
    // interval: 60 with a step of 30 gives "01:00 - 01:30".
    const float start = static_cast<float>(engine::FloorToInt(timeStage / step)) * step;
    return FormatSeconds(start) + " - " + FormatSeconds(start + step);
}

std::string EncodeQueryComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be signed, and bytes above 0x7F would then give a negative index into
        // kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            // Escapes are made byte by byte, so a UTF-8 character of two bytes becomes two of
            // them, and a space becomes %20 rather than a plus sign.
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace Kestrix::Utils::MyUtils
