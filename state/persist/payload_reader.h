#pragma once

#include "engine/date_time.h"
#include "state/persist/payload_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Storage {

// A payload that is not the record expected: another class, another field layout, a length past the end.
class PayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads back what PayloadWriter wrote, field by field in the same order. Any mismatch throws PayloadError;
// read into a fresh object and keep it only once Finish has passed, so a bad payload leaves nothing behind.
class PayloadReader {
public:
    // Throws when the payload records another class than expectedClass.
    PayloadReader(std::span<const std::uint8_t> bytes, std::string_view expectedClass);

    void Field(std::int32_t& value);
    void Field(std::int64_t& value);
    void Field(std::uint64_t& value);
    void Field(bool& value);
    void Field(std::string& value);
    void Field(engine::DateTime& value);

    template <class T> void Field(std::optional<T>& value) {
        if (NextIsNull()) {
            value.reset();
            return;
        }
        T read{};
        Field(read);
        value = std::move(read);
    }

    template <class T> void Field(std::vector<T>& values) {
        Expect(PayloadTag::List);
        // Every element takes at least its tag byte, so the count is bounded by what remains.
        const std::size_t count = Length();
        std::vector<T> read;
        read.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Field(read.emplace_back());
        }
        values = std::move(read);
    }

    template <PayloadRecord T> void Field(T& record) {
        Expect(PayloadTag::RecordStart);
        T::Persist(record, *this);
        Expect(PayloadTag::RecordEnd);
    }

    // Throws unless every byte has been read.
    void Finish() const;

    // The whole payload of a top-level record.
    template <PayloadRecord T>
    static T Read(std::span<const std::uint8_t> bytes, std::string_view className) {
        PayloadReader reader(bytes, className);
        T record{};
        T::Persist(record, reader);
        reader.Finish();
        return record;
    }

private:
    bool NextIsNull();
    void Expect(PayloadTag tag);
    std::size_t Length();
    std::uint64_t Raw(int byteCount);
    std::string Text();
    [[noreturn]] void Fail(const std::string& message) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace Storage
