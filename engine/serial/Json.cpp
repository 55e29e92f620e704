#include "engine/serial/Json.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/serial/ErrorReport.hpp"
#include "engine/serial/JsonNumbers.hpp"
#include "engine/serial/Utf8.hpp"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <typename Integer>
void AppendInteger(std::string& out, Integer value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void AppendUnicodeEscape(std::string& out, uint32_t codeUnit) {
    constexpr std::string_view kLowerDigits = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kLowerDigits[(codeUnit >> shift) & 0xF]);
}

struct EscapedSeparator {
    std::string_view utf8;
    uint32_t codeUnit;
};

// Line separators that some JavaScript readers take for line ends; the reference writer escapes them.
constexpr std::array<EscapedSeparator, 3> kEscapedSeparators{{
    {"\xC2\x85", 0x85},
    {"\xE2\x80\xA8", 0x2028},
    {"\xE2\x80\xA9", 0x2029},
}};

std::optional<char> ShortEscape(char c) {
    switch (c) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '\b':
            return 'b';
        case '\f':
            return 'f';
        case '\n':
            return 'n';
        case '\r':
            return 'r';
        case '\t':
            return 't';
        default:
            return std::nullopt;
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    const std::string valid = SanitizeUtf8(text);
    out.push_back('"');
    for (size_t i = 0; i < valid.size(); ++i) {
        const std::string_view rest = std::string_view(valid).substr(i);
        const auto* separator = std::ranges::find_if(
            kEscapedSeparators, [rest](const EscapedSeparator& s) { return rest.starts_with(s.utf8); });
        if (const auto escape = ShortEscape(valid[i])) {
            out.push_back('\\');
            out.push_back(*escape);
        } else if (static_cast<unsigned char>(valid[i]) < 0x20) {
            AppendUnicodeEscape(out, static_cast<unsigned char>(valid[i]));
        } else if (separator != kEscapedSeparators.end()) {
            AppendUnicodeEscape(out, separator->codeUnit);
            i += separator->utf8.size() - 1;
        } else {
            out.push_back(valid[i]);
        }
    }
    out.push_back('"');
}

class JsonTextWriter {
public:
    explicit JsonTextWriter(const JsonWriteOptions& options) : options_(options) {}

    std::string Write(const Json& value) {
        WriteValue(value, 0);
        return std::move(out_);
    }

private:
    void WriteValue(const Json& value, int depth) {
        switch (value.type()) {
            case Json::value_t::null:
                out_ += "null";
                break;
            case Json::value_t::boolean:
                out_ += value.get<bool>() ? "true" : "false";
                break;
            case Json::value_t::number_integer:
                AppendInteger(out_, value.get<int64_t>());
                break;
            case Json::value_t::number_unsigned:
                AppendInteger(out_, value.get<uint64_t>());
                break;
            case Json::value_t::number_float:
                WriteFloating(value.get<double>());
                break;
            case Json::value_t::string:
                AppendQuoted(out_, value.get_ref<const std::string&>());
                break;
            case Json::value_t::array:
                WriteArray(value, depth);
                break;
            case Json::value_t::object:
                WriteObject(value, depth);
                break;
            case Json::value_t::binary:
            case Json::value_t::discarded:
                out_ += "null";
                break;
        }
    }

    void WriteFloating(double value) {
        if (const auto name = NonFiniteName(value)) {
            AppendQuoted(out_, *name);
        } else {
            out_ += FormatJsonFloating(value);
        }
    }

    void WriteArray(const Json& array, int depth) {
        out_.push_back('[');
        bool first = true;
        for (const Json& element : array) {
            StartItem(first, depth + 1);
            WriteValue(element, depth + 1);
        }
        EndContainer(first, depth, ']');
    }

    void WriteObject(const Json& object, int depth) {
        out_.push_back('{');
        bool first = true;
        for (const auto& [key, member] : object.items()) {
            if (member.is_null() && !options_.writeNulls) continue;
            StartItem(first, depth + 1);
            AppendQuoted(out_, key);
            out_ += options_.indented ? ": " : ":";
            WriteValue(member, depth + 1);
        }
        EndContainer(first, depth, '}');
    }

    void StartItem(bool& first, int depth) {
        if (!first) out_.push_back(',');
        first = false;
        NewLine(depth);
    }

    void EndContainer(bool empty, int depth, char closer) {
        if (!empty) NewLine(depth);
        out_.push_back(closer);
    }

    void NewLine(int depth) {
        if (!options_.indented) return;
        out_.push_back('\n');
        out_.append(static_cast<size_t>(depth) * 2, ' ');
    }

    const JsonWriteOptions& options_;
    std::string out_;
};

// The deepest nesting of arrays and objects, counted outside strings; stops early past the limit.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; keep what follows.
std::string WithoutExceptionTag(std::string_view message) {
    const size_t tagEnd = message.find("] ");
    return std::string(tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2));
}

}  // namespace

std::string WriteJson(const Json& value, const JsonWriteOptions& options) {
    return JsonTextWriter(options).Write(value);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (NestsDeeperThan(text, kMaxJsonDepth)) {
        ReportError(error, "JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        ReportError(error, WithoutExceptionTag(failure.what()));
        return std::nullopt;
    }
}

}  // namespace engine
