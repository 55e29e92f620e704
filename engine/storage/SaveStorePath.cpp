/*
 * Splits a save-store path at its first '?' into the file and its tags, then applies the tags from
 * left to right into one result. The first bad tag fails the whole parse. When a tag is repeated,
 * the last value stays.
 */
#include "engine/storage/SaveStorePath.hpp"

#include "engine/serial/ErrorReport.hpp"

namespace engine {
namespace {

// The value begins after the first '=', so "tag=a=b" names the entry "a=b". A bare "encrypt" has
// an empty value and is refused.
bool ApplyTag(std::string_view tag, SaveStorePath& out, std::string* error) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
    if (name == "encrypt" && (value == "true" || value == "false")) {
        out.encrypt = value == "true";
        return true;
    }
    if (name == "tag" && !value.empty()) {
        out.tag = std::string(value);
        return true;
    }
    ReportError(error, "unknown save-store tag '" + std::string(tag) + "'");
    return false;
}

}  // namespace

std::optional<SaveStorePath> ParseSaveStorePath(std::string_view path, std::string* error) {
    const size_t question = path.find('?');
    SaveStorePath parsed{
        .file = std::string(path.substr(0, question)), .encrypt = false, .tag = std::nullopt};
    if (parsed.file.empty()) {
        ReportError(error, "the save-store path '" + std::string(path) + "' names no file");
        return std::nullopt;
    }
    if (question == std::string_view::npos) return parsed;
    // Empty pieces are passed to ApplyTag too and refused there, so "a?" and "a?encrypt=true&"
    // both fail.
    std::string_view tags = path.substr(question + 1);
    while (true) {
        const size_t ampersand = tags.find('&');
        if (!ApplyTag(tags.substr(0, ampersand), parsed, error)) return std::nullopt;
        if (ampersand == std::string_view::npos) return parsed;
        tags.remove_prefix(ampersand + 1);
    }
}

}  // namespace engine
