#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/api/z_BaseApi.hpp"
#include "game/modules/pelorin/storage/StorageRecords.hpp"

namespace Pelorin::Storage {

// The storage host's versions and commits. One commit is open at a time: `commitId`.
class z_StorageApi : public z_BaseApi {
public:
    explicit z_StorageApi(std::string baseUrl) : z_BaseApi(std::move(baseUrl), true) {}

    std::optional<std::string> commitId;

    engine::Task<int32_t> GetLatestVersionIndex() const;
    // -1: the latest.
    engine::Task<VersionResponse> GetVersion(int32_t versionIndex) const;
    engine::Task<VersionResponse> GetLatestVersion() const { return GetVersion(-1); }
    // A plain GET without the API headers; only http and https addresses are fetched.
    static engine::Task<std::vector<uint8_t>> DownloadFile(std::string url);
    engine::Task<> CommitCreate();
    engine::Task<int32_t> CommitApply();
    engine::Task<engine::http::HttpResponse> CommitRollback();
    engine::Task<engine::http::HttpResponse> DeleteFile(std::string path) const;
    engine::Task<engine::http::HttpResponse> UploadFile(std::string path, std::string sha256,
                                                        std::vector<uint8_t> data) const;

private:
    engine::http::HttpRequest CommitRequest(engine::http::HttpMethod method, const std::string& path) const;
};

}  // namespace Pelorin::Storage
