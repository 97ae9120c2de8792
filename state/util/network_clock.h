#pragma once

#include "engine/date_time.h"
#include "engine/run_statics.h"
#include "platform/ntp.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The trusted clock: a time server's answer, advanced by the device's time since boot. The models
// read it here; DataCenter, which starts and stops it with the app, offers it as its own.
// Main thread only, except where a member says otherwise.
class NetworkClock {
public:
    // The server's time advanced by the device's time since boot (suspends included) since the
    // request, as a UTC instant; nothing while no server answer is held (and then the time is asked
    // for when the device is online and the time client would take a request: the device is asked
    // at most once a second, as its check is a system call). Development builds without network
    // time answer the device's UTC time. Local time is for display and calendar days only:
    // engine::ToLocal.
    static std::optional<engine::DateTime> GetNetworkTime();
    static bool IsGotNetwordTime();
    // Asks the time servers; a request accepted by the client empties the clock until it answers.
    static void LoadNetworkDate();
    // The time client's receiver, on its worker thread: keeps an answer, or retries 5 s later on
    // the main thread while no time is held.
    static void GetNetworkDate(std::optional<engine::DateTime> networkTime);

    // The answer of a time request set up at requestedAtUtc (device UTC). Safe from any thread:
    // the time and its stamp are stored together.
    static void SetNetworkTime(std::optional<engine::DateTime> serverTime, engine::DateTime requestedAtUtc);
    static void ClearNetworkTime();
    // The app leaves: the time is dropped and a pending request stopped.
    static void StopNetworkTime();
    // No time and no time client: the next ask makes a new one.
    static void DropTimeClient();

    // The main-thread timers the time client's delayed start and the retry run on; the driver
    // installs its world's. Without a scheduler nothing is asked.
    static void SetScheduler(NTP::Scheduler scheduler);
    // Whether the device is online; the platform's answer unless another check is installed.
    // An empty check restores the platform's.
    static void SetConnectionCheck(std::function<bool()> check);
    // The time servers of the settings file ("timeServers"), each "host" or "host:port".
    static std::vector<std::string> TimeServers();
    // Why the settings file's time servers cannot be used, or nothing: a program checks before it
    // starts, so a typo never sends the clock's traffic to servers the player did not choose.
    static std::optional<std::string> CheckTimeServers();
    // The time client of the run, made at the first ask; null before.
    static NTP* TimeClient() { return ntp_.get(); }

    // Seconds between two asks whether the device is online.
    static constexpr double ConnectionCheckSeconds = 1.0;

private:
    static void Schedule(double seconds, std::function<void()> action);
    // Whether a time request is due and the device, asked at most once a second, is online.
    static bool TimeRequestDue();

    static std::unique_ptr<NTP> ntp_;
    static NTP::Scheduler scheduler_;
    static std::function<bool()> connectionCheck_;
    // Monotonic seconds of the last ask whether the device is online; none yet.
    static std::optional<double> connectionCheckedAt_;
    static const engine::RunStaticReset reset_;

    // The answer and the stamps of its request, under one lock: the worker writes the answer.
    static std::mutex networkMutex_;
    static std::optional<engine::DateTime> networkTime_;
    static engine::DateTime networkDateGetedTime_;
    static double networkDateGetedBoot_;
};
