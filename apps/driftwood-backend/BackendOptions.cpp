/*
 * Turns the command line into BackendOptions or a single error text. ParseBackendOptions walks the
 * arguments once, storing each value in the field its option selects, and then checks the gathered
 * options as a whole with the small predicates above it. Callers need to look at error and help
 * before using the options, which may be only partly filled when either is set.
 */
#include "BackendOptions.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace driftwood_backend {
namespace {

// Writes port only on success. The whole text has to be the number: "80x" stops at the x and is
// refused, "-1" does not parse as unsigned, and "70000" parses but is over the limit.
bool ParsePort(std::string_view text, uint16_t& port) {
    unsigned value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

bool IsCountryCode(std::string_view text) {
    return text.size() >= 2 && text.size() <= 3 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

bool IsProjectToken(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
           });
}

}  // namespace

// The macro has to be defined when this is compiled, as something a std::string can be made from.
std::string DefaultProjectToken() {
    return DRIFTWOOD_PROJECT_TOKEN;
}

ParsedBackendOptions ParseBackendOptions(const std::vector<std::string>& arguments) {
    ParsedBackendOptions parsed;
    BackendOptions& options = parsed.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on, so an unknown option after --help is still an error; with no such
            // error, help skips the final checks and --db may be missing.
            options.help = true;
            continue;
        }
        // Points at the field inside parsed.options that takes the value, so one assignment below
        // serves all the text options. The port stands apart because it needs converting.
        std::string* text = nullptr;
        if (argument == "--db") text = &options.database;
        if (argument == "--host") text = &options.host;
        if (argument == "--public-url") text = &options.publicUrl;
        if (argument == "--cert") text = &options.certificateFile;
        if (argument == "--key") text = &options.privateKeyFile;
        if (argument == "--country") text = &options.countryCode;
        if (argument == "--project-token") text = &options.projectToken;
        if (argument == "--variables") text = &options.variablesFile;
        const bool isPort = argument == "--port";
        if (!text && !isPort) {
            parsed.error = "unknown option '" + argument + "'";
            return parsed;
        }
        if (i + 1 >= arguments.size()) {
            parsed.error = argument + " needs a value";
            return parsed;
        }
        // Moving i here makes the loop pass over the value. An option given twice keeps its last
        // value.
        const std::string& value = arguments[++i];
        if (isPort) {
            if (!ParsePort(value, options.port)) {
                parsed.error = "--port needs a number from 0 to 65535";
                return parsed;
            }
        } else {
            *text = value;
        }
    }
    if (options.help) return parsed;
    // Only the first failing check is reported. Comparing the two empty() results with != is true
    // when exactly one of certificate and key is given.
    if (options.database.empty())
        parsed.error = "--db FILE is required";
    else if (options.certificateFile.empty() != options.privateKeyFile.empty())
        parsed.error = "--cert and --key go together";
    else if (!options.countryCode.empty() && !IsCountryCode(options.countryCode))
        parsed.error = "--country needs two or three letters";
    else if (!options.projectToken.empty() && !IsProjectToken(options.projectToken))
        parsed.error = "--project-token needs 32 letters, digits, '_' or '-'";
    while (!options.publicUrl.empty() && options.publicUrl.back() == '/') options.publicUrl.pop_back();
    // By now the public URL has lost all its trailing slashes, so one ending in "//" ends in none.
    return parsed;
}

// The host and port defaults in this text repeat the initialisers in BackendOptions; change both
// together.
std::string BackendUsage() {
    return "usage: driftwood-backend --db FILE [--host 127.0.0.1] [--port 8080] [--public-url URL]\n"
           "                         [--cert PEM --key PEM] [--country CODE]\n"
           "                         [--project-token TOKEN] [--variables FILE]\n"
           "  --db FILE         the SQLite file that keeps every account (made when missing)\n"
           "  --port 0          a free port chosen by the system\n"
           "  --public-url URL  the address players reach it under (default: the one it listens on)\n"
           "  --cert, --key     serve HTTPS with this certificate and private key\n"
           "  --country CODE    the country code /getByMyIp answers (two or three letters)\n"
           "  --project-token   the token /config/api/variables asks for (default: the game's own)\n"
           "  --variables FILE  a JSON object of names to texts that /config/api/variables answers,\n"
           "                    read again when it changes\n";
}

}  // namespace driftwood_backend
