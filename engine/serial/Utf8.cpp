/*
 * Converts between UTF-8 bytes and code points and never fails: what cannot be decoded or encoded
 * becomes U+FFFD. DecodeSequence() is the single judge of validity, used by both DecodeUtf8() and
 * Utf8SequenceLength(), so the two agree on where a sequence begins and ends. SanitizeUtf8() is
 * simply a decode followed by an encode.
 */
#include "engine/serial/Utf8.hpp"

#include <cstdint>
#include <optional>

namespace engine {
namespace {

// The length, not the code point, marks failure: a real NUL byte decodes to {0, 1}, an invalid one
// to {0, 0}.
struct DecodedSequence {
    char32_t codePoint;
    size_t length;  // 0 when the bytes do not start a valid sequence
};

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

// What a lead byte announces: the sequence length, the payload bits it carries and the smallest code
// point that needs that many bytes (anything below is an overlong form).
struct SequenceShape {
    size_t length;
    uint8_t payloadMask;
    char32_t minimum;
};

// Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up match no pattern and give nullopt.
std::optional<SequenceShape> ShapeOf(uint8_t lead) {
    if (lead < 0x80) return SequenceShape{1, 0x7F, 0};
    if ((lead & 0xE0) == 0xC0) return SequenceShape{2, 0x1F, 0x80};
    if ((lead & 0xF0) == 0xE0) return SequenceShape{3, 0x0F, 0x800};
    if ((lead & 0xF8) == 0xF0) return SequenceShape{4, 0x07, 0x10000};
    return std::nullopt;
}

// Needs start < text.size(), because the lead byte is read before any length check. For E2 82 AC
// the lead gives 0x2, the next byte makes it 0x82 and the last 0x20AC, which is above the
// three-byte minimum 0x800.
DecodedSequence DecodeSequence(std::string_view text, size_t start) {
    const auto byteAt = [&](size_t i) { return static_cast<uint8_t>(text[start + i]); };
    const auto shape = ShapeOf(byteAt(0));
    if (!shape || text.size() - start < shape->length) return {0, 0};
    char32_t codePoint = byteAt(0) & shape->payloadMask;
    for (size_t i = 1; i < shape->length; ++i) {
        if (!IsContinuation(byteAt(i))) return {0, 0};
        codePoint = (codePoint << 6) | (byteAt(i) & 0x3F);
    }
    // C0 80 is refused here: it decodes to 0, below the two-byte minimum 0x80.
    if (codePoint < shape->minimum || !IsScalarValue(codePoint)) return {0, 0};
    return {codePoint, shape->length};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // The replacement is itself a scalar value, so it takes the three-byte branch below as EF BF
    // BD.
    if (!IsScalarValue(codePoint)) codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    // An upper bound, since each code point uses up at least one byte.
    codePoints.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) {
        const DecodedSequence sequence = DecodeSequence(text, position);
        if (sequence.length == 0) {
            codePoints.push_back(kReplacementCharacter);
            // Advances one byte only, so a good character after a broken sequence survives: E2 82
            // 41 gives U+FFFD, U+FFFD, 'A'.
            ++position;
        } else {
            codePoints.push_back(sequence.codePoint);
            position += sequence.length;
        }
    }
    return codePoints;
}

size_t Utf8SequenceLength(std::string_view text, size_t start) {
    return DecodeSequence(text, start).length;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

// The result can be longer than the input, as one invalid byte turns into three.
std::string SanitizeUtf8(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text));
}

}  // namespace engine
