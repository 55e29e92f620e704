/*
 * Works out how two snapshots differ and which listed paths are acceptable. Compare picks the
 * newer side and fills one list with what the older side lacks or holds differently and another
 * with what it has in excess. The accessors in the header then route these lists to upload or
 * download according to localIsNewer.
 */
#include "game/modules/pelorin/storage/z_StorageSnapshot.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace Pelorin::Storage {

z_StorageSnapshotCompareResult z_StorageSnapshotCompareResult::Compare(const z_StorageSnapshot& local,
                                                                       const z_StorageSnapshot& remote) {
    z_StorageSnapshotCompareResult result;
    result.localIsNewer = local.versionIndex >= remote.versionIndex;
    result.versionIndex = std::max(local.versionIndex, remote.versionIndex);
    engine::LogInfo(result.localIsNewer ? "local is newer" : "remote is newer");
    const z_StorageSnapshot& newer = result.localIsNewer ? local : remote;
    const z_StorageSnapshot& older = result.localIsNewer ? remote : local;
    // Entries are copied from the newer side, so a download list keeps the remote url and hash.
    // With equal indexes, local {a, b}, remote {b, c} and the same b, a is changed and c is
    // deleted.
    for (const auto& [path, file] : newer.files) {
        const auto other = older.files.find(path);
        if (other == older.files.end() || other->second.size != file.size ||
            other->second.sha256 != file.sha256)
            result.changed.push_back(file);
    }
    for (const auto& [path, file] : older.files)
        if (!newer.files.contains(path)) result.deleted.push_back(file);
    return result;
}

int64_t z_StorageSnapshotCompareResult::SizeOf(const std::vector<z_StorageFileInfo>& files) {
    int64_t size = 0;
    for (const z_StorageFileInfo& file : files) size += file.size;
    return size;
}

bool IsSafeStoragePath(std::string_view path) {
    if (path.empty() || path.size() > 260 || path.front() == '/') return false;
    // Two dots are refused anywhere, so "a..b.txt" is rejected just like "../a.txt".
    if (path.find("..") != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    // Without the cast, UTF-8 bytes above 0x7f could be negative and be taken for control
    // characters.
    return std::none_of(path.begin(), path.end(),
                        [](char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f; });
}

}  // namespace Pelorin::Storage
