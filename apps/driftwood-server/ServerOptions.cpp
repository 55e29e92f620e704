/*
 * Turns the server's command line into options or one error text. Options with a value are looked
 * up in a table of setters, each of which checks its text, stores it and returns an error, empty
 * when all is well. Flags without a value are handled in the parsing loop itself. The usage text
 * is written by hand, so a change to an option or a default has to be made there as well.
 */
#include "ServerOptions.hpp"

#include <charconv>
#include <functional>
#include <map>

namespace driftwood_server {
namespace {

// Reads a whole number within [low, high]; false for anything else.
bool ReadNumber(const std::string& value, int low, int high, int& out) {
    int number = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The end check refuses trailing text such as "80x", and a number too big for an int fails in
    // from_chars; `out` is left alone in each of these cases.
    if (failure != std::errc() || end != value.data() + value.size() || number < low || number > high)
        return false;
    out = number;
    return true;
}

using Setter = std::function<std::string(ServerOptions&, const std::string&)>;

Setter Number(int low, int high, const std::string& name, std::function<void(ServerOptions&, int)> set) {
    // Captures by copy, because the setter lives on in the static table long after this call and
    // its arguments are gone. With --port and "70000", ReadNumber fails on the upper bound and the
    // result is "--port needs a number from 0 to 65535".
    return [=](ServerOptions& options, const std::string& value) -> std::string {
        int number = 0;
        if (!ReadNumber(value, low, high, number))
            return name + " needs a number from " + std::to_string(low) + " to " + std::to_string(high);
        set(options, number);
        return {};
    };
}

const std::map<std::string, Setter>& ValueOptions() {
    // Built on the first call and shared afterwards, so the iterators that ParseServerOptions
    // compares come from the same map. The range given for --port is what keeps its cast to
    // uint16_t from losing bits.
    static const std::map<std::string, Setter> options = {
        {"--port",
         Number(0, 65535, "--port", [](ServerOptions& o, int n) { o.port = static_cast<uint16_t>(n); })},
        {"--host",
         [](ServerOptions& o, const std::string& v) -> std::string {
             o.host = v;
             return {};
         }},
        {"--region",
         [](ServerOptions& o, const std::string& v) -> std::string {
             o.region = v;
             return v.empty() ? "--region needs a code" : "";
         }},
        {"--max-peers", Number(1, 4000, "--max-peers", [](ServerOptions& o, int n) { o.maxPeers = n; })},
        {"--max-per-address",
         Number(1, 4000, "--max-per-address", [](ServerOptions& o, int n) { o.maxPerAddress = n; })},
        {"--auth",
         [](ServerOptions& o, const std::string& v) -> std::string {
             o.authSecretFile = v;
             return v.empty() ? "--auth needs the path of a secret file" : "";
         }},
    };
    return options;
}

}  // namespace

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& arguments) {
    ParsedServerOptions parsed;
    // Stops at the first error. --help and --version do not end the loop, so a later mistake is
    // still reported, and a repeated option keeps its last value.
    for (size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help") {
            parsed.options.help = true;
            continue;
        }
        if (option == "--version") {
            parsed.options.version = true;
            continue;
        }
        const auto setter = ValueOptions().find(option);
        if (setter == ValueOptions().end()) {
            parsed.error = "unknown option '" + option + "'";
        } else if (i + 1 >= arguments.size()) {
            parsed.error = option + " needs a value";
        } else {
            // Takes the next argument whatever it looks like: "--host --help" sets the host to
            // "--help".
            parsed.error = setter->second(parsed.options, arguments[++i]);
        }
    }
    return parsed;
}

std::string ServerUsage() {
    return "Usage: driftwood-server [options]\n"
           "  --port N             UDP port to listen on (default 5055; 0 picks a free one)\n"
           "  --host ADDR          address to listen on (default 127.0.0.1)\n"
           "  --region CODE        region code this server reports (default eu)\n"
           "  --max-peers N        connections served at once (default 1022)\n"
           "  --max-per-address N  connections from one address (default 8)\n"
           "  --auth FILE          accept only clients with tokens signed with the secret in FILE\n"
           "  --version            print the version\n"
           "  --help               list the options\n";
}

}  // namespace driftwood_server
