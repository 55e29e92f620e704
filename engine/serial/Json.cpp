/*
 * Writes a JSON value as text, compact or indented, by walking it recursively and appending to one
 * string. Numbers and containers are handled by the writer class, while strings and keys go
 * through AppendQuoted, which escapes what JSON requires and repairs invalid UTF-8. Long plain
 * stretches of a string are skipped eight bytes at a time and copied in one go, so the scanning
 * and the escaping must agree on which bytes are plain.
 */
#include "engine/serial/Json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/serial/JsonNumbers.hpp"
#include "engine/serial/Utf8.hpp"

namespace engine {
namespace {

template <typename Integer>
void AppendInteger(std::string& out, Integer value) {
    // The longest 64-bit integer takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void AppendUnicodeEscape(std::string& out, uint32_t codeUnit) {
    constexpr std::string_view kLowerDigits = "0123456789abcdef";
    out += "\\u";
    // Takes four bits at a time from the top and keeps leading zeros: 0x85 becomes 0085. Only
    // values up to 0xFFFF fit.
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kLowerDigits[(codeUnit >> shift) & 0xF]);
}

// The UTF-8 bytes of U+FFFD.
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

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

// Matches a whole sequence, so the caller must pass exactly one character's bytes; null when it
// needs no escape.
const EscapedSeparator* FindSeparator(std::string_view sequence) {
    const auto* found = std::ranges::find(kEscapedSeparators, sequence, &EscapedSeparator::utf8);
    return found == kEscapedSeparators.end() ? nullptr : found;
}

// Whether a byte needs more than a copy: a control, the quote, the backslash, or any byte of a
// multi-byte sequence (which may be invalid or a separator).
bool NeedsAttention(unsigned char byte) {
    return byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\';
}

// The first position from `position` on whose byte needs attention, testing eight bytes at a time.
size_t SkipPlainAscii(std::string_view text, size_t position) {
    // kOnes times a byte value repeats that value in all eight bytes of the word.
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    // Marks bytes below `limit`; exact for words without high bits, and those are marked anyway.
    const auto below = [](uint64_t word, uint64_t limit) {
        // Subtracting the limit sets a byte's top bit when the byte is smaller. A borrow can
        // wrongly mark the byte above a true hit, which is harmless because the caller asks only
        // whether anything is marked.
        return (word - kOnes * limit) & ~word & kHighBits;
    };
    // `position` must not exceed the text's size, or this unsigned subtraction would wrap.
    while (text.size() - position >= sizeof(uint64_t)) {
        uint64_t word = 0;
        // Copying avoids an unaligned read, and the test does not depend on the byte order.
        std::memcpy(&word, text.data() + position, sizeof word);
        // XOR with a repeated character turns its matches into zero bytes, which are the only ones
        // below 1. These four tests must cover the same bytes as NeedsAttention.
        const uint64_t marked = (word & kHighBits) | below(word, 0x20) | below(word ^ (kOnes * '"'), 1) |
                                below(word ^ (kOnes * '\\'), 1);
        // The word only tells that a hit lies within it; the byte loop below finds where.
        if (marked != 0) break;
        position += sizeof word;
    }
    while (position < text.size() && !NeedsAttention(static_cast<unsigned char>(text[position]))) ++position;
    return position;
}

// Gives the letter after the backslash, or nothing for characters that have no two-character form.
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

void AppendAsciiEscape(std::string& out, char c) {
    if (const auto escape = ShortEscape(c)) {
        out.push_back('\\');
        out.push_back(*escape);
    } else {
        AppendUnicodeEscape(out, static_cast<unsigned char>(c));
    }
}

// One pass over the UTF-8: runs that need nothing are copied whole, each invalid byte becomes U+FFFD.
void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    // Bytes from runStart up to `position` are accepted but not yet copied.
    size_t runStart = 0;
    for (size_t position = SkipPlainAscii(text, 0); position < text.size();
         position = SkipPlainAscii(text, position)) {
        const auto byte = static_cast<unsigned char>(text[position]);
        // A length of 0 marks an invalid sequence at this position.
        const size_t length = byte < 0x80 ? 1 : Utf8SequenceLength(text, position);
        const EscapedSeparator* separator =
            length > 1 ? FindSeparator(text.substr(position, length)) : nullptr;
        // A valid multi-byte character simply joins the run, so text in other scripts is still
        // copied in long pieces.
        if (length > 1 && !separator) {
            position += length;
            continue;
        }
        // The pending run must go out before the replacement to keep the order.
        out.append(text.data() + runStart, position - runStart);
        if (separator)
            AppendUnicodeEscape(out, separator->codeUnit);
        else if (length == 0)
            out += kReplacementUtf8;
        else
            AppendAsciiEscape(out, text[position]);
        // An invalid byte advances by one, without which the loop would never end. For 'a', 0xFF,
        // 'b' the output is 'a', U+FFFD, 'b'.
        position += std::max<size_t>(length, 1);
        runStart = position;
    }
    // Copies what follows the last escape, or the entire text when nothing needed one.
    out.append(text.data() + runStart, text.size() - runStart);
    out.push_back('"');
}

// Holds the output and the options during one walk; `depth` counts the enclosing containers and
// matters only for indentation.
class JsonTextWriter {
public:
    explicit JsonTextWriter(const JsonWriteOptions& options) : options_(options) {}

    std::string Write(const Json& value) {
        // Enough for most small values at once; a walk to size large documents exactly costs more
        // than the string's own doubling.
        out_.reserve(kInitialCapacity);
        WriteValue(value, 0);
        // Moves the result out, so a writer serves for a single call.
        return std::move(out_);
    }

private:
    void WriteValue(const Json& value, int depth) {
        switch (value.type()) {
            case Json::value_t::null:
                out_ += "null";
                break;
            case Json::value_t::boolean:
                out_ += value.get_ref<const Json::boolean_t&>() ? "true" : "false";
                break;
            case Json::value_t::number_integer:
                AppendInteger(out_, value.get_ref<const Json::number_integer_t&>());
                break;
            case Json::value_t::number_unsigned:
                AppendInteger(out_, value.get_ref<const Json::number_unsigned_t&>());
                break;
            case Json::value_t::number_float:
                WriteFloating(value.get_ref<const Json::number_float_t&>());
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
                // Neither kind has a JSON form, so null keeps the document valid.
                out_ += "null";
                break;
        }
    }

    void WriteFloating(double value) {
        // JSON has no numbers for NaN and the infinities, so they are written as quoted names.
        if (const auto name = NonFiniteName(value)) {
            AppendQuoted(out_, *name);
        } else {
            AppendJsonFloating(out_, value);
        }
    }

    void WriteArray(const Json& array, int depth) {
        out_.push_back('[');
        bool first = true;
        for (const Json& element : array.get_ref<const Json::array_t&>()) {
            StartItem(first, depth + 1);
            WriteValue(element, depth + 1);
        }
        // Closes at the container's own depth, one level left of its elements.
        EndContainer(first, depth, ']');
    }

    void WriteObject(const Json& object, int depth) {
        out_.push_back('{');
        bool first = true;
        for (const auto& [key, member] : object.get_ref<const Json::object_t&>()) {
            // Skipped before StartItem, so no stray comma appears. Nulls in arrays are still
            // written, since dropping them would shift the later elements.
            if (member.is_null() && !options_.writeNulls) continue;
            StartItem(first, depth + 1);
            AppendQuoted(out_, key);
            out_ += options_.indented ? ": " : ":";
            WriteValue(member, depth + 1);
        }
        // `first` is still true if every member was skipped, which gives {} without a line break.
        EndContainer(first, depth, '}');
    }

    void StartItem(bool& first, int depth) {
        // The comma is written ahead of each later item, so the last one needs no special case.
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
        // Two spaces per level: an item at depth 2 starts after four.
        out_.append(static_cast<size_t>(depth) * 2, ' ');
    }

    static constexpr size_t kInitialCapacity = 256;

    // A reference, so the options must outlive the writer.
    const JsonWriteOptions& options_;
    std::string out_;
};

}  // namespace

std::string WriteJson(const Json& value, const JsonWriteOptions& options) {
    // The temporary writer lasts until the end of this expression, well within the life of
    // `options`.
    return JsonTextWriter(options).Write(value);
}

}  // namespace engine
