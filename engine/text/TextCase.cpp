/*
 * Changes the case of UTF-8 text through ICU, whose string mappings work on UTF-16. The text is
 * converted to UTF-16, mapped and converted back, with one status carried through the steps, and a
 * failure in any of them returns the input as it was.
 */
#include "engine/text/TextCase.hpp"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>

namespace engine {
namespace {

std::u16string FromUtf8(std::string_view utf8, UErrorCode& status) {
    int32_t length = 0;
    // With no buffer this call only measures, and ICU reports the missing room as an overflow.
    // That status must be cleared, because ICU functions do nothing when handed a failed one.
    // Other errors, such as invalid UTF-8, stay set and reach the caller.
    u_strFromUTF8(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    std::u16string text(static_cast<size_t>(length), u'\0');
    u_strFromUTF8(text.data(), length, nullptr, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    return text;
}

std::string ToUtf8(const std::u16string& text, UErrorCode& status) {
    int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    std::string utf8(static_cast<size_t>(length), '\0');
    u_strToUTF8(utf8.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    return utf8;
}

// Runs an ICU mapping twice: once for the length, once into a buffer of that length.
template <class Mapping>
std::string Map(std::string_view utf8, Mapping mapping) {
    UErrorCode status = U_ZERO_ERROR;
    const std::u16string source = FromUtf8(utf8, status);
    if (U_FAILURE(status)) return std::string(utf8);
    // The length has to be measured because mapping can change it: in English, the single unit
    // U+0130 lowercases to two, "i" and a combining dot.
    const int32_t length = mapping(nullptr, 0, source, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    std::u16string mapped(static_cast<size_t>(length), u'\0');
    mapping(mapped.data(), length, source, status);
    if (U_FAILURE(status)) return std::string(utf8);
    std::string result = ToUtf8(mapped, status);
    return U_FAILURE(status) ? std::string(utf8) : result;
}

}  // namespace

std::string ToLowerCase(std::string_view utf8, std::string_view languageCode) {
    // ICU expects a null-terminated locale name, which a string_view does not guarantee.
    const std::string locale(languageCode);
    return Map(utf8, [&](UChar* dest, int32_t capacity, const std::u16string& source, UErrorCode& status) {
        return u_strToLower(dest, capacity, source.data(), static_cast<int32_t>(source.size()),
                            locale.c_str(), &status);
    });
}

std::string ToTitleCase(std::string_view utf8, std::string_view languageCode) {
    const std::string locale(languageCode);
    return Map(utf8, [&](UChar* dest, int32_t capacity, const std::u16string& source, UErrorCode& status) {
        // The null argument is the break iterator; ICU then opens a word iterator for the locale
        // itself.
        return u_strToTitle(dest, capacity, source.data(), static_cast<int32_t>(source.size()), nullptr,
                            locale.c_str(), &status);
    });
}

}  // namespace engine
