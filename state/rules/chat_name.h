#pragma once

#include "engine/date_time.h"
#include "state/config/game_settings.h"

#include <string>
#include <string_view>

class GameData;

// The player's chat name, which is the castle's name: peers read it in the chat and on the ranking
// board, so every place that sets it keeps these rules. A typed name is trimmed of blanks at both
// ends and must then be 2 to 20 UTF-16 units of printable text; a name may be changed again once
// 12 hours have passed since it was last set (outside production builds at any time).
class ChatName {
public:
    static constexpr std::size_t MinLength = 2;
    static constexpr std::size_t MaxLength = GameSettings::InputMaxLength;
    static constexpr double ChangeLockSeconds = 720 * 60.0;

    enum class Check {
        Accepted,
        // Under 2 units once trimmed: the callers take it as "no name given".
        TooShort,
        TooLong,
        // A control, line-break or direction-changing character, or bytes that are no UTF-8 text.
        Unprintable,
    };
    struct Typed {
        Check check = Check::TooShort;
        // The trimmed name, when accepted.
        std::string name;
    };

    static Typed Clean(std::string_view typed);
    // Whether the name set at `setAt` may be changed at the device's UTC time `now` (both instants).
    static bool CanChange(engine::DateTime setAt, engine::DateTime now);
    // The name becomes the castle's, stamped with the trusted time when it is known, else the
    // device's UTC time; the saved game is marked to be written.
    static void Set(GameData& game, std::string name);
};
