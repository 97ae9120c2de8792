/*
 * Turns typed text into an acceptable chat name, decides whether the waiting time is over, and
 * stores the name. Set checks neither of these itself, so a caller must pass it a name that Clean
 * accepted and ask CanChange first where the lock applies.
 */
#include "state/rules/chat_name.h"

#include "engine/clock.h"
#include "engine/ui/utf8.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/util/network_clock.h"

#include <algorithm>
#include <vector>

namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Controls, line and paragraph separators, and the marks that turn the direction of what follows,
// which would let a name disguise itself or the text after it on a peer's screen.
bool IsUnprintable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Encode(std::vector<char32_t>::const_iterator begin, std::vector<char32_t>::const_iterator end) {
    std::string text;
    std::for_each(begin, end, [&text](char32_t c) { engine::ui::AppendUtf8(text, c); });
    return text;
}

} // namespace

ChatName::Typed ChatName::Clean(std::string_view typed) {
    const std::vector<char32_t> points = engine::ui::DecodeUtf8(typed);
    // Bytes that are not valid UTF-8 cannot come back unchanged from decoding and encoding, so a
    // difference exposes them.
    if (Encode(points.begin(), points.end()) != typed) {
        return {Check::Unprintable, {}};
    }
    const auto first = std::find_if_not(points.begin(), points.end(), IsBlank);
    // The backward search stops at first, so a text of blanks alone gives an empty name and ends
    // as TooShort.
    const auto last = std::find_if_not(points.rbegin(), std::make_reverse_iterator(first), IsBlank).base();
    std::string name = Encode(first, last);
    // Only the trimmed part is tested: a tab at either end is dropped, one inside the name is
    // refused.
    if (std::any_of(first, last, IsUnprintable)) {
        return {Check::Unprintable, {}};
    }
    const std::size_t length = engine::ui::Utf16Length(name);
    if (length < MinLength) {
        return {Check::TooShort, {}};
    }
    if (length > MaxLength) {
        return {Check::TooLong, {}};
    }
    return {Check::Accepted, std::move(name)};
}

bool ChatName::CanChange(engine::DateTime setAt, engine::DateTime now) {
    // The comparison is strict: at exactly 43200 seconds the name is still locked.
    return !Settings::ProductionMode || engine::SecondsBetween(setAt, now) > ChangeLockSeconds;
}

void ChatName::Set(GameData& game, std::string name) {
    game.castle.name = std::move(name);
    game.inputChatNameTime = engine::ToUtc(NetworkClock::GetNetworkTime().value_or(engine::UtcNow()));
    game.Save();
}
