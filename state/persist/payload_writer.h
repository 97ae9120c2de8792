#pragma once

#include "engine/date_time.h"
#include "state/persist/payload_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Storage {

// Writes the payload record of one saved object: its class name, then its persisted fields in order.
// Integers are little-endian; every string and list carries its length.
class PayloadWriter {
public:
    explicit PayloadWriter(std::string_view className);

    void Field(std::int32_t value);
    void Field(std::int64_t value);
    void Field(std::uint64_t value);
    void Field(bool value);
    void Field(const std::string& value);
    void Field(const char*) = delete; // would silently become a bool
    void Field(const engine::DateTime& value);

    // Null, or the value.
    template <class T> void Field(const std::optional<T>& value) {
        if (value.has_value()) {
            Field(*value);
        } else {
            Tag(PayloadTag::Null);
        }
    }

    template <class T> void Field(const std::vector<T>& values) {
        Tag(PayloadTag::List);
        Length(values.size());
        for (const T& value : values) {
            Field(value);
        }
    }

    template <PayloadRecord T> void Field(const T& record) {
        Tag(PayloadTag::RecordStart);
        T::Persist(record, *this);
        Tag(PayloadTag::RecordEnd);
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    // The whole payload of a top-level record.
    template <PayloadRecord T>
    static std::vector<std::uint8_t> Write(std::string_view className, const T& record) {
        PayloadWriter writer(className);
        T::Persist(record, writer);
        return std::move(writer.bytes_);
    }

private:
    void Tag(PayloadTag tag);
    void Length(std::size_t length);
    void Raw(std::uint64_t value, int byteCount);
    void Text(std::string_view text);

    std::vector<std::uint8_t> bytes_;
};

} // namespace Storage
