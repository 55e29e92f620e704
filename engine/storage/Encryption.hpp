#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A 256-bit key for the authenticated file cipher; its bytes are wiped when it goes.
class EncryptionKey {
public:
    static constexpr size_t kSize = 32;

    // A fresh key from the system's random source; nullopt when that source fails.
    static std::optional<EncryptionKey> Generate();
    // nullopt unless exactly kSize bytes are given.
    static std::optional<EncryptionKey> FromBytes(std::span<const uint8_t> bytes);

    EncryptionKey(const EncryptionKey&) = default;
    EncryptionKey& operator=(const EncryptionKey&) = default;
    ~EncryptionKey();

    std::span<const uint8_t, kSize> bytes() const { return bytes_; }
    bool operator==(const EncryptionKey&) const = default;

private:
    EncryptionKey() = default;
    std::array<uint8_t, kSize> bytes_{};
};

// Encrypted data: a 4-byte mark, a 12-byte random nonce, the AES-256-GCM ciphertext and its 16-byte
// tag. The mark is authenticated too; nothing ties the data to a file name, so copies stay readable.
inline constexpr std::array<uint8_t, 4> kEncryptedDataMark{'D', 'W', 'E', 1};

// Whether the bytes start with the mark of encrypted data.
bool IsEncryptedData(std::span<const uint8_t> bytes);

// nullopt (with `error`) only when the cipher itself fails.
std::optional<std::vector<uint8_t>> EncryptData(const EncryptionKey& key, std::span<const uint8_t> plain,
                                                std::string* error = nullptr);

// The plain bytes; nullopt (with `error`) for data that is not encrypted, is cut short, or fails
// authentication (another key, or altered bytes).
std::optional<std::vector<uint8_t>> DecryptData(const EncryptionKey& key, std::span<const uint8_t> data,
                                                std::string* error = nullptr);

}  // namespace engine
