#include "ServerOptions.hpp"

#include <charconv>

namespace driftwood_server {

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& arguments) {
    ParsedServerOptions parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help") {
            parsed.options.help = true;
            continue;
        }
        if (option != "--port" && option != "--region" && option != "--host") {
            parsed.error = "unknown option '" + option + "'";
            return parsed;
        }
        if (i + 1 >= arguments.size()) {
            parsed.error = option + " needs a value";
            return parsed;
        }
        const std::string& value = arguments[++i];
        if (option == "--region") {
            if (value.empty()) parsed.error = "--region needs a code";
            parsed.options.region = value;
        } else if (option == "--host") {
            parsed.options.host = value;
        } else {
            int port = -1;
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (failure != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                parsed.error = "--port needs a number from 0 to 65535";
                return parsed;
            }
            parsed.options.port = static_cast<uint16_t>(port);
        }
        if (!parsed.error.empty()) return parsed;
    }
    return parsed;
}

std::string ServerUsage() {
    return "Usage: driftwood-server [options]\n"
           "  --port N       UDP port to listen on (default 5055; 0 picks a free one)\n"
           "  --host ADDR    address to listen on (default 127.0.0.1)\n"
           "  --region CODE  region code this server reports (default eu)\n"
           "  --help         list the options\n";
}

}  // namespace driftwood_server
