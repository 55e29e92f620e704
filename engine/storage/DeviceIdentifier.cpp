/*
 * Gives the device a random name that outlives a run. LoadOrCreateDeviceIdentifier returns the
 * stored text when it is well formed; otherwise it draws a new one, tries to store it and returns
 * it even when storing fails.
 */
#include "engine/storage/DeviceIdentifier.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>

#include "engine/core/Log.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

constexpr const char* kIdentifierFile = "DeviceId.txt";
constexpr size_t kIdentifierDigits = 32;

// Capitals are refused, and the length must be exact: 32 good digits followed by a newline make 33
// characters, so such a file is replaced by a new identifier.
bool IsIdentifier(std::string_view text) {
    return text.size() == kIdentifierDigits &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// Each digit carries 4 random bits, so the 32 digits hold 128.
std::string RandomIdentifier() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string identifier;
    for (size_t i = 0; i < kIdentifierDigits; ++i) identifier += "0123456789abcdef"[digit(source)];
    return identifier;
}

}  // namespace

std::string LoadOrCreateDeviceIdentifier(std::string_view persistentDataPath) {
    const files::Path file = DeviceFolderOf(persistentDataPath) / kIdentifierFile;
    if (const std::optional<std::string> kept = files::ReadAllText(file); kept && IsIdentifier(*kept))
        return *kept;
    const std::string identifier = RandomIdentifier();
    std::string error;
    const bool written =
        files::CreateDirectories(file.parent_path(), &error) &&
        files::WriteAllBytesAtomic(
            file, {reinterpret_cast<const uint8_t*>(identifier.data()), identifier.size()}, &error);
    if (!written) LogWarning("The device identifier cannot be kept: " + error);
    return identifier;
}

}  // namespace engine
