/*
 * Checks a client's JSON record against a list of allowed keys and copies its values into the
 * caller's fields. The reads all look their key up through Find, which finds nothing once a
 * problem is stored, so a caller may chain reads and check Problem() at the end. A read that fails
 * leaves its target field as it was. The reader refers to the record without copying it, so the
 * record must outlive the reader and the pointers List returns.
 */
#include "backend/records/record_reader.h"

#include <algorithm>
#include <limits>

namespace backend {

RecordReader::RecordReader(const Json& record, std::string_view kind,
                           std::initializer_list<std::string_view> keys)
    : record_(record), kind_(kind) {
    if (!record.is_object()) {
        Fail(kind_ + ": not a JSON object");
        return;
    }
    for (const auto& [key, value] : record.items()) {
        // The key list is searched here and not stored, because the elements of an
        // initializer_list may be gone after the constructor call.
        if (std::ranges::find(keys, key) == keys.end()) {
            FailAt(key, "is not a field of this record");
            return;
        }
    }
}

const Json* RecordReader::Find(std::string_view key) {
    // After the first problem each key looks left out, which is what makes the remaining reads do
    // nothing.
    if (problem_) {
        return nullptr;
    }
    const auto found = record_.find(key);
    // A key present with a JSON null is returned as a value. Text and the integer reads therefore
    // refuse null, while List treats it like a missing key.
    return found == record_.end() ? nullptr : &*found;
}

void RecordReader::Text(std::string_view key, std::string& field, std::size_t maxCharacters) {
    const Json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_string()) {
        FailAt(key, "is not a text");
        return;
    }
    const auto& text = value->get_ref<const std::string&>();
    const auto count = CharacterCount(text);
    // No count means the bytes did not decode. The limit is in characters, so 32 two-byte letters
    // fit a limit of 32.
    if (!count) {
        FailAt(key, "is not valid UTF-8");
    } else if (*count > maxCharacters) {
        FailAt(key, "is longer than " + std::to_string(maxCharacters) + " characters");
    } else {
        field = text;
    }
}

void RecordReader::Int64(std::string_view key, std::int64_t& field) {
    const Json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    // Tested before the signed case because is_number_integer is also true for unsigned values.
    // Without the bound, 9223372036854775808 would turn negative in the conversion.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            FailAt(key, "is beyond the 64-bit range");
            return;
        }
        field = value->get<std::int64_t>();
    } else if (value->is_number_integer()) {
        field = value->get<std::int64_t>();
    } else {
        // Floating-point values end up here too, even 3.0.
        FailAt(key, "is not a whole number");
    }
}

void RecordReader::Int32(std::string_view key, int& field) {
    // Starts from the field's present value, so a key left out passes through the range check and
    // writes the same value back.
    std::int64_t wide = field;
    Int64(key, wide);
    if (problem_) {
        return;
    }
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        FailAt(key, "is beyond the 32-bit range");
        return;
    }
    field = static_cast<int>(wide);
}

void RecordReader::TextList(std::string_view key, std::optional<std::vector<std::string>>& field,
                            std::size_t maxCount, std::size_t maxCharacters) {
    const Json* list = List(key, maxCount);
    if (list == nullptr) {
        return;
    }
    std::vector<std::string> texts;
    for (const Json& element : *list) {
        // An element that is not a string gets no count, just like bad UTF-8, so the one test
        // below refuses both.
        const auto count =
            element.is_string() ? CharacterCount(element.get_ref<const std::string&>()) : std::nullopt;
        if (!count || *count > maxCharacters) {
            FailAt(key, "holds an element that is not a text of at most " + std::to_string(maxCharacters) +
                            " characters");
            return;
        }
        texts.push_back(element.get<std::string>());
    }
    // Assigned after the whole list has passed, so a bad element cannot leave half a list in the
    // field.
    field = std::move(texts);
}

const Json* RecordReader::List(std::string_view key, std::size_t maxCount) {
    const Json* value = Find(key);
    if (value == nullptr || value->is_null()) {
        return nullptr;
    }
    if (!value->is_array()) {
        FailAt(key, "is not a list");
        return nullptr;
    }
    if (value->size() > maxCount) {
        FailAt(key, "holds more than " + std::to_string(maxCount) + " elements");
        return nullptr;
    }
    return value;
}

void RecordReader::Fail(std::string problem) {
    if (!problem_) {
        problem_ = std::move(problem);
    }
}

void RecordReader::FailAt(std::string_view key, std::string_view what) {
    Fail(kind_ + ": \"" + std::string(key) + "\" " + std::string(what));
}

// Steps from lead byte to lead byte and counts one per sequence. The bytes E2 82 AC start with E2,
// whose top four bits are 1110, so the length is 3 and the count rises by 1.
std::optional<std::size_t> CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A continuation byte in lead position has length 0. The second test has to come before
        // the loop below, which would otherwise read past the end of a text cut off mid-character.
        if (length == 0 || i + length > utf8.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
        }
        i += length;
    }
    return count;
}

} // namespace backend
