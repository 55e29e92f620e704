/*
 * Serves a project's remote variables from a JSON file on disk. A request passes the token check,
 * asks the file object for its current set and gets it back as a list of name and value pairs. The
 * file is looked at on each authorised request but parsed again only when its time or size has
 * changed, so edits show up without a restart. A mutex guards the cached set and its stamp.
 */
#include "VariableRoutes.hpp"

#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "RouteAnswers.hpp"
#include "Routes.hpp"

namespace driftwood_backend {
namespace {

using nlohmann::json;

constexpr uintmax_t kMaxVariablesFile = 1024 * 1024;

// The set the text describes; nothing, with the reason, when it is no object of texts.
std::optional<std::map<std::string, std::string>> ParseVariables(const std::string& text, std::string& why) {
    // With exceptions turned off, broken JSON gives a discarded value, which is no object either,
    // so both cases end in the same refusal below.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> variables;
    for (const auto& [name, value] : document.items()) {
        // One wrong value refuses the whole set: {"a": "1", "b": 2} gives nothing, with 'b' named
        // in the reason.
        if (!value.is_string()) {
            why = "the value of '" + name + "' is not a text";
            return std::nullopt;
        }
        variables.emplace(name, value.get<std::string>());
    }
    return variables;
}

}  // namespace

std::optional<std::map<std::string, std::string>> VariablesFile::Current() {
    const std::lock_guard lock(mutex_);
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file_, error);
    // The size is asked for only after the time was read, since a successful second call would
    // clear the first one's error.
    const uintmax_t size = error ? 0 : std::filesystem::file_size(file_, error);
    if (error) {
        // Forgetting the stamp too makes a file that comes back with its old time and size be read
        // again.
        readAt_.reset();
        variables_.reset();
        return std::nullopt;
    }
    const Stamp stamp{time, size};
    if (readAt_ == stamp) return variables_;
    // Stored before the outcome is known, so a refused file is reported once per change and not on
    // each request.
    readAt_ = stamp;
    std::string why = "it is larger than 1 MiB";
    std::optional<std::map<std::string, std::string>> read;
    if (size <= kMaxVariablesFile) {
        std::ifstream in(file_, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        read = ParseVariables(text, why);
    }
    if (read) {
        variables_ = std::move(read);
        std::cout << "variables: " << variables_->size() << " read from " << file_.string() << std::endl;
    } else {
        std::cerr << "driftwood-backend: the variables file " << file_.string() << " is refused: " << why
                  << (variables_ ? "; the set read before is kept" : "") << std::endl;
    }
    return variables_;
}

void MountVariableRoutes(httplib::Server& server, Backend& backend) {
    server.Get("/config/api/variables",
               [&backend](const httplib::Request& request, httplib::Response& response) {
                   // Checked before the file is touched, so a wrong token gets 403 whether or not
                   // variables exist.
                   if (request.get_param_value("token") != backend.projectToken)
                       return Refuse(response, 403, "the token is not this project's");
                   const std::optional<std::map<std::string, std::string>> variables =
                       backend.variables ? backend.variables->Current() : std::nullopt;
                   if (!variables) return Refuse(response, 404, "no variables are configured");
                   // Made an array explicitly, so an empty set is answered as [] and not null.
                   json data = json::array();
                   for (const auto& [name, value] : *variables)
                       data.push_back(json{{"name", name}, {"value", value}});
                   Answer(response, 200, json{{"data", std::move(data)}});
               });
}

}  // namespace driftwood_backend
