/*
 * Gates developer logs by the settings, draws random numbers and turns amounts and durations into
 * short texts. The random helpers here all end in Rand(min, max), the one function in these
 * sources that touches the generator, so its rule for empty ranges holds for them too. The alert
 * hook is the only state kept here.
 */
#include "state/util/util.h"

#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/run_statics.h"
#include "state/config/settings.h"

#include <utility>

namespace {

// A function-local static is built on first use, so the hook exists whenever another file's static
// initialisation or the reset below reaches for it.
std::function<void(const std::string&)>& ErrorAlertHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { ErrorAlertHook() = nullptr; }};

// At least two digits: 5 → "05", 123 → "123".
std::string TwoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// The upper bound is exclusive, so this gives 1 to 6.
int Die() {
    return Util::Rand(1, 7);
}

} // namespace

void Util::ErrorLog(std::string_view message) {
    if (Settings::ProductionMode) {
        return;
    }
    engine::LogError(message);
    // Without an installed hook the message is only logged.
    if (const auto& alert = ErrorAlertHook()) {
        alert(std::string(message));
    }
}

void Util::DebugLog(std::string_view message) {
    if (Settings::ProductionMode) {
        return;
    }
    engine::LogDebug(message);
}

void Util::DestroyLog(std::string_view message) {
    if (Settings::ProductionMode || !Settings::ShowDestroyLog) {
        return;
    }
    engine::LogDestroy(message);
}

void Util::SetErrorAlertHook(std::function<void(const std::string&)> hook) {
    ErrorAlertHook() = std::move(hook);
}

void Util::MainThread(std::function<void()> action) {
    engine::MainThreadDispatcher::Instance().Post(std::move(action));
}

int Util::Rand(int value) {
    return Rand(0, value);
}

int Util::Rand(int min, int max) {
    // Returning before the generator is reached means an empty range does not advance its
    // sequence.
    if (min >= max) {
        return min;
    }
    return engine::GetRandom().Range(min, max);
}

bool Util::RandSuccess(int value) {
    // The draw is 0 to 99: 30 succeeds on 0 to 29, 0 or less never, 100 or more always.
    return Rand(0, 100) < value;
}

bool Util::RandSuccess(int value, int denominatorValue) {
    return Rand(0, denominatorValue) < value;
}

bool Util::RandBool() {
    return Rand(0, 100) < 50;
}

int Util::Dice2D() {
    const int first = Die();
    return first + Die();
}

int Util::Dice2DWithCrit(int critValue) {
    // Two dice make at least 2, so a limit of 2 would be reached by every pair. With 10, the pairs
    // 11, 10 and 4 give 25: the pair that ends the loop counts too.
    if (critValue < 3) {
        ErrorLog("Dice2DWithCrit: critValue must be 3 or more (" + std::to_string(critValue) + ")");
        return Dice2D();
    }
    int total = 0;
    int pair = 0;
    do {
        pair = Dice2D();
        total += pair;
    } while (pair >= critValue);
    return total;
}

int Util::CreateRandonValue(int baseValue) {
    if (baseValue <= 0) {
        return 0;
    }
    // The sixteenth stands for bases of 100 and more; smaller ones get a wider share below.
    int spread = baseValue / 16;
    if (baseValue < 9) {
        spread = 3;
    } else if (baseValue <= 30) {
        spread = baseValue / 3;
    } else if (baseValue <= 99) {
        spread = baseValue / 10;
    }
    // The spread itself is never drawn: base 100 has spread 6, so scatter is 0 to 5 and the result
    // 95 to 105.
    const int scatter = Rand(0, spread);
    return Rand(0, 100) < 50 ? baseValue + scatter : baseValue - scatter;
}

// Digits are cut, not rounded: 99'999 gives "99.9K" and 12'345'678 gives "12.3M". From 100'000 the
// decimal is dropped, so 1'000'000 reads "1000K". Negative amounts are printed plainly.
std::string Util::ConvertShowGold(int value) {
    if (value <= 9'999) {
        return std::to_string(value);
    }
    if (value <= 99'999) {
        return std::to_string(value / 1'000) + "." + std::to_string(value / 100 % 10) + "K";
    }
    if (value <= 9'999'999) {
        return std::to_string(value / 1'000) + "K";
    }
    if (value <= 99'999'999) {
        return std::to_string(value / 1'000'000) + "." + std::to_string(value / 100'000 % 10) + "M";
    }
    return std::to_string(value / 1'000'000) + "M";
}

std::string Util::ConvertToAdventureTimeToString(int adventureTime, bool isMinutes) {
    if (adventureTime <= 0) {
        return "00:00";
    }
    if (isMinutes) {
        constexpr int MinutesPerDay = 1'440;
        const std::string days =
            adventureTime >= MinutesPerDay ? std::to_string(adventureTime / MinutesPerDay) + "D " : "";
        // 1'505 minutes are one day and 65 minutes: "1D 01:05".
        const int minutes = adventureTime % MinutesPerDay;
        return days + TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
    }
    constexpr int SecondsPerDay = 86'400;
    // Below a day the hours appear only when there are any, without padding: 59 gives "00:59",
    // 3'661 gives "1:01:01". From a day on, the seconds are dropped.
    if (adventureTime < SecondsPerDay) {
        const std::string hours = adventureTime >= 3'600 ? std::to_string(adventureTime / 3'600) + ":" : "";
        return hours + TwoDigits(adventureTime % 3'600 / 60) + ":" + TwoDigits(adventureTime % 60);
    }
    const std::string days = std::to_string(adventureTime / SecondsPerDay) + "D ";
    const int seconds = adventureTime % SecondsPerDay;
    return days + TwoDigits(seconds / 3'600) + ":" + TwoDigits(seconds % 3'600 / 60);
}
