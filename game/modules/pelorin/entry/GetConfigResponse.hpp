/*
 * Describes the entry configuration as JSON records whose two sections are handled one after the
 * other by z_EntryService::ApplyConfig.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"

namespace Pelorin {

// The entry configuration document: the HTTP client's settings and the services' hosts.
struct GetConfigResponse {
    struct Http {
        bool keepAlive = false;
        int32_t connectTimeout = 0;
        int32_t requestTimeout = 0;
        uint8_t maxConnectionPerServer = 0;
    };
    struct Hosts {
        std::string auth;
        std::string profile;
        std::string storage;
        std::string image;
        std::string upload;
    };
    // Optional, so that a missing section can be told from one holding defaults: ApplyConfig
    // throws for a missing section, but skips a host that is merely empty.
    std::optional<Http> http;
    std::optional<Hosts> hosts;
};
DRIFTWOOD_FIELDS(GetConfigResponse::Http, keepAlive, connectTimeout, requestTimeout, maxConnectionPerServer)
DRIFTWOOD_FIELDS(GetConfigResponse::Hosts, auth, profile, storage, image, upload)
DRIFTWOOD_FIELDS(GetConfigResponse, http, hosts)

}  // namespace Pelorin
