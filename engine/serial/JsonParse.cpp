#include <string_view>
#include <vector>

#include "engine/serial/ErrorReport.hpp"
#include "engine/serial/Json.hpp"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Builds the document from the parser's events as nlohmann's own builder does, and stops the parse
// as soon as arrays and objects nest past the limit, so a deep document is refused in the same single
// pass (and before it holds much).
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(Json& root) : root_(root) {}

    bool tooDeep() const { return tooDeep_; }
    const std::string& error() const { return error_; }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(Json::string_t& key) {
        member_ = &(*open_.back())[key];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception& failure) {
        error_ = failure.what();
        return false;
    }

private:
    // The new value's place: the root, the end of the open array, or the member just named.
    template <class Value>
    Json* Place(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        if (Json& container = *open_.back(); container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }

    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(Json::value_t kind) {
        if (open_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back(Place(kind));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    // Open arrays and objects, innermost last; no value is added to an outer one while an inner
    // one is open, so these stay valid.
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    bool tooDeep_ = false;
    std::string error_;
};

// nlohmann's messages start with "[json.exception.parse_error.101] "; keep what follows.
std::string WithoutExceptionTag(std::string_view message) {
    const size_t tagEnd = message.find("] ");
    return std::string(tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2));
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Json document;
    DepthLimitedBuilder builder(document);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return document;
    ReportError(error, builder.tooDeep()
                           ? "JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels"
                           : WithoutExceptionTag(builder.error()));
    return std::nullopt;
}

}  // namespace engine
