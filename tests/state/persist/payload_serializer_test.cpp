/*
 * Checks that PayloadReader gets back what PayloadWriter wrote, and that a payload which does not
 * fit the wanted class name and record type throws PayloadError. Each record names its fields
 * once, in a static Persist that both sides run, so the order of the calls there is the layout of
 * the bytes. The class name and the type tags in the payload are what give away a foreign class,
 * another layout or some of the damage.
 */
#include "engine/date_time.h"
#include "state/persist/payload_reader.h"
#include "state/persist/payload_writer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Storage {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

struct Event {
    std::int32_t kind = 0;
    std::optional<std::string> target;
    std::int32_t progress = 0;

    // Self is const when writing and mutable when reading, and Io is the writer or the reader, so
    // one field list serves both directions. Reordering its calls changes the format.
    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        io.Field(self.kind);
        io.Field(self.target);
        io.Field(self.progress);
    }
    friend bool operator==(const Event&, const Event&) = default;
};

// Puts plain, optional, list and nested fields into one record, with null and filled variants side
// by side. A field added here needs its line in Persist too, or it keeps its default after reading
// and the comparison fails once Sample sets it.
struct EveryKind {
    std::int32_t small = 0;
    std::int64_t large = 0;
    std::uint64_t flags = 0;
    bool flag = false;
    std::string text;
    std::optional<std::string> nullText;
    std::optional<std::string> someText;
    DateTime utc;
    DateTime local;
    DateTime unspecified;
    std::optional<DateTime> noDate;
    std::optional<DateTime> someDate;
    std::vector<std::optional<std::string>> ids;
    std::optional<std::vector<std::optional<std::string>>> nullList;
    Event nested;
    std::optional<std::vector<Event>> events;

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        io.Field(self.small);
        io.Field(self.large);
        io.Field(self.flags);
        io.Field(self.flag);
        io.Field(self.text);
        io.Field(self.nullText);
        io.Field(self.someText);
        io.Field(self.utc);
        io.Field(self.local);
        io.Field(self.unspecified);
        io.Field(self.noDate);
        io.Field(self.someDate);
        io.Field(self.ids);
        io.Field(self.nullList);
        io.Field(self.nested);
        io.Field(self.events);
    }
    friend bool operator==(const EveryKind&, const EveryKind&) = default;
};

// The same leading fields as Event, then one more: another layout of the same class.
struct LongerEvent {
    std::int32_t kind = 0;
    std::optional<std::string> target;
    std::int32_t progress = 0;
    bool extra = false;

    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        io.Field(self.kind);
        io.Field(self.target);
        io.Field(self.progress);
        io.Field(self.extra);
    }
};

// A record of one field, for damaging that field alone.
template <class T> struct One {
    // The braces matter: without them a bool would start out indeterminate.
    T value{};
    template <class Self, class Io> static void Persist(Self& self, Io& io) { io.Field(self.value); }
};

// Leaves nullText, noDate and nullList unset, so that they are written as null next to filled
// fields of the same kinds.
EveryKind Sample() {
    EveryKind value;
    value.small = -2'000'000'000;
    value.large = -(std::int64_t{1} << 62) + 12345;
    // Bits 0 and 63 are set together: a detour through a double, with its 53 bits of precision,
    // would lose bit 0.
    value.flags = (std::uint64_t{1} << 51) | (std::uint64_t{1} << 63) | 1;
    value.flag = true;
    value.text = "Derez \xe5\x9f\x8e"; // UTF-8 passes through untouched
    value.someText = "";
    value.utc = DateTime::FromCivil({2026, 3, 4, 5, 6, 7, 8}, DateTimeKind::Utc);
    // The last tick of 2025, with a full seven-digit fraction of a second.
    value.local = DateTime::FromCivil({2025, 12, 31, 23, 59, 59, 9'999'999}, DateTimeKind::Local);
    value.unspecified = DateTime{0, DateTimeKind::Unspecified};
    value.someDate = DateTime{DateTime::MaxTicks, DateTimeKind::Utc};
    // The null in the middle must neither shorten the list nor turn into the empty string that
    // follows it.
    value.ids = {"3f2504e0-4f89-41d3-9a0c-0305e82c3301", std::nullopt, ""};
    value.nested = {0, "Assets/Model/Monster/Goblin.asset", 3};
    value.events = std::vector<Event>{{0, std::nullopt, 1}, {0, "x", 2}};
    return value;
}

TEST(PayloadSerializerTest, EveryFieldKindReadsBackExactly) {
    const EveryKind written = Sample();
    const std::vector<std::uint8_t> bytes = PayloadWriter::Write("GameData", written);
    const EveryKind read = PayloadReader::Read<EveryKind>(bytes, "GameData");
    EXPECT_EQ(read, written);
    EXPECT_FALSE(read.nullText.has_value());
    EXPECT_TRUE(read.someText.has_value());
    EXPECT_FALSE(read.nullList.has_value());
    EXPECT_EQ(read.flags >> 51 & 1, 1u);
    EXPECT_EQ(read.local.kind, DateTimeKind::Local);
    EXPECT_EQ(read.unspecified.kind, DateTimeKind::Unspecified);

    // An empty list and a null list stay apart.
    EveryKind empty;
    empty.nullList = std::vector<std::optional<std::string>>{};
    empty.events = std::vector<Event>{};
    EXPECT_EQ(PayloadReader::Read<EveryKind>(PayloadWriter::Write("GameData", empty), "GameData"), empty);
}

TEST(PayloadSerializerTest, AnotherClassIsUnreadable) {
    const std::vector<std::uint8_t> bytes = PayloadWriter::Write("Deck", Event{});
    EXPECT_THROW(PayloadReader::Read<Event>(bytes, "Monster"), PayloadError);
    // Dec is a prefix of the written Deck, so agreement on the first letters is not enough.
    EXPECT_THROW(PayloadReader::Read<Event>(bytes, "Dec"), PayloadError);
}

TEST(PayloadSerializerTest, AnotherLayoutIsUnreadableEitherWay) {
    const std::vector<std::uint8_t> shorter = PayloadWriter::Write("Event", Event{1, "a", 2});
    // The reader finds no bytes left for extra; in the opposite case below, the bytes of extra
    // remain after the last field, which is refused as well.
    EXPECT_THROW(PayloadReader::Read<LongerEvent>(shorter, "Event"), PayloadError);
    const std::vector<std::uint8_t> longer = PayloadWriter::Write("Event", LongerEvent{1, "a", 2, true});
    EXPECT_THROW(PayloadReader::Read<Event>(longer, "Event"), PayloadError);
    // A field of another kind at the same place.
    const std::vector<std::uint8_t> reordered = PayloadWriter::Write("EveryKind", Event{1, "a", 2});
    // The int32 kind fits small, but then the string target stands where the int64 large is
    // expected.
    EXPECT_THROW(PayloadReader::Read<EveryKind>(reordered, "EveryKind"), PayloadError);
}

TEST(PayloadSerializerTest, EveryTruncationIsUnreadable) {
    const std::vector<std::uint8_t> bytes = PayloadWriter::Write("GameData", Sample());
    // Cuts at each length from 0 to one byte short of the whole, so the boundaries between fields
    // are hit as well as their middles.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<std::uint8_t> cut(bytes.begin(),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(PayloadReader::Read<EveryKind>(cut, "GameData"), PayloadError) << length;
    }
}

TEST(PayloadSerializerTest, DamagedValuesAreRefused) {
    // With a single field behind the class name, that field's bytes end the payload and can be
    // reached by counting back from there.
    const auto withOneField = [](auto field) {
        PayloadWriter writer("R");
        writer.Field(field);
        return writer.Bytes();
    };
    std::vector<std::uint8_t> badBool = withOneField(true);
    badBool.back() = 2;
    std::vector<std::uint8_t> badKind = withOneField(DateTime{1, DateTimeKind::Utc});
    badKind.back() = 3;
    // The writer takes negative ticks as they are; the range check is the reader's.
    std::vector<std::uint8_t> negativeTicks = withOneField(DateTime{-1, DateTimeKind::Utc});
    // A list that claims four billion elements in a payload of a few bytes: refused before any allocation.
    std::vector<std::uint8_t> hugeList = withOneField(std::vector<std::optional<std::string>>{});
    // An empty list ends in its four-byte count, here raised to 0xffffffff.
    std::fill(hugeList.end() - 4, hugeList.end(), 0xff);
    std::vector<std::uint8_t> hugeString = withOneField(std::string("abc"));
    // The text takes the last three bytes and its four-byte length the ones before, so this hits
    // the first length byte and the string claims more than the payload holds.
    hugeString[hugeString.size() - 7] = 0xff;
    std::vector<std::uint8_t> unknownTag = withOneField(true);
    // A bool is a tag byte followed by a value byte, so its tag is second from the end.
    unknownTag[unknownTag.size() - 2] = 0x7f;

    EXPECT_THROW(PayloadReader::Read<One<bool>>(badBool, "R"), PayloadError);
    EXPECT_THROW(PayloadReader::Read<One<DateTime>>(badKind, "R"), PayloadError);
    EXPECT_THROW(PayloadReader::Read<One<DateTime>>(negativeTicks, "R"), PayloadError);
    EXPECT_THROW(PayloadReader::Read<One<std::vector<std::optional<std::string>>>>(hugeList, "R"),
                 PayloadError);
    EXPECT_THROW(PayloadReader::Read<One<std::string>>(hugeString, "R"), PayloadError);
    EXPECT_THROW(PayloadReader::Read<One<bool>>(unknownTag, "R"), PayloadError);
    // A null where the field cannot be null.
    EXPECT_THROW(PayloadReader::Read<One<std::string>>(withOneField(std::optional<std::string>{}), "R"),
                 PayloadError);
    // Bytes after the last field.
    std::vector<std::uint8_t> trailing = withOneField(true);
    trailing.push_back(0);
    EXPECT_THROW(PayloadReader::Read<One<bool>>(trailing, "R"), PayloadError);
}

} // namespace
} // namespace Storage
