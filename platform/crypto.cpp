/*
 * Wraps OpenSSL's digests, PBKDF2 and AES-256-CBC, turning its failure returns into CryptoError.
 * Both digests go through one template, and encryption and decryption share RunCipher, which
 * checks the key and vector sizes before OpenSSL reads them through bare pointers. The algorithm
 * objects are fetched once and kept for the life of the process; a context is made for each cipher
 * call, so calls share no changing state.
 */
#include "platform/crypto.h"

#include <limits>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <string>

namespace platform {
namespace {

// Lets unique_ptr free the context on every way out of RunCipher, the throwing ones included.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Fetched once: an implicit fetch on every call costs more than a small file's whole cipher pass.
const EVP_CIPHER* Aes256Cbc() {
    // A failed fetch is remembered as well: the null stays, and each later call throws.
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (cipher == nullptr) {
        throw CryptoError("AES-256-CBC is not available");
    }
    return cipher;
}

// The digest of the data with a digest fetched once by name.
template <std::size_t Size>
std::array<std::uint8_t, Size> Digest(const EVP_MD* algorithm, const char* name,
                                      std::span<const std::uint8_t> data) {
    if (algorithm == nullptr) {
        throw CryptoError(std::string(name) + " is not available");
    }
    std::array<std::uint8_t, Size> digest{};
    unsigned int length = 0;
    // The length check ties the template's Size to the algorithm: 16 for MD5, 32 for SHA-256. A
    // mismatched pair throws instead of returning a partly filled array.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, algorithm, nullptr) != 1 ||
        length != digest.size()) {
        throw CryptoError(std::string(name) + " failed");
    }
    return digest;
}

// OpenSSL takes lengths as int. The limit stays one block below the largest int, at 2147483631, so
// that the padded output's length still fits an int too.
int CheckedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max() - static_cast<int>(AesBlockSize))) {
        throw CryptoError("data too large for the cipher");
    }
    return static_cast<int>(size);
}

// OpenSSL gets no sizes for these two buffers and would read past a short one.
void CheckKeyAndIv(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Aes256KeySize) {
        throw CryptoError("AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
    }
    if (iv.size() != AesBlockSize) {
        throw CryptoError("AES vector must be 16 bytes, got " + std::to_string(iv.size()));
    }
}

std::vector<std::uint8_t> RunCipher(bool encrypt, std::span<const std::uint8_t> key,
                                    std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
    CheckKeyAndIv(key, iv);
    const int inputLength = CheckedLength(input.size());
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex2(context.get(), Aes256Cbc(), key.data(), iv.data(), encrypt ? 1 : 0,
                                       nullptr) != 1) {
        throw CryptoError("cipher set-up failed");
    }
    // Padding adds at most one block, so this is room enough in both directions; the surplus is
    // cut off at the end.
    std::vector<std::uint8_t> output(input.size() + AesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), inputLength) != 1) {
        throw CryptoError(encrypt ? "encryption failed" : "decryption failed");
    }
    int finalWritten = 0;
    // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding.
    // A wrong key usually shows up here as well, as padding that does not fit.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        throw CryptoError(encrypt ? "encryption failed" : "bad padding or damaged ciphertext");
    }
    // Encrypting 20 bytes writes 16 in the update and 16 in the final step, 32 in all. Decrypting
    // those 32 writes 16, then the remaining 4.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace

Md5Digest Md5(std::span<const std::uint8_t> data) {
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return Digest<16>(algorithm, "MD5", data);
}

Sha256Digest Sha256(std::span<const std::uint8_t> data) {
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return Digest<32>(algorithm, "SHA-256", data);
}

bool ConstantTimeEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both
    // buffers.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t keyLength) {
    if (iterations < 1) {
        throw CryptoError("PBKDF2 needs at least one iteration");
    }
    // The requested length sizes the buffer, and PBKDF2 fills all of it.
    std::vector<std::uint8_t> key(keyLength);
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), CheckedLength(passPhrase.size()), salt.data(),
                               CheckedLength(salt.size()), iterations, CheckedLength(keyLength),
                               key.data()) != 1) {
        throw CryptoError("PBKDF2 failed");
    }
    return key;
}

std::vector<std::uint8_t> Aes256CbcEncrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> plain) {
    return RunCipher(true, key, iv, plain);
}

std::vector<std::uint8_t> Aes256CbcDecrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> cipher) {
    // Even an empty plaintext encrypts to one block of padding, so an empty ciphertext cannot be
    // valid.
    if (cipher.empty() || cipher.size() % AesBlockSize != 0) {
        // Checked here too, so that a wrong key or vector size is reported ahead of a wrong
        // length, as it is for whole blocks.
        CheckKeyAndIv(key, iv);
        throw CryptoError("ciphertext of " + std::to_string(cipher.size()) + " bytes is not whole blocks");
    }
    return RunCipher(false, key, iv, cipher);
}

} // namespace platform
