/*
 * Compares MD5, PBKDF2-HMAC-SHA1 and AES-256-CBC with known answers, then checks padding, refusal
 * of bad input and the cache of derived keys. The expected bytes are written as hex or text and
 * converted by two small helpers. The cache test uses the plain derivation as its yardstick, so it
 * relies on the known answers checked before it.
 */
#include "platform/crypto.h"
#include "platform/crypto_key_cache.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    // Reads whole pairs, so an odd last digit is dropped: "abc" gives the single byte 0xab.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::vector<std::uint8_t> FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(CryptoTest, Md5KnownAnswers) {
    const Md5Digest abc = Md5(FromText("abc"));
    EXPECT_EQ(std::vector<std::uint8_t>(abc.begin(), abc.end()), FromHex("900150983cd24fb0d6963f7d28e17f72"));
    const Md5Digest empty = Md5({});
    EXPECT_EQ(std::vector<std::uint8_t>(empty.begin(), empty.end()),
              FromHex("d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(CryptoTest, Pbkdf2HmacSha1MatchesRfc6070) {
    struct Vector {
        std::string_view password;
        std::string_view salt;
        int iterations;
        std::string_view key;
    };
    using namespace std::string_view_literals;
    // The sv suffix keeps the embedded NUL. "pass\0word"sv is nine bytes long, while the same
    // literal without it would end after "pass".
    const Vector vectors[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Vector& v : vectors) {
        const std::vector<std::uint8_t> expected = FromHex(v.key);
        // The expected key sets the length to derive. SHA-1 yields 20 bytes a block, so the
        // 25-byte key needs a second block and the 16-byte key cuts the first one short.
        EXPECT_EQ(Pbkdf2HmacSha1(v.password, FromText(v.salt), v.iterations, expected.size()), expected)
            << v.password << " / " << v.iterations;
    }
    EXPECT_THROW(Pbkdf2HmacSha1("password", FromText("salt"), 0, 20), CryptoError);
}

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt. With PKCS7 the four blocks come first, then one padding block.
TEST(CryptoTest, Aes256CbcMatchesNistVectorAndPadsAWholeBlock) {
    const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                               "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto cipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    const std::vector<std::uint8_t> encrypted = Aes256CbcEncrypt(key, iv, plain);
    // The plain text is exactly 64 bytes, and PKCS7 still adds a full block: 64 + 16 = 80.
    ASSERT_EQ(encrypted.size(), 80u);
    EXPECT_EQ(std::vector<std::uint8_t>(encrypted.begin(), encrypted.begin() + 64), cipher);
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, encrypted), plain);
}

TEST(CryptoTest, PaddedRoundTripHasOneBlockMoreThanWholeBlocks) {
    const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    // The sizes sit on both sides of the block boundary: 15 bytes give 16, 16 give 32, and 100
    // give (6 + 1) * 16 = 112.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 32u, 100u}) {
        std::vector<std::uint8_t> plain(size);
        for (std::size_t i = 0; i < size; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 7);
        }
        const std::vector<std::uint8_t> cipher = Aes256CbcEncrypt(key, iv, plain);
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(Aes256CbcDecrypt(key, iv, cipher), plain) << size;
    }
}

TEST(CryptoTest, DecryptReportsDamageInsteadOfReturningGarbage) {
    const std::vector<std::uint8_t> key(32, 0x11);
    const std::vector<std::uint8_t> iv(16, 0x22);
    // One block of data and one of padding, which is the smallest text where a byte outside the
    // padding block can spoil the padding.
    const std::vector<std::uint8_t> cipher = Aes256CbcEncrypt(key, iv, std::vector<std::uint8_t>(16, 0x33));
    ASSERT_EQ(cipher.size(), 32u);

    // The padding block is 16 x 0x10; flipping the block before it turns its last byte into 0x11.
    std::vector<std::uint8_t> badPadding = cipher;
    // CBC XORs each cipher block into the next plain block, so this bit changes the last byte
    // there: 0x10 ^ 0x01 = 0x11. That claims 17 bytes of padding, more than a block holds.
    badPadding[15] ^= 0x01;
    EXPECT_THROW(Aes256CbcDecrypt(key, iv, badPadding), CryptoError);

    // 31 bytes are not a whole number of blocks. The empty input below fails too, since even an
    // empty text encrypts to one padding block.
    EXPECT_THROW(Aes256CbcDecrypt(key, iv, std::vector<std::uint8_t>(cipher.begin(), cipher.end() - 1)),
                 CryptoError);
    EXPECT_THROW(Aes256CbcDecrypt(key, iv, {}), CryptoError);
    // A 16-byte key is refused, as is the 8-byte IV below; neither is stretched to fit.
    EXPECT_THROW(Aes256CbcDecrypt(std::vector<std::uint8_t>(16), iv, cipher), CryptoError);
    EXPECT_THROW(Aes256CbcEncrypt(key, std::vector<std::uint8_t>(8), cipher), CryptoError);
}

TEST(CryptoKeyCacheTest, DerivesEachPassPhraseAndSaltOnce) {
    // 50 iterations and 32-byte keys are repeated in the direct derivations below, so that cached
    // and fresh keys can be compared.
    CryptoKeyCache cache(50, 32, 2);
    const auto saltA = FromText("salt-a");
    const auto saltB = FromText("salt-b");

    const std::vector<std::uint8_t> keyA = cache.Get("phrase", saltA);
    EXPECT_EQ(keyA, Pbkdf2HmacSha1("phrase", saltA, 50, 32));
    EXPECT_EQ(cache.Get("phrase", saltA), keyA);
    EXPECT_EQ(cache.DerivationCount(), 1u);

    EXPECT_NE(cache.Get("other", saltA), keyA);
    EXPECT_EQ(cache.DerivationCount(), 2u);
    // "ab" + "c" and "a" + "bc" must not share an entry.
    EXPECT_NE(cache.Get("ab", FromText("c")), cache.Get("a", FromText("bc")));

    // Full: the oldest entries went first, and a key asked for again is derived again, identically.
    EXPECT_EQ(cache.Get("phrase", saltB), Pbkdf2HmacSha1("phrase", saltB, 50, 32));
    // Read only now, so the check covers the one repeated request, whatever count the earlier ones
    // reached.
    const std::size_t before = cache.DerivationCount();
    // This was the first key stored, and four others were asked for after it, so it has been
    // pushed out by now.
    EXPECT_EQ(cache.Get("phrase", saltA), keyA);
    EXPECT_EQ(cache.DerivationCount(), before + 1);
}

} // namespace
} // namespace platform
