/*
 * Builds a payload by appending to one byte vector: the untagged class name first, then a tag and
 * a value for each Field call. The order of the calls is the format, so a change of tag, width or
 * order must be matched in PayloadReader.
 */
#include "state/persist/payload_writer.h"

#include <limits>
#include <stdexcept>

namespace Storage {

PayloadWriter::PayloadWriter(std::string_view className) {
    Text(className);
}

void PayloadWriter::Field(std::int32_t value) {
    Tag(PayloadTag::Int32);
    Raw(static_cast<std::uint32_t>(value), 4);
}

void PayloadWriter::Field(std::int64_t value) {
    Tag(PayloadTag::Int64);
    Raw(static_cast<std::uint64_t>(value), 8);
}

void PayloadWriter::Field(std::uint64_t value) {
    Tag(PayloadTag::UInt64);
    Raw(value, 8);
}

void PayloadWriter::Field(bool value) {
    Tag(PayloadTag::Bool);
    bytes_.push_back(value ? 1 : 0);
}

void PayloadWriter::Field(const std::string& value) {
    Tag(PayloadTag::String);
    Text(value);
}

void PayloadWriter::Field(const engine::DateTime& value) {
    Tag(PayloadTag::DateTime);
    Raw(static_cast<std::uint64_t>(value.ticks), 8);
    bytes_.push_back(static_cast<std::uint8_t>(value.kind));
}

void PayloadWriter::Tag(PayloadTag tag) {
    bytes_.push_back(static_cast<std::uint8_t>(tag));
}

void PayloadWriter::Length(std::size_t length) {
    // The length is stored in four bytes; a larger one would lose its high bits, and the reader
    // would then stop in the wrong place.
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("payload string or list too long");
    }
    Raw(length, 4);
}

void PayloadWriter::Raw(std::uint64_t value, int byteCount) {
    // Low byte first, as PayloadReader::Raw expects: 300 in four bytes becomes 2C 01 00 00.
    for (int i = 0; i < byteCount; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PayloadWriter::Text(std::string_view text) {
    Length(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

} // namespace Storage
