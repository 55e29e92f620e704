#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pelorin::Storage {

struct z_StorageFileInfo {
    std::string path;  // relative to the synced folder, "/" separated
    std::string sha256;
    std::string url;  // remote entries only
    int64_t size = 0;
};

struct z_StorageSnapshot {
    int32_t versionIndex = 0;
    std::map<std::string, z_StorageFileInfo> files;
};

// What differs between a local and a remote snapshot, seen from the newer one: the higher version
// index wins, equal indexes count the local side as newer.
class z_StorageSnapshotCompareResult {
public:
    static z_StorageSnapshotCompareResult Compare(const z_StorageSnapshot& local,
                                                  const z_StorageSnapshot& remote);

    int32_t versionIndex = 0;
    bool localIsNewer = true;
    std::vector<z_StorageFileInfo> changed;
    std::vector<z_StorageFileInfo> deleted;

    const std::vector<z_StorageFileInfo>& uploadToRemote() const { return localIsNewer ? changed : empty_; }
    const std::vector<z_StorageFileInfo>& deleteFromRemote() const { return localIsNewer ? deleted : empty_; }
    const std::vector<z_StorageFileInfo>& downloadToLocal() const { return localIsNewer ? empty_ : changed; }
    const std::vector<z_StorageFileInfo>& deleteFromLocal() const { return localIsNewer ? empty_ : deleted; }

    size_t GetUploadCount() const { return uploadToRemote().size(); }
    size_t GetDownloadCount() const { return downloadToLocal().size(); }
    int64_t CalculateUploadSize() const { return SizeOf(uploadToRemote()); }
    int64_t CalculateDownloadSize() const { return SizeOf(downloadToLocal()); }
    bool IsEmpty() const { return changed.empty() && deleted.empty(); }

private:
    static int64_t SizeOf(const std::vector<z_StorageFileInfo>& files);

    std::vector<z_StorageFileInfo> empty_;
};

// A path inside the synced folder as the backend lists it: not empty, at most 260 bytes, relative,
// without "..", "\" or control characters.
bool IsSafeStoragePath(std::string_view path);

}  // namespace Pelorin::Storage
