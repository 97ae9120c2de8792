/*
 * Breaks styled runs into lines and places them in a box. The runs are cut into pieces without a
 * break opportunity, the pieces are measured and gathered into lines, and the lines are cut to the
 * box's height, aligned and merged back into one placed run per style and line. Pieces name their
 * style by index, so each step needs the same vector of runs. Widths and heights are in screen
 * pixels, as sizes are scaled before measuring.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/utf8.h"

#include <algorithm>
#include <string_view>

namespace engine::ui {
namespace {

std::uint64_t layoutCount = 0;

// Characters after which a line may break without a space: CJK ideographs, kana, full-width forms.
bool BreaksAround(char32_t codePoint) {
    return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
           (codePoint >= 0xFF00 && codePoint <= 0xFFEF) || (codePoint >= 0x20000 && codePoint <= 0x3FFFD);
}

// Marks no line may start with: closing brackets and punctuation, the prolonged sound mark, small
// kana, iteration marks.
bool ClosesBefore(char32_t codePoint) {
    static constexpr std::u32string_view Marks =
        U")]},.!?:;%\u2019\u201D\u2025\u2026\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u3017\u3019\u301C\u301F\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
        U"\u3095\u3096\u309D\u309E\u30A0\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7"
        U"\u30EE\u30F5\u30F6\u30FB\u30FC\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D"
        U"\uFF5D\uFF5E\uFF61\uFF63\uFF64\uFF65";
    return Marks.find(codePoint) != std::u32string_view::npos;
}

// Marks no line may end with: opening brackets and quotes.
bool OpensAfter(char32_t codePoint) {
    static constexpr std::u32string_view Marks =
        U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B"
        U"\uFF62";
    return Marks.find(codePoint) != std::u32string_view::npos;
}

// A piece of one style with no break opportunity inside: a word, a run of spaces, one wide
// character or a newline. `joined` pieces follow the one before with no break between them.
struct Piece {
    std::string text;
    // Index into the styled runs; a piece never spans two of them.
    std::size_t run = 0;
    bool space = false;
    bool newline = false;
    bool joined = false;
    // Stays 0 until BreakLines measures the text.
    float width = 0;
};

// Goes through the code points and either extends the last piece or starts a new one, depending on
// the class of what came before. Newlines and wide characters reset the class to None, so the next
// ordinary character starts a piece of its own.
std::vector<Piece> SplitPieces(const std::vector<StyledRun>& runs) {
    std::vector<Piece> pieces;
    enum class Class { None, Word, Space };
    Class last = Class::None;
    // The last mark opened what follows, so no break comes after it.
    bool opened = false;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // The first character of a run starts a new piece even inside a word or a stretch of
        // spaces, because a piece has only one style.
        bool runStart = true;
        for (const char32_t codePoint : DecodeUtf8(runs[r].text)) {
            std::string character;
            AppendUtf8(character, codePoint);
            // A closing mark stays with the character before it, unless a space or newline parts them.
            const bool held = opened || (ClosesBefore(codePoint) && !pieces.empty() && last != Class::Space &&
                                         !pieces.back().newline);
            if (codePoint == '\n') {
                pieces.push_back({"", r, false, true});
                last = Class::None;
            } else if (codePoint == ' ' || codePoint == '\t') {
                // A tab is stored as a single space, so it is measured and drawn as one.
                if (last == Class::Space && !runStart) {
                    pieces.back().text += ' ';
                } else {
                    pieces.push_back({" ", r, true});
                }
                last = Class::Space;
            } else if (BreaksAround(codePoint)) {
                // A wide character is a piece by itself, joined only where a mark demands it:
                // `「あ」` gives three pieces, the last two joined, so all three move to a new line
                // together.
                pieces.push_back({character, r, false, false, held});
                last = Class::None;
            } else if (last == Class::Word && !runStart) {
                pieces.back().text += character;
            } else {
                // A word that goes on across a style change keeps together.
                pieces.push_back({character, r, false, false, last == Class::Word || held});
                last = Class::Word;
            }
            // Computed after `last` is updated. A space after an opening mark clears the flag, so
            // a line may break there again.
            opened = last != Class::Space && codePoint != '\n' && OpensAfter(codePoint);
            runStart = false;
        }
    }
    return pieces;
}

// The width includes trailing spaces until these are trimmed, and subtracting each popped piece's
// width keeps it in step with the pieces.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

float PixelSize(const StyledRun& run, const TextLayoutRequest& request) {
    return run.size * request.scale;
}

// Splits a piece too wide for any line into pieces that fit, one code point at least each.
std::vector<Piece> SplitWide(const Piece& piece, float maxWidth, float pixelSize,
                             const TextMeasurer& measurer) {
    std::vector<Piece> parts;
    // The copy keeps the style index and the joined flag. Only the first part stays joined; the
    // flag is cleared for later ones, which begin new lines.
    Piece part = piece;
    part.text.clear();
    for (const char32_t codePoint : DecodeUtf8(piece.text)) {
        std::string character;
        AppendUtf8(character, codePoint);
        // Measures the whole candidate text, since a measurer's widths need not add up character
        // by character.
        const float width = measurer.LineWidth(part.text + character, pixelSize);
        // The check for empty text lets a single character through even when it is wider than the
        // line. With characters 10 wide and a limit of 25, `abcde` becomes `ab`, `cd` and `e`.
        if (!part.text.empty() && width > maxWidth) {
            part.width = measurer.LineWidth(part.text, pixelSize);
            parts.push_back(part);
            part.text.clear();
            part.joined = false;
        }
        part.text += character;
    }
    part.width = measurer.LineWidth(part.text, pixelSize);
    parts.push_back(part);
    return parts;
}

std::vector<Line> BreakLines(std::vector<Piece> pieces, const std::vector<StyledRun>& runs,
                             const TextLayoutRequest& request, const TextMeasurer& measurer) {
    const bool wrap = request.horizontalOverflow == HorizontalWrap::Wrap;
    std::vector<Line> lines(1);
    for (Piece& piece : pieces) {
        // All pieces are measured before any is placed, because the group width below looks ahead.
        piece.width = piece.newline ? 0 : measurer.LineWidth(piece.text, PixelSize(runs[piece.run], request));
    }
    const auto lineEndsWithSpace = [](const Line& line) {
        return !line.pieces.empty() && line.pieces.back().space;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.newline) {
            // The new line is added even when nothing follows, so text ending in a newline has an
            // empty last line.
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        if (piece.space) {
            // Spaces at the start of a line are dropped. Others are added without a width check,
            // since those that end up at the line's end are trimmed.
            if (!line.pieces.empty()) {
                line.pieces.push_back(piece);
                line.width += piece.width;
            }
            continue;
        }
        // A word with the pieces joined to it goes on one line as a whole.
        float groupWidth = piece.width;
        for (std::size_t j = i + 1; j < pieces.size() && pieces[j].joined; ++j) {
            groupWidth += pieces[j].width;
        }
        // Joined pieces skip this test because their width was counted with the piece that leads
        // the group. With a box of 100 and a line at 70, two joined pieces of 20 each make 110, so
        // both go to the next line.
        if (wrap && !piece.joined && !line.pieces.empty() && line.width + groupWidth > request.boxWidth) {
            while (lineEndsWithSpace(lines.back())) {
                lines.back().width -= lines.back().pieces.back().width;
                lines.back().pieces.pop_back();
            }
            lines.emplace_back();
        }
        // Fetched again because emplace_back may have moved the lines, which would leave `line`
        // dangling.
        Line& target = lines.back();
        if (wrap && target.pieces.empty() && piece.width > request.boxWidth) {
            std::vector<Piece> parts =
                SplitWide(piece, request.boxWidth, PixelSize(runs[piece.run], request), measurer);
            for (std::size_t p = 0; p + 1 < parts.size(); ++p) {
                lines.back().pieces.push_back(parts[p]);
                lines.back().width = parts[p].width;
                lines.emplace_back();
            }
            // The last part leaves its line open, so the text that follows can continue beside it.
            lines.back().pieces.push_back(parts.back());
            lines.back().width = parts.back().width;
            continue;
        }
        target.pieces.push_back(piece);
        target.width += piece.width;
    }
    for (Line& line : lines) {
        // Covers lines ended by a newline or by the end of the text; otherwise trailing spaces
        // would shift centred and right-aligned lines.
        while (lineEndsWithSpace(line)) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        // An empty line has no piece to take a size from, so it gets the height of the first run
        // and blank lines keep their room.
        float size = runs.empty() ? 0 : PixelSize(runs.front(), request);
        if (!line.pieces.empty()) {
            size = 0;
            for (const Piece& piece : line.pieces) {
                size = std::max(size, PixelSize(runs[piece.run], request));
            }
        }
        line.height = measurer.LineHeight(size);
    }
    return lines;
}

// The share of the spare width that goes to the left of a line: none, half or all of it.
float HorizontalShare(TextAnchor alignment) {
    switch (alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return 1;
    default:
        return 0;
    }
}

// Likewise for the spare height above the block of lines.
float VerticalShare(TextAnchor alignment) {
    switch (alignment) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return 1;
    default:
        return 0;
    }
}

} // namespace

std::vector<PlacedRun> LayOutText(const std::vector<StyledRun>& runs, const TextLayoutRequest& request,
                                  const TextMeasurer& measurer) {
    ++layoutCount;
    std::vector<Line> lines = BreakLines(SplitPieces(runs), runs, request, measurer);
    if (request.verticalOverflow == VerticalWrap::Truncate) {
        float bottom = 0;
        std::size_t kept = 0;
        // Stops at the first line that does not fit: with lines of 20 in a box of 50, two stay, as
        // a third would reach 60.
        while (kept < lines.size() && (kept == 0 || bottom + lines[kept].height <= request.boxHeight)) {
            bottom += lines[kept].height;
            ++kept;
        }
        lines.resize(kept);
    }
    float totalHeight = 0;
    for (const Line& line : lines) {
        totalHeight += line.height;
    }
    std::vector<PlacedRun> placed;
    // Negative when the lines are taller than the box: 60 in a box of 40, aligned to the middle,
    // starts at -10 and sticks out equally above and below.
    float top = (request.boxHeight - totalHeight) * VerticalShare(request.alignment);
    for (const Line& line : lines) {
        float x = (request.boxWidth - line.width) * HorizontalShare(request.alignment);
        // Matches no run index, so each line starts a new placed run and back() below is never
        // called on an empty vector.
        std::size_t lastRun = static_cast<std::size_t>(-1);
        for (const Piece& piece : line.pieces) {
            if (piece.run == lastRun) {
                placed.back().utf8 += piece.text;
            } else {
                const StyledRun& run = runs[piece.run];
                // Smaller runs share the line's baseline area: they sit at its bottom.
                const float pixelSize = PixelSize(run, request);
                // If the line height is 1.25 of the size, a run of 20 beside one of 40 is lowered
                // by 50 - 25 = 25 pixels.
                const float drop = line.height - measurer.LineHeight(pixelSize);
                placed.push_back({piece.text, {x, top + drop}, pixelSize, run.color});
                lastRun = piece.run;
            }
            x += piece.width;
        }
        top += line.height;
    }
    return placed;
}

std::uint64_t TextLayoutCount() {
    return layoutCount;
}

} // namespace engine::ui
