#pragma once

#include "engine/date_time.h"

#include <memory>
#include <mutex>
#include <optional>

class GameData;

// The one saved game of the run and the trusted clock.
class DataCenter {
public:
    // Null until the start-up load has made or read the saved game.
    static std::shared_ptr<GameData> data;
    // True once every model of the saved game has loaded.
    static bool loaded;

    // The server's time advanced by the device clock since the request, in local time; nothing
    // while no server answer is held.
    static std::optional<engine::DateTime> GetNetworkTime();
    static bool IsGotNetwordTime();

    // The answer of a time request set up at requestedAtUtc (device UTC). Safe from any thread:
    // the time and its stamp are stored together.
    static void SetNetworkTime(std::optional<engine::DateTime> serverTime, engine::DateTime requestedAtUtc);
    static void ClearNetworkTime();

private:
    static std::mutex networkMutex_;
    static std::optional<engine::DateTime> networkTime_;
    static engine::DateTime networkDateGetedTime_;
};
