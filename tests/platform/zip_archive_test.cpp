/*
 * Tests writing and reading zip archives, with most cases aimed at archives the reader must
 * refuse. Well-formed ones come from the project's own writer; the others are built directly with
 * libzip or by editing the file's bytes. A read yields either the entries or a problem text, which
 * the fixture turns into a string that is empty on success.
 */
#include "platform/zip_archive.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <zip.h>

namespace {

namespace fs = std::filesystem;
using platform::ZipEntry;

// In order: the number of entries, the bytes in one entry (1 MiB) and the bytes of all entries
// together (2 MiB).
constexpr platform::ZipLimits Roomy{16, 1 << 20, 2 << 20};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class ZipArchiveTest : public testing::Test {
protected:
    ~ZipArchiveTest() override { fs::remove_all(folder_); }

    fs::path Path() const { return folder_ / "archive.zip"; }

    // An archive made by hand, for what the writer never makes: stored entries, links, odd names.
    void WriteRaw(const std::vector<std::pair<std::string, std::string>>& entries,
                  bool asLink = false) const {
        int error = 0;
        zip_t* archive = zip_open(Path().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        for (const auto& [name, text] : entries) {
            // The last argument 0 leaves the buffer with the caller. libzip reads it as late as
            // zip_close, so the texts must live until then, as the referenced entries do.
            zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
            const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
            ASSERT_GE(index, 0) << name;
            // Stored uncompressed, so the text appears literally in the file and Patch can find
            // it.
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
            if (asLink) {
                // The Unix file mode sits in the upper 16 bits of the external attributes, hence
                // the shift.
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
            }
        }
        ASSERT_EQ(zip_close(archive), 0);
    }
    std::string ReadFileText() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFileText(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
    // Replaces every occurrence of one text by another of the same length, headers and data alike.
    void Patch(std::string_view from, std::string_view to) const {
        // Equal lengths matter because a zip records offsets and sizes, which a longer or shorter
        // text would invalidate.
        std::string text = ReadFileText();
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
            text.replace(at, from.size(), to);
        }
        WriteFileText(text);
    }
    std::string Refusal(const platform::ZipLimits& limits = Roomy) const {
        const auto read = platform::ReadZip(Path(), limits);
        const auto* problem = std::get_if<std::string>(&read);
        return problem != nullptr ? *problem : std::string();
    }

    fs::path folder_ = support::MakeTempFolder("castle-cards-zip-");
};

TEST_F(ZipArchiveTest, WhatIsWrittenReadsBackEntryForEntry) {
    const std::vector<ZipEntry> entries{{"Monster/a.data", Bytes("first")},
                                        {"GameData/GameData.data", std::vector<std::uint8_t>(50'000, 7)},
                                        {"Deck/empty.data", {}}};
    ASSERT_EQ(platform::WriteZip(Path(), entries), std::nullopt);
    const auto read = platform::ReadZip(Path(), Roomy);
    // The streamed std::get runs only when the assertion fails, when the variant does hold the
    // problem text.
    ASSERT_TRUE(std::holds_alternative<std::vector<ZipEntry>>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<std::vector<ZipEntry>>(read), entries);
}

TEST_F(ZipArchiveTest, NamesThatLeaveTheFolderOrAreNoPlainFileAreRefused) {
    for (const std::string name :
         {"../x", "Monster/../../x", "/etc/x", "Monster\\x", "C:/x", "Monster//x", "./x", "Monster/"}) {
        WriteRaw({{name, "bytes"}});
        EXPECT_NE(Refusal(), "") << name;
    }
    // The name is acceptable here, so only the link mode can cause the refusal.
    WriteRaw({{"Monster/a.data", "/etc/passwd"}}, true);
    EXPECT_NE(Refusal().find("link"), std::string::npos);
}

TEST_F(ZipArchiveTest, ANameTwiceIsRefused) {
    // libzip will not add the same name twice, so two names go in and the patch makes them equal
    // in both the local headers and the central directory.
    WriteRaw({{"Deck/a.data", "one"}, {"Deck/b.data", "two"}});
    Patch("Deck/b.data", "Deck/a.data");
    const std::string refusal = Refusal(); // libzip itself finds the twin
    EXPECT_NE(refusal, "");
}

TEST_F(ZipArchiveTest, DamagedOrCutShortArchivesAreRefused) {
    WriteRaw({{"Deck/a.data", "the bytes of a model file"}});
    // Changes one stored byte but not the recorded checksum.
    Patch("model", "mOdel");
    EXPECT_NE(Refusal(), "") << "a changed byte under the CRC";

    ASSERT_EQ(platform::WriteZip(Path(), {{"Deck/a.data", std::vector<std::uint8_t>(10'000, 1)}}),
              std::nullopt);
    const std::string whole = ReadFileText();
    // The central directory stands at the end of a zip, so half a file has lost it.
    WriteFileText(whole.substr(0, whole.size() / 2));
    EXPECT_NE(Refusal(), "") << "a truncated download";
    WriteFileText("not a zip at all");
    EXPECT_NE(Refusal(), "");
}

TEST_F(ZipArchiveTest, SizesAndCountsAreBoundedAsTheBytesCome) {
    // A bomb: a few kilobytes that inflate far beyond the entry limit.
    ASSERT_EQ(platform::WriteZip(Path(), {{"Deck/a.data", std::vector<std::uint8_t>(8 << 20, 0)}}),
              std::nullopt);
    EXPECT_LT(fs::file_size(Path()), 64u << 10);
    EXPECT_NE(Refusal().find("larger"), std::string::npos);

    // Each entry of 600,000 bytes fits the 1,048,576 limit. Together they make 1,200,000, which
    // breaks a total of 1 MiB and fits one of 2 MiB.
    ASSERT_EQ(platform::WriteZip(Path(), {{"Deck/a.data", std::vector<std::uint8_t>(600'000, 1)},
                                          {"Deck/b.data", std::vector<std::uint8_t>(600'000, 2)}}),
              std::nullopt);
    EXPECT_NE(Refusal({16, 1 << 20, 1 << 20}), "") << "the total";
    EXPECT_EQ(Refusal({16, 1 << 20, 2 << 20}), "");
    EXPECT_NE(Refusal({1, 1 << 20, 2 << 20}).find("entries"), std::string::npos);
}

} // namespace
