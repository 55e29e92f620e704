#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/api/z_HttpClientSettings.hpp"
#include "game/modules/pelorin/entry/GetConfigResponse.hpp"
#include "game/modules/pelorin/frame/z_BaseService.hpp"

namespace Pelorin {

// The first service: applies the default HTTP settings, fetches the entry configuration from the
// first of its addresses that answers and moves the other services to the hosts it names.
class z_EntryService : public z_BaseService {
public:
    z_HttpClientSettings defaultHttpClientSettings;
    std::vector<std::string> urlsProd;
    std::vector<std::string> urlsDev;

    const std::vector<std::string>& urls() const;

    engine::Task<> Init() override;
    engine::Task<std::optional<GetConfigResponse>> LoadConfig();
    engine::Task<GetConfigResponse> GetConfig(std::string url);
    // A document without hosts or without http settings throws, after applying what came before.
    void ApplyConfig(const std::optional<GetConfigResponse>& config);
};

}  // namespace Pelorin
