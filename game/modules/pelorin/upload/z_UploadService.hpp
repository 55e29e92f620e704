#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/api/z_BaseApi.hpp"
#include "game/modules/pelorin/frame/z_BaseService.hpp"

namespace Pelorin::Upload {

struct UploadResponse {
    std::string url;
};
DRIFTWOOD_FIELDS(UploadResponse, url)

class z_UploadApi : public z_BaseApi {
public:
    explicit z_UploadApi(std::string baseUrl) : z_BaseApi(std::move(baseUrl), false) {}

    // PUT "/api/image" with one file part "file", always of type "image/png"; the stored address.
    engine::Task<std::string> UploadImage(std::string filename, std::vector<uint8_t> data) const;
};

// Stores pictures on the backend's upload host and answers their public addresses.
class z_UploadService : public z_BaseService {
public:
    std::unique_ptr<z_UploadApi> api;

    engine::Task<> Init() override;
    engine::Task<std::string> UploadImage(std::vector<uint8_t> data, std::string filename);
    // The file at `path`, named by its last part; a file that cannot be read fails.
    engine::Task<std::string> UploadImage(std::string path);
};

}  // namespace Pelorin::Upload
