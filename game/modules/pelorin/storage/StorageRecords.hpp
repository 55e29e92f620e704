/*
 * Defines the records parsed from the storage host's answers and the small state kept between
 * syncs. The API class returns them whole or hands on a single field, and the version index in the
 * state is what a sync compares with the server's.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/Record.hpp"
#include "game/modules/pelorin/frame/z_BaseServiceState.hpp"

namespace Pelorin::Storage {

struct VersionIndexResponse {
    int32_t versionIndex = 0;
};
DRIFTWOOD_FIELDS(VersionIndexResponse, versionIndex)

struct FileInfoResponse {
    std::string clientPath;
    // Widened to int64_t when a snapshot is built, so sums over many files can pass 2 GiB.
    int32_t size = 0;
    std::string sha256;
    std::string url;
};
DRIFTWOOD_FIELDS(FileInfoResponse, clientPath, size, sha256, url)

struct VersionResponse {
    int32_t versionIndex = 0;
    std::vector<FileInfoResponse> files;
};
DRIFTWOOD_FIELDS(VersionResponse, versionIndex, files)

struct CreateCommitResponse {
    std::string id;
};
DRIFTWOOD_FIELDS(CreateCommitResponse, id)

// The version index of the last completed sync.
class z_StorageStateData : public z_BaseServiceStateData {
public:
    // A fresh state starts at 0 and so counts as older than a server version of 1 or more.
    int32_t versionIndex = 0;
    uint16_t GetSchemeVersion() const override { return 1; }
};
DRIFTWOOD_FIELDS(z_StorageStateData, versionIndex)

class z_StorageState : public z_BaseServiceState<z_StorageStateData> {};

}  // namespace Pelorin::Storage
