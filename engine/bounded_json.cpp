#include "engine/bounded_json.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;
using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

// The library's own tree builder with a depth count in front of it; it stops at the first refusal
// and keeps the byte offset of it.
class DepthLimitedSax {
public:
    DepthLimitedSax(Json& root, std::size_t maxDepth) : dom_(root, false), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return dom_.number_float(value, text);
    }
    bool string(std::string& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) { return Enter() && dom_.start_object(size); }
    bool key(std::string& value) { return dom_.key(value); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& ex) {
        position_ = position;
        // Only the kind of error: the library's message quotes the text it read.
        reason_ = ex.id == 406 ? "a number out of range" : "not valid JSON";
        return false;
    }

    const std::string& Reason() const { return reason_; }
    bool TooDeep() const { return tooDeep_; }
    std::size_t Position() const { return position_; }
    void SetPosition(std::size_t position) { position_ = position; }

private:
    bool Enter() {
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            reason_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        return true;
    }

    DomParser dom_;
    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    std::size_t position_ = 0;
    std::string reason_ = "not valid JSON";
    bool tooDeep_ = false;
};

// Line and column (both from 1) of the last byte read, charsRead bytes into the text.
std::string PlaceOf(std::string_view text, std::size_t charsRead) {
    const std::size_t offset = std::min(charsRead == 0 ? 0 : charsRead - 1, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The bytes read up to and with the opening bracket that went one level too deep.
std::size_t DepthPosition(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) {
                return at + 1;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return text.size();
}

} // namespace

BoundedJson ParseBoundedJson(std::string_view text, std::size_t maxDepth) {
    BoundedJson result;
    // The parser takes a NUL for the end of the text and would accept whatever stands before it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        result.error = PlaceOf(text, nul + 1) + ": a NUL byte";
        return result;
    }
    Json root;
    DepthLimitedSax sax(root, maxDepth);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &sax);
    if (parsed) {
        result.document = std::move(root);
        return result;
    }
    if (sax.TooDeep()) {
        // A refusal by the handler itself carries no offset from the parser.
        sax.SetPosition(DepthPosition(text, maxDepth));
    }
    result.error = PlaceOf(text, sax.Position()) + ": " + sax.Reason();
    return result;
}

} // namespace engine
