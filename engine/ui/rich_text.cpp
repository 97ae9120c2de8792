/*
 * Turns a marked-up string into runs of text that each carry one colour and one size. The string
 * is first cut into plain stretches and tags that parse, then closing tags are paired with opening
 * ones, and last a walk over the tokens keeps a stack of colours and a stack of sizes whose tops
 * style the next piece. Pairing has to come before the walk, since an opening tag counts only once
 * its closing tag is found. Tokens are views into the caller's string, while the finished runs own
 * copies.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <cmath>

namespace engine::ui {
namespace {

enum class TagKind { Color, Size };

struct Token {
    std::string_view text;
    // A tag's meaning; a token that is not a matched tag is shown as typed.
    bool isTag = false;
    bool opens = false;
    TagKind kind = TagKind::Color;
    std::optional<Color> color;
    float size = 0;
    bool matched = false;
};

// Strips only a matching pair: `"red"` gives `red`, while `"red'` and a lone quote come back
// unchanged.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Reads `<color=...>`, `</color>`, `<size=N>` or `</size>`; false for anything else.
bool ReadTag(std::string_view tag, Token& token) {
    const std::string_view body = tag.substr(1, tag.size() - 2);
    if (body == "/color" || body == "/size") {
        token.opens = false;
        token.kind = body == "/color" ? TagKind::Color : TagKind::Size;
        return true;
    }
    if (body.starts_with("color=")) {
        token.color = ParseHtmlColor(Unquoted(body.substr(6)));
        token.opens = true;
        token.kind = TagKind::Color;
        return token.color.has_value();
    }
    if (body.starts_with("size=")) {
        const std::string_view number = Unquoted(body.substr(5));
        float size = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
        // The number must use up the whole value, so `12px` fails although its 12 reads well;
        // infinity and NaN, which from_chars accepts, fail too.
        if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(size) ||
            size <= 0) {
            return false;
        }
        token.size = size;
        token.opens = true;
        token.kind = TagKind::Size;
        return true;
    }
    return false;
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t plainStart = 0;
    std::size_t cursor = 0;
    const auto flushPlain = [&](std::size_t end) {
        if (end > plainStart) {
            Token plain;
            plain.text = text.substr(plainStart, end - plainStart);
            tokens.push_back(plain);
        }
    };
    while (cursor < text.size()) {
        if (text[cursor] != '<') {
            ++cursor;
            continue;
        }
        const std::size_t close = text.find_first_of("<>", cursor + 1);
        // A second `<` before any `>` makes the first one plain, and the scan resumes at the
        // second, so `a<b<size=20>` still yields its size tag.
        if (close == std::string_view::npos || text[close] == '<') {
            cursor = close == std::string_view::npos ? text.size() : close;
            continue;
        }
        Token tag;
        tag.text = text.substr(cursor, close - cursor + 1);
        // When this fails, plainStart stays put and the bracketed text becomes part of the plain
        // stretch around it.
        if (ReadTag(tag.text, tag)) {
            flushPlain(cursor);
            tag.isTag = true;
            tokens.push_back(tag);
            plainStart = close + 1;
        }
        cursor = close + 1;
    }
    flushPlain(text.size());
    return tokens;
}

// Pairs each closing tag with the innermost open tag when it is of its kind.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting to be closed. In `<color=red><size=20></color></size>`
    // the `</color>` meets an open size and stays unmatched, `</size>` then closes the size, and
    // the colour tag is left over, so both colour tags show as typed.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.isTag) {
            continue;
        }
        if (token.opens) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == token.kind) {
            tokens[open.back()].matched = true;
            token.matched = true;
            open.pop_back();
        }
    }
}

} // namespace

std::vector<StyledRun> ParseRichText(std::string_view text, float baseSize, bool markup) {
    if (!markup) {
        return {StyledRun{std::string(text), std::nullopt, baseSize}};
    }
    std::vector<Token> tokens = Tokenise(text);
    MatchTags(tokens);

    std::vector<StyledRun> runs;
    // The bottom entry of each stack is the base style. Matched tags come in nested pairs, so it
    // is never popped and back() stays valid.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> sizes{baseSize};
    const auto append = [&](std::string_view piece) {
        if (piece.empty()) {
            return;
        }
        // Equal neighbours merge: `a</color>b` makes three tokens but one run.
        if (!runs.empty() && runs.back().color == colors.back() && runs.back().size == sizes.back()) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), colors.back(), sizes.back()});
        }
    };
    for (const Token& token : tokens) {
        if (!token.isTag || !token.matched) {
            append(token.text);
        } else if (token.kind == TagKind::Color) {
            token.opens ? colors.push_back(token.color) : colors.pop_back();
        } else {
            token.opens ? sizes.push_back(token.size) : sizes.pop_back();
        }
    }
    return runs;
}

} // namespace engine::ui
