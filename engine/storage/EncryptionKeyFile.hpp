#pragma once

#include <optional>
#include <string>

#include "engine/storage/Encryption.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

// The key kept in `path`: read when the file exists, else made once from the system's random source
// and written with owner-only permissions (never replacing a key file that appeared meanwhile).
// A key file of the wrong size is reported and left alone, since replacing it would make every file
// encrypted with it unreadable. Wider permissions found on an existing file are narrowed.
std::optional<EncryptionKey> LoadOrCreateKeyFile(const files::Path& path, std::string* error = nullptr);

}  // namespace engine
