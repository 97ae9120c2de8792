/*
 * Checks an SVG text in one forward pass without building a tree. SvgFault first rules out blank
 * text and bad bytes, then SvgScanner alternates between character data and markup, moving a
 * shared position forward and keeping a stack of open elements. Each scanning step returns nothing
 * to go on or a message that ends the scan, so the first fault found is the one reported. Text and
 * attribute values also pass through checks for entities and for references that leave the
 * picture.
 */
#include "engine/sprites/svg_check.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine::sprites {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes from 0x80 up are accepted without decoding, which lets non-ASCII letters into names;
// SvgFault has run IsXmlText over the bytes by then.
bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// UTF-8 without the control characters XML does not allow.
bool IsXmlText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            if (lead < 0x20 && !IsSpace(static_cast<char>(lead))) {
                return false;
            }
            ++at;
            continue;
        }
        // The lead byte tells the character's length, and 0 marks one that cannot begin a
        // character: a continuation byte (0x80 to 0xBF), 0xC0 or 0xC1, which would only encode
        // ASCII the long way, or 0xF5 and up, past the end of Unicode. For the bytes C3 A9 the
        // length is 2, and A9 masked with C0 gives 80, as a continuation must.
        const std::size_t length = lead >= 0xF5   ? 0
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC2 ? 2
                                                  : 0;
        // Catches a character cut off by the end of the text, and keeps the loop below from
        // reading past it.
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

// A short quote of the picture's own text for a message.
std::string Quoted(std::string_view text) {
    constexpr std::size_t MaxQuoted = 40;
    return "\"" + std::string(text.substr(0, MaxQuoted)) + (text.size() > MaxQuoted ? "...\"" : "\"");
}

// "#65" or "#x41".
bool IsCharacterReference(std::string_view name) {
    if (!name.starts_with('#')) {
        return false;
    }
    // "#x41" leaves the digits "41", while "#x" leaves none and is refused. The x must be lower
    // case: "#X41" is tried as decimal and fails on its X.
    const bool hex = name.starts_with("#x");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [hex](char c) {
        return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    });
}

// An element's name in a message, cut short like any quote of the picture's text.
std::string Tag(std::string_view name) {
    constexpr std::size_t MaxShown = 40;
    return "<" + std::string(name.substr(0, MaxShown)) + (name.size() > MaxShown ? "...>" : ">");
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// Holds views into the text, in open_ as well, so the text must outlive the scanner. The position
// at_ never passes the end of the text.
class SvgScanner {
public:
    explicit SvgScanner(std::string_view text) : text_(text) {}

    std::optional<std::string> Scan() {
        // The mark does not count as white space, so left in place it would be reported as text
        // outside the root element.
        if (text_.starts_with(ByteOrderMark)) {
            at_ = ByteOrderMark.size();
        }
        // Each turn moves at_ forward or returns a fault, so the loop ends.
        while (at_ < text_.size()) {
            std::optional<std::string> fault = text_[at_] == '<' ? Markup() : CharacterData();
            if (fault) {
                return fault;
            }
        }
        if (!rootSeen_) {
            return "holds no svg element";
        }
        if (!open_.empty()) {
            return Malformed(Tag(open_.back()) + " is not closed");
        }
        return std::nullopt;
    }

private:
    std::string Malformed(const std::string& what) const {
        const auto line =
            1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at_), '\n');
        return "is not well-formed XML: " + what + " on line " + std::to_string(line);
    }

    bool Next(std::string_view token) const { return text_.substr(at_).starts_with(token); }

    void SkipSpace() {
        while (at_ < text_.size() && IsSpace(text_[at_])) {
            ++at_;
        }
    }

    std::string_view Name() {
        const std::size_t start = at_;
        if (at_ < text_.size() && IsNameStart(text_[at_])) {
            while (at_ < text_.size() && IsNameChar(text_[at_])) {
                ++at_;
            }
        }
        return text_.substr(start, at_ - start);
    }

    // Moves past the token that closes what starts here; false when the text ends first.
    bool SkipPast(std::string_view closing) {
        // A failed search leaves at_ alone, so for an unclosed comment the message names the line
        // where the comment starts.
        const std::size_t end = text_.find(closing, at_);
        if (end == std::string_view::npos) {
            return false;
        }
        at_ = end + closing.size();
        return true;
    }

    std::optional<std::string> CharacterData() {
        // Without another '<' the search gives npos, and min turns that into the end of the text.
        const std::size_t end = std::min(text_.find('<', at_), text_.size());
        const std::string_view data = text_.substr(at_, end - at_);
        // White space may stand before and after the root element, other text may not.
        if (open_.empty() && !WithoutLeadingSpace(data).empty()) {
            return Malformed("text outside the root element");
        }
        if (auto fault = References(data)) {
            return fault;
        }
        at_ = end;
        return OutsideUrl(data);
    }

    std::optional<std::string> Markup() {
        // The longer openings must be tried before the bare "<!", which matches them too and would
        // refuse comments and CDATA sections as declarations.
        if (Next("<!--")) {
            return SkipPast("-->") ? std::nullopt : std::optional(Malformed("a comment is not closed"));
        }
        if (Next("<![CDATA[")) {
            const std::size_t start = at_;
            if (open_.empty() || !SkipPast("]]>")) {
                return Malformed("a misplaced or unclosed CDATA section");
            }
            // An ampersand is plain text inside CDATA, so entities are not checked here, but style
            // rules can stand in it and their references are.
            return OutsideUrl(text_.substr(start, at_ - start));
        }
        if (Next("<!")) {
            return "declares a document type or entities";
        }
        if (Next("<?")) {
            at_ += 2;
            // A name may contain '-', so "<?xml-stylesheet" yields the whole "xml-stylesheet" and
            // does not pass for "xml".
            const std::string_view target = Name();
            // Only the declaration itself: a style sheet instruction would load another file.
            if (target != "xml" || rootSeen_) {
                return "holds the processing instruction " + Quoted(target);
            }
            return SkipPast("?>") ? std::nullopt : std::optional(Malformed("the declaration is not closed"));
        }
        if (Next("</")) {
            return EndTag();
        }
        return StartTag();
    }

    std::optional<std::string> EndTag() {
        at_ += 2;
        const std::string_view name = Name();
        SkipSpace();
        // Elements must close in reverse order: in "<g><a></g>" the innermost open element is "a",
        // so the end tag of "g" is refused. Testing for an empty stack first keeps back() valid.
        if (open_.empty() || open_.back() != name || !Next(">")) {
            return Malformed("the end tag of " + Tag(name) + " closes no open element");
        }
        ++at_;
        open_.pop_back();
        return std::nullopt;
    }

    std::optional<std::string> StartTag() {
        ++at_;
        const std::string_view name = Name();
        if (name.empty()) {
            return Malformed("a tag without a name");
        }
        // An empty stack means this tag stands at the top level, where rootSeen_ tells the root
        // from a second one after it.
        if (open_.empty()) {
            if (rootSeen_) {
                return Malformed("a second root element");
            }
            if (name != "svg") {
                return "is no SVG picture: its root element is " + Quoted(name);
            }
            rootSeen_ = true;
        }
        // The stack holds just the ancestors here, so with MaxSvgDepth of them open one more
        // element is refused, even a self-closing one.
        if (open_.size() >= MaxSvgDepth) {
            return "nests elements deeper than " + std::to_string(MaxSvgDepth) + " levels";
        }
        while (true) {
            // Remembering the position shows whether any space came before the next attribute. In
            // x="1"y="2" nothing separates the two, so at_ has not moved and the tag is refused.
            const std::size_t before = at_;
            SkipSpace();
            if (Next(">")) {
                ++at_;
                open_.push_back(name);
                return std::nullopt;
            }
            // A self-closing element is never put on the stack, as no end tag will follow. A lone
            // "<svg/>" thus passes with rootSeen_ set and the stack empty.
            if (Next("/>")) {
                at_ += 2;
                return std::nullopt;
            }
            if (at_ == before) {
                return Malformed("attributes of " + Tag(name) + " run together");
            }
            if (auto fault = Attribute(name)) {
                return fault;
            }
        }
    }

    std::optional<std::string> Attribute(std::string_view element) {
        const std::string_view name = Name();
        SkipSpace();
        if (name.empty() || !Next("=")) {
            return Malformed("a malformed attribute of " + Tag(element));
        }
        ++at_;
        SkipSpace();
        // The '\0' stands for the end of the text; it matches neither quote, so the missing value
        // is reported as not quoted.
        const char quote = at_ < text_.size() ? text_[at_] : '\0';
        const std::size_t end =
            quote == '"' || quote == '\'' ? text_.find(quote, at_ + 1) : std::string_view::npos;
        if (end == std::string_view::npos) {
            return Malformed("an attribute value of " + Tag(element) + " is not quoted");
        }
        // With at_ on the opening quote of "12", end is at_ + 3 and the value is the two
        // characters between.
        const std::string_view value = text_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        if (value.find('<') != std::string_view::npos) {
            return Malformed("a '<' inside an attribute value");
        }
        if (auto fault = References(value)) {
            return fault;
        }
        // The suffix test covers prefixed forms such as "xlink:href". Any target that does not
        // start with '#', an empty one included, is refused.
        if ((name == "href" || name.ends_with(":href")) && !WithoutLeadingSpace(value).starts_with('#')) {
            return Outside(value);
        }
        return OutsideUrl(value);
    }

    // XML's own five entities and character references are all a picture without a document type
    // can name.
    std::optional<std::string> References(std::string_view data) const {
        static constexpr std::array<std::string_view, 5> Predefined{"lt", "gt", "amp", "quot", "apos"};
        for (std::size_t amp = data.find('&'); amp != std::string_view::npos; amp = data.find('&', amp + 1)) {
            const std::size_t semicolon = data.find(';', amp);
            const std::string_view name = semicolon == std::string_view::npos
                                              ? data.substr(amp + 1)
                                              : data.substr(amp + 1, semicolon - amp - 1);
            // "&amp;" and "&#65;" pass, while "&nbsp;" would need a document type to define it.
            // Without a semicolon the name runs to the end of the data, hence the cut in the
            // message.
            if (semicolon == std::string_view::npos ||
                (!IsCharacterReference(name) &&
                 std::find(Predefined.begin(), Predefined.end(), name) == Predefined.end())) {
                return Malformed("the entity " + Quoted("&" + std::string(name.substr(0, 40))) +
                                 " is not one of XML's own");
            }
        }
        return std::nullopt;
    }

    // Every url() must name a fragment of the picture itself.
    static std::optional<std::string> OutsideUrl(std::string_view data) {
        for (std::size_t url = data.find("url("); url != std::string_view::npos;
             url = data.find("url(", url + 4)) {
            // Space and one opening quote may come before the '#', so url( '#clip') passes;
            // url(a.png) is reported as "a.png", cut at the closing bracket.
            std::string_view target = WithoutLeadingSpace(data.substr(url + 4));
            if (!target.empty() && (target.front() == '"' || target.front() == '\'')) {
                target.remove_prefix(1);
            }
            if (!target.starts_with('#')) {
                return Outside(target.substr(0, target.find(')')));
            }
        }
        // An import loads another style sheet, so it is refused whatever it names.
        if (data.find("@import") != std::string_view::npos) {
            return Outside("@import");
        }
        return std::nullopt;
    }

    static std::string Outside(std::string_view target) {
        return "refers to " + Quoted(WithoutLeadingSpace(target)) + " outside the picture";
    }

    std::string_view text_;
    std::size_t at_ = 0;
    // Stays true after the root closes, which is how a second root or a late declaration is
    // noticed.
    bool rootSeen_ = false;
    // The names of the open elements, innermost last.
    std::vector<std::string_view> open_;
};

} // namespace

// The byte check must come before the scan, which takes non-ASCII bytes as they are. A text of
// just a byte order mark gets past both checks here and is reported by Scan as holding no svg
// element.
std::optional<std::string> SvgFault(std::string_view text) {
    if (WithoutLeadingSpace(text).empty()) {
        return "is empty";
    }
    if (!IsXmlText(text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text)) {
        return "is not UTF-8 text";
    }
    return SvgScanner(text).Scan();
}

} // namespace engine::sprites
