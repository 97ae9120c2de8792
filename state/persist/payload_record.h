#pragma once

#include <cstdint>

namespace Storage {

class PayloadWriter;
class PayloadReader;

// A nested record (a castle, a daily event...) lists its persisted fields once, in a static function that
// serves both directions:
//
//     template <class Self, class Io> static void Persist(Self& self, Io& io) {
//         io.Field(self.level);
//         io.Field(self.name);
//     }
//
// Self is const when writing, so a record cannot be changed by being saved.
template <class T>
concept PayloadRecord = requires(T& record, const T& constRecord, PayloadWriter& writer,
                                 PayloadReader& reader) {
    T::Persist(constRecord, writer);
    T::Persist(record, reader);
};

// The byte before every value, so that a reader following another layout stops at the first field
// that differs instead of reading it as something else.
enum class PayloadTag : std::uint8_t {
    Null = 0,
    Int32 = 1,
    Int64 = 2,
    UInt64 = 3,
    Bool = 4,
    String = 5,
    DateTime = 6,
    List = 7,
    RecordStart = 8,
    RecordEnd = 9,
};

} // namespace Storage
