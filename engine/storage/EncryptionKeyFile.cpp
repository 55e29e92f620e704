/*
 * Keeps an encryption key in a file that is created once and then reused. LoadOrCreateKeyFile
 * reads an existing file, or generates a key, publishes it under the final name and reads the file
 * back. Publishing never replaces a file, so writers that race all end up with the key that got
 * there first.
 */
#include "engine/storage/EncryptionKeyFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <cerrno>

#include "engine/core/Log.hpp"
#include "engine/storage/FileErrors.hpp"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = 0600;

std::optional<EncryptionKey> ReadKeyFile(const files::Path& path, std::string* error) {
    std::optional<std::vector<uint8_t>> bytes = files::ReadAllBytes(path, error);
    if (!bytes) return std::nullopt;
    std::optional<EncryptionKey> key = EncryptionKey::FromBytes(*bytes);
    // FromBytes has made its own copy, so the buffer is wiped here, before the size check can
    // return.
    OPENSSL_cleanse(bytes->data(), bytes->size());
    if (!key) {
        files::ReportFailure(error, "use the key file", path,
                             "it does not hold a key of " + std::to_string(EncryptionKey::kSize) + " bytes");
        return std::nullopt;
    }
    struct stat status {};
    // The mask 077 picks the group and other bits: 0644 leaves 044 and is narrowed, while 0600
    // leaves 0.
    if (::stat(path.c_str(), &status) == 0 && (status.st_mode & 077) != 0) {
        LogWarning("The key file '" + path.string() + "' was readable by others; narrowed to its owner");
        ::chmod(path.c_str(), kOwnerOnly);
    }
    return key;
}

// Writes the key into a private temporary file and links it into place, which fails when the
// target exists. True when the key is in place or another writer's key is.
bool PublishKey(const files::Path& path, const EncryptionKey& key, std::string* error) {
    // The temporary file sits in the target's folder because a hard link cannot cross file
    // systems. mkstemp replaces the X's in this string, which the link and unlink calls then use.
    std::string temporaryName = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporaryName.data());  // made with owner-only permissions
    if (descriptor < 0)
        return files::ReportFailure(error, "create a key file beside", path, files::LastSystemError());
    const std::span<const uint8_t> bytes = key.bytes();
    // The bytes are synced before the link is made, so that the final name does not appear ahead
    // of its contents.
    bool written = ::fchmod(descriptor, kOwnerOnly) == 0 &&
                   ::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                   ::fsync(descriptor) == 0;
    // Close comes first in the expression so that it runs even when writing failed.
    written = (::close(descriptor) == 0) && written;
    bool published = written && (::link(temporaryName.c_str(), path.c_str()) == 0 || errno == EEXIST);
    if (!published) files::ReportFailure(error, "write the key file", path, files::LastSystemError());
    ::unlink(temporaryName.c_str());
    return published;
}

}  // namespace

std::optional<EncryptionKey> LoadOrCreateKeyFile(const files::Path& path, std::string* error) {
    if (files::Exists(path)) return ReadKeyFile(path, error);
    if (!files::CreateDirectories(path.parent_path(), error)) return std::nullopt;
    const std::optional<EncryptionKey> fresh = EncryptionKey::Generate();
    if (!fresh) {
        files::ReportFailure(error, "make a key for", path, "the system's random source failed");
        return std::nullopt;
    }
    if (!PublishKey(path, *fresh, error)) return std::nullopt;
    // Reading back, rather than returning `fresh`, matters when another writer won the race: the
    // file then holds that writer's key.
    return ReadKeyFile(path, error);
}

}  // namespace engine
