/*
 * Makes random ids, tokens, codes and numbers from OpenSSL's random source and hashes text with
 * SHA-256. The generators all draw through RandomBytes, which throws when the source fails, so a
 * caller never gets a value made from unfilled bytes.
 */
#include "Secrets.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace driftwood_backend {
namespace {

std::vector<uint8_t> RandomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system's random source failed");
    return bytes;
}

std::string Hex(const uint8_t* data, size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0xf];
    }
    return text;
}

}  // namespace

std::string RandomHex(size_t bytes) {
    const std::vector<uint8_t> random = RandomBytes(bytes);
    return Hex(random.data(), random.size());
}

std::string RandomId() {
    std::vector<uint8_t> bytes = RandomBytes(16);
    // Sets the version and variant bits of a version-4 UUID and leaves the others random. A sixth
    // byte 9c becomes 4c and an eighth byte 1f becomes 9f, counting from zero, so the third group
    // starts with 4 and the fourth with 8, 9, a or b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    const std::string hex = Hex(bytes.data(), bytes.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

std::string RandomRecoveryCode() {
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32 letters
    std::string code;
    // 256 is a multiple of the 32 letters, so the remainder favours none of them. With 30 letters
    // the first 16 would come up more often, so the alphabet's length must stay a divisor of 256.
    for (const uint8_t byte : RandomBytes(12)) code += kAlphabet[byte % kAlphabet.size()];
    return code;
}

int RandomBelowOrEqual(int upTo) {
    const std::vector<uint8_t> bytes = RandomBytes(4);
    // Each byte is widened to uint32_t first; as a plain int, a byte of 0x80 or more shifted by 24
    // would not fit.
    const uint32_t value = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) |
                           (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
    return static_cast<int>(value % static_cast<uint32_t>(upTo + 1));
}

std::string Sha256Hex(std::string_view text) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    // Only the bytes OpenSSL reports are written out: 32 of them, so 64 characters.
    return Hex(digest.data(), size);
}

}  // namespace driftwood_backend
