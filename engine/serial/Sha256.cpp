/*
 * Hashes a byte span or text with OpenSSL's one-shot digest call and returns the result in hex;
 * the text overload forwards to the span one.
 */
#include "engine/serial/Sha256.hpp"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "engine/serial/Hex.hpp"

namespace engine {

std::string Sha256Hex(std::span<const uint8_t> bytes) {
    // Sized for the longest digest OpenSSL supports; SHA-256 fills 32 bytes, and digestLength
    // trims the rest.
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &digestLength, EVP_sha256(), nullptr) != 1) {
        // Only a broken crypto library gets here.
        throw std::runtime_error("SHA-256 is not available from OpenSSL");
    }
    return HexUpper(std::span(digest).first(digestLength));
}

std::string Sha256Hex(std::string_view text) {
    return Sha256Hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
