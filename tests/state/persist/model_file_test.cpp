/*
 * Pins the bytes of a saved model file: a length-prefixed magic string, version, payload length
 * and MD5 hash, then a salt, a vector and the ciphertext, or the bare payload if the file is not
 * encrypted. The fixture tests save models through StorageManager and pick the files apart at
 * fixed offsets or load them again. The codec tests need no folder and pass a ModelFile through
 * Encode and Decode directly.
 */
#include "platform/crypto.h"
#include "state/persist/model_file.h"
#include "tests/state/persist/storage_manager_fixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Storage {
namespace {

using storage_test::AsTestModel;
using storage_test::ReadBytes;
using storage_test::SaveFolder;
using storage_test::TestModel;

// Reads four bytes lowest first, so 01 00 00 00 gives 1; offset + 4 must not pass the end of the
// bytes.
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

// Copies without a bounds check, so offset + size must not pass the end either.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                std::size_t size) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + size)};
}

class ModelFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder.Data() / "Monster"); }

    SaveFolder folder;
};

TEST_F(ModelFileTest, WrittenFileHasTheFixedLayout) {
    StorageManager store;
    TestModel model("Monster", "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    model.gold = 1234;
    model.name = "Goblin";
    ASSERT_EQ(store.Save(&model), IO_RESULT::SAVE_SUCCESS);

    PayloadWriter writer("Monster");
    model.WritePayload(writer);
    const std::vector<std::uint8_t>& payload = writer.Bytes();
    const std::vector<std::uint8_t> bytes = ReadBytes(model.Path());

    // The magic is 14 characters behind one length byte, which puts the version at 15, the payload
    // length at 19 and the hash at 23.
    EXPECT_EQ(bytes[0], 14);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 15), "Model_20210120");
    EXPECT_EQ(Int32At(bytes, 15), 1);
    ASSERT_EQ(Int32At(bytes, 19), static_cast<std::int32_t>(payload.size()));
    // The hash covers the plain payload, not the ciphertext.
    const platform::Md5Digest hash = platform::Md5(payload);
    EXPECT_EQ(Slice(bytes, 23, 16), std::vector<std::uint8_t>(hash.begin(), hash.end()));
    // Padding adds 1 to 16 bytes, so a payload of 32 bytes gives three blocks and a file of 87 +
    // 48 = 135 bytes.
    ASSERT_EQ(bytes.size(), 87 + (payload.size() / 16 + 1) * 16);

    // The key is PBKDF2-HMAC-SHA1 of the pass phrase over the salt at 39, 50 rounds; the vector is at 71.
    const std::vector<std::uint8_t> salt = Slice(bytes, 39, 32);
    const std::vector<std::uint8_t> key =
        platform::Pbkdf2HmacSha1(StorageManager::DefaultPassPhrase, salt, 50, 32);
    const std::vector<std::uint8_t> cipher(bytes.begin() + 87, bytes.end());
    EXPECT_EQ(platform::Aes256CbcDecrypt(key, Slice(bytes, 71, 16), cipher), payload);

    // The copy holds the same bytes.
    EXPECT_EQ(ReadBytes(model.BackupPath()), bytes);
}

TEST_F(ModelFileTest, OneSaltPerStoreAndOneVectorPerFile) {
    StorageManager store;
    StorageManager otherStore;
    TestModel first("Monster", "a");
    TestModel second("Monster", "b");
    TestModel third("Monster", "c");
    ASSERT_EQ(store.Save(&first), IO_RESULT::SAVE_SUCCESS);
    ASSERT_EQ(store.Save(&second), IO_RESULT::SAVE_SUCCESS);
    ASSERT_EQ(otherStore.Save(&third), IO_RESULT::SAVE_SUCCESS);
    const auto a = ReadBytes(first.Path());
    const auto b = ReadBytes(second.Path());
    const auto c = ReadBytes(third.Path());
    // Files of one store share its salt and so, with the same pass phrase, their key; the vector
    // differs per file, so that payloads with equal beginnings do not encrypt alike.
    EXPECT_EQ(Slice(a, 39, 32), Slice(b, 39, 32));
    EXPECT_NE(Slice(a, 39, 32), Slice(c, 39, 32));
    EXPECT_NE(Slice(a, 71, 16), Slice(b, 71, 16));

    // Each store reads the other's file: the salt travels in the file.
    EXPECT_NE(AsTestModel(otherStore.Load(&first)), nullptr);
    EXPECT_NE(AsTestModel(store.Load(&third)), nullptr);
}

TEST_F(ModelFileTest, UnencryptedFileHasThePayloadAt39) {
    StorageManager store;
    TestModel model("Monster", "plain");
    model.encrypted = false;
    model.gold = 5;
    ASSERT_EQ(store.Save(&model), IO_RESULT::SAVE_SUCCESS);
    PayloadWriter writer("Monster");
    model.WritePayload(writer);
    const auto bytes = ReadBytes(model.Path());
    // Salt and vector are absent here, not blank, which moves the payload from 87 to 39, right
    // behind the hash.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 39, bytes.end()), writer.Bytes());
    const auto loaded = store.Load(&model);
    ASSERT_NE(AsTestModel(loaded), nullptr);
    EXPECT_EQ(AsTestModel(loaded)->gold, 5);
}

TEST(ModelFileCodecTest, CiphertextIsOneBlockMoreThanTheWholeBlocksOfThePayload) {
    const std::vector<std::uint8_t> key(32, 7);
    const std::vector<std::uint8_t> iv(16, 9);
    // A payload of 16 bytes already fills its block, so the padding takes a second one and gives
    // 32; an empty payload still gives 16.
    for (const auto& [payloadLength, cipherLength] : {std::pair{0, 16}, {15, 16}, {16, 32}, {32, 48}}) {
        EXPECT_EQ(ModelFile::CipherLength(payloadLength), static_cast<std::size_t>(cipherLength));
        ModelFile file;
        file.magic = "Model_20210120";
        file.version = 1;
        file.payloadLength = payloadLength;
        const std::vector<std::uint8_t> payload(static_cast<std::size_t>(payloadLength), 0xab);
        file.body = platform::Aes256CbcEncrypt(key, iv, payload);
        ASSERT_EQ(file.body.size(), static_cast<std::size_t>(cipherLength));
        // Hash, salt and vector are left unset yet take their full width, which keeps the body at
        // 87.
        const std::vector<std::uint8_t> bytes = file.Encode();
        EXPECT_EQ(bytes.size(), 87u + static_cast<std::size_t>(cipherLength));
        const ModelFile decoded = ModelFile::Decode(bytes, true, "Model_20210120");
        EXPECT_EQ(decoded.payloadLength, payloadLength);
        EXPECT_EQ(decoded.body, file.body);
    }
}

// The length prefix holds seven bits per byte, so 127 characters is the longest magic that needs
// just one length byte.
TEST(ModelFileCodecTest, LongMagicUsesSeveralLengthBytes) {
    ModelFile file;
    file.magic = std::string(200, 'm');
    file.encrypted = false;
    const std::vector<std::uint8_t> bytes = file.Encode();
    EXPECT_EQ(bytes[0], 0xc8); // 200 = 0b1'1001000: low seven bits with the continuation bit, then 1
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(ModelFile::Decode(bytes, false, file.magic).magic, file.magic);
}

} // namespace
} // namespace Storage
