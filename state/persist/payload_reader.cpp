/*
 * Decodes a payload from front to back and throws PayloadError at the first thing that does not
 * fit. The constructor consumes the class name, which has no tag; after that the Field calls must
 * come in the order of the writer's, each checking a tag with Expect before it takes its value
 * through Raw or Text. All of them share offset_, which never passes the end, so the subtractions
 * from bytes_.size() cannot wrap. The bytes are not copied and must outlive the reader.
 */
#include "state/persist/payload_reader.h"

namespace Storage {
namespace {

// Takes the raw byte rather than a PayloadTag because a damaged payload can hold a value with no
// enumerator; such a byte reaches the return after the switch.
const char* TagName(std::uint8_t tag) {
    switch (static_cast<PayloadTag>(tag)) {
    case PayloadTag::Null:
        return "null";
    case PayloadTag::Int32:
        return "int32";
    case PayloadTag::Int64:
        return "int64";
    case PayloadTag::UInt64:
        return "uint64";
    case PayloadTag::Bool:
        return "bool";
    case PayloadTag::String:
        return "string";
    case PayloadTag::DateTime:
        return "date-time";
    case PayloadTag::List:
        return "list";
    case PayloadTag::RecordStart:
        return "record";
    case PayloadTag::RecordEnd:
        return "end of record";
    }
    return "unknown tag";
}

} // namespace

PayloadReader::PayloadReader(std::span<const std::uint8_t> bytes, std::string_view expectedClass)
    : bytes_(bytes) {
    const std::string recorded = Text();
    if (recorded != expectedClass) {
        Fail("payload records class \"" + recorded + "\", expected \"" + std::string(expectedClass) + "\"");
    }
}

void PayloadReader::Field(std::int32_t& value) {
    Expect(PayloadTag::Int32);
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4)));
}

void PayloadReader::Field(std::int64_t& value) {
    Expect(PayloadTag::Int64);
    value = static_cast<std::int64_t>(Raw(8));
}

void PayloadReader::Field(std::uint64_t& value) {
    Expect(PayloadTag::UInt64);
    value = Raw(8);
}

void PayloadReader::Field(bool& value) {
    Expect(PayloadTag::Bool);
    const std::uint64_t raw = Raw(1);
    // Only 0 and 1 are written, so a larger byte is treated as damage rather than as true.
    if (raw > 1) {
        Fail("bool holds " + std::to_string(raw));
    }
    value = raw == 1;
}

void PayloadReader::Field(std::string& value) {
    Expect(PayloadTag::String);
    value = Text();
}

void PayloadReader::Field(engine::DateTime& value) {
    Expect(PayloadTag::DateTime);
    const auto ticks = static_cast<std::int64_t>(Raw(8));
    const std::uint64_t kind = Raw(1);
    // Ticks with the top bit set arrive here as negative and are refused. The caller's value is
    // assigned only after both checks, so a bad date leaves it unchanged.
    if (ticks < 0 || ticks > engine::DateTime::MaxTicks) {
        Fail("date-time ticks out of range");
    }
    if (kind > static_cast<std::uint8_t>(engine::DateTimeKind::Local)) {
        Fail("date-time kind " + std::to_string(kind) + " is unknown");
    }
    value = {ticks, static_cast<engine::DateTimeKind>(kind)};
}

void PayloadReader::Finish() const {
    // Bytes left over mean that the payload holds more than the fields that were read.
    if (offset_ != bytes_.size()) {
        Fail(std::to_string(bytes_.size() - offset_) + " bytes left after the last field");
    }
}

bool PayloadReader::NextIsNull() {
    // The byte is consumed only when it is Null; otherwise it stays for the contained type's Field
    // to check. At the end of the payload this gives false, and the Expect that follows reports
    // the missing value.
    if (offset_ < bytes_.size() && bytes_[offset_] == static_cast<std::uint8_t>(PayloadTag::Null)) {
        ++offset_;
        return true;
    }
    return false;
}

void PayloadReader::Expect(PayloadTag tag) {
    if (offset_ >= bytes_.size()) {
        Fail(std::string("payload ends where a ") + TagName(static_cast<std::uint8_t>(tag)) +
             " was expected");
    }
    const std::uint8_t found = bytes_[offset_];
    if (found != static_cast<std::uint8_t>(tag)) {
        Fail(std::string("expected ") + TagName(static_cast<std::uint8_t>(tag)) + ", found " +
             TagName(found));
    }
    ++offset_;
}

std::size_t PayloadReader::Length() {
    const std::uint64_t length = Raw(4);
    // Compared after the four length bytes are consumed: a length of 10 with 6 bytes left fails.
    // This also keeps a damaged list count from reserving more elements than there are bytes.
    if (length > bytes_.size() - offset_) {
        Fail("length " + std::to_string(length) + " exceeds the " + std::to_string(bytes_.size() - offset_) +
             " bytes that remain");
    }
    return static_cast<std::size_t>(length);
}

std::uint64_t PayloadReader::Raw(int byteCount) {
    if (bytes_.size() - offset_ < static_cast<std::size_t>(byteCount)) {
        Fail("payload truncated at byte " + std::to_string(offset_));
    }
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        // Widened to 64 bits before the shift, which reaches 56 for an eight-byte value.
        value |= static_cast<std::uint64_t>(bytes_[offset_++]) << (8 * i);
    }
    return value;
}

std::string PayloadReader::Text() {
    const std::size_t length = Length();
    // Needs no bounds check of its own, as Length has already made it. The explicit length keeps
    // zero bytes inside the text.
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

void PayloadReader::Fail(const std::string& message) const {
    throw PayloadError(message);
}

} // namespace Storage
