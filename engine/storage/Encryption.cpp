/*
 * Encrypts and decrypts whole buffers with AES-256-GCM through OpenSSL. EncryptData lays out mark,
 * nonce, ciphertext and tag in one buffer, and DecryptData takes the same layout apart, so the
 * size constants bind both. Both go through StartCipher, which authenticates the mark before any
 * content is processed. Plain bytes are handed out only after the tag has been verified.
 */
#include "engine/storage/Encryption.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

#include "engine/serial/ErrorReport.hpp"

namespace engine {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// 4 + 12 + 16 = 32 bytes, which is also the full size of an encrypted empty input.
constexpr size_t kOverhead = kEncryptedDataMark.size() + kNonceSize + kTagSize;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

int SizeArgument(size_t size) {
    return static_cast<int>(size);
}

// Sets up AES-256-GCM with the key and nonce and feeds the mark as authenticated data.
CipherContext StartCipher(const EncryptionKey& key, const uint8_t* nonce, bool encrypt) {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return nullptr;
    const auto init = encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    const auto update = encrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    int ignored = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are the
    // key and nonce loaded, because the length tells how many nonce bytes to read. The last call
    // has no output buffer, which is how OpenSSL is given data to authenticate without encrypting
    // it.
    if (init(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, SizeArgument(kNonceSize), nullptr) != 1 ||
        init(context.get(), nullptr, nullptr, key.bytes().data(), nonce) != 1 ||
        update(context.get(), nullptr, &ignored, kEncryptedDataMark.data(),
               SizeArgument(kEncryptedDataMark.size())) != 1)
        return nullptr;
    return context;
}

}  // namespace

std::optional<EncryptionKey> EncryptionKey::Generate() {
    EncryptionKey key;
    if (RAND_bytes(key.bytes_.data(), SizeArgument(kSize)) != 1) return std::nullopt;
    return key;
}

std::optional<EncryptionKey> EncryptionKey::FromBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() != kSize) return std::nullopt;
    EncryptionKey key;
    std::ranges::copy(bytes, key.bytes_.begin());
    return key;
}

EncryptionKey::~EncryptionKey() {
    // A plain memset on an object about to die could be optimized away; OPENSSL_cleanse is not.
    // Every copy of a key wipes its own bytes.
    OPENSSL_cleanse(bytes_.data(), bytes_.size());
}

bool IsEncryptedData(std::span<const uint8_t> bytes) {
    // The size is tested first because taking the first 4 bytes of a shorter span is undefined.
    return bytes.size() >= kEncryptedDataMark.size() &&
           std::ranges::equal(bytes.first(kEncryptedDataMark.size()), kEncryptedDataMark);
}

std::optional<std::vector<uint8_t>> EncryptData(const EncryptionKey& key, std::span<const uint8_t> plain,
                                                std::string* error) {
    // GCM ciphertext is as long as its plain text, so the size is known up front. For 5 plain
    // bytes the buffer has 37: mark at 0, nonce at 4, ciphertext at 16 and tag at 21.
    std::vector<uint8_t> out(kOverhead + plain.size());
    std::ranges::copy(kEncryptedDataMark, out.begin());
    uint8_t* nonce = out.data() + kEncryptedDataMark.size();
    uint8_t* cipherText = nonce + kNonceSize;
    int written = 0;
    int finalWritten = 0;
    CipherContext context;
    // The nonce is drawn anew for each call, since using one twice with the same key breaks GCM's
    // secrecy and authentication.
    if (RAND_bytes(nonce, SizeArgument(kNonceSize)) != 1 || !(context = StartCipher(key, nonce, true)) ||
        EVP_EncryptUpdate(context.get(), cipherText, &written, plain.data(), SizeArgument(plain.size())) !=
            1 ||
        EVP_EncryptFinal_ex(context.get(), cipherText + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, SizeArgument(kTagSize),
                            cipherText + plain.size()) != 1) {
        ReportError(error, "the cipher failed to encrypt");
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<uint8_t>> DecryptData(const EncryptionKey& key, std::span<const uint8_t> data,
                                                std::string* error) {
    if (!IsEncryptedData(data)) {
        ReportError(error, "the data is not encrypted");
        return std::nullopt;
    }
    // Without this check the subtraction of kOverhead below would wrap around for short input.
    if (data.size() < kOverhead) {
        ReportError(error, "the encrypted data is cut short");
        return std::nullopt;
    }
    const uint8_t* nonce = data.data() + kEncryptedDataMark.size();
    const std::span<const uint8_t> cipherText =
        data.subspan(kEncryptedDataMark.size() + kNonceSize, data.size() - kOverhead);
    // The tag is read, never written, through this pointer.
    uint8_t* tag = const_cast<uint8_t*>(cipherText.data() + cipherText.size());
    std::vector<uint8_t> plain(cipherText.size());
    int written = 0;
    int finalWritten = 0;
    const CipherContext context = StartCipher(key, nonce, false);
    // The tag must be set before the final call, which is the one that compares it. Until that
    // succeeds, `plain` holds unverified bytes, so a failure wipes them instead of returning them.
    if (!context ||
        EVP_DecryptUpdate(context.get(), plain.data(), &written, cipherText.data(),
                          SizeArgument(cipherText.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, SizeArgument(kTagSize), tag) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plain.data() + written, &finalWritten) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        ReportError(error, "the encrypted data failed authentication (another key, or damaged data)");
        return std::nullopt;
    }
    return plain;
}

}  // namespace engine
