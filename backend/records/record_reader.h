#pragma once

#include "backend/api/json.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Reads the fields of a record written by a client, field by field: a key left out keeps the
// field's default, an unknown key, a wrong type or an overlong text makes the record invalid.
// The first problem is kept and names the record kind and the key.
class RecordReader {
public:
    RecordReader(const Json& record, std::string_view kind, std::initializer_list<std::string_view> keys);

    // Texts are measured in characters (UTF-8 code points) and must be valid UTF-8.
    void Text(std::string_view key, std::string& field, std::size_t maxCharacters);
    void Int32(std::string_view key, int& field);
    void Int64(std::string_view key, std::int64_t& field);
    // A list of texts; null or left out keeps the field empty (nothing).
    void TextList(std::string_view key, std::optional<std::vector<std::string>>& field, std::size_t maxCount,
                  std::size_t maxCharacters);
    // A list of records, each read by the caller; null or left out gives no element.
    const Json* List(std::string_view key, std::size_t maxCount);

    // Records a problem of the caller's own (a rule across fields).
    void Fail(std::string problem);
    const std::optional<std::string>& Problem() const { return problem_; }

private:
    const Json* Find(std::string_view key);
    void FailAt(std::string_view key, std::string_view what);

    const Json& record_;
    std::string kind_;
    std::optional<std::string> problem_;
};

// UTF-8 code points of a text, or nothing when it is not valid UTF-8.
std::optional<std::size_t> CharacterCount(std::string_view utf8);

} // namespace backend
