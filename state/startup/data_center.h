#pragma once

#include "engine/run_statics.h"
#include "state/util/network_clock.h"

#include <memory>

class GameData;

// The one saved game of the run, its load and the trusted clock (its base, which the models read
// below the start-up). Main thread only, except where a member says otherwise.
class DataCenter : public NetworkClock {
public:
    // Null until the start-up load has made or read the saved game, and again after ReStart.
    static std::shared_ptr<GameData> data;
    // True once every model of the saved game has loaded.
    static bool loaded;
    // The load has been started; only Reset clears it.
    static bool startLoading;

    // Starts the load once: the time request, the root file (or a new game), then the child
    // folders over the following frames.
    static void Load();
    // The app goes to the background: saves, schedules the notifications, keeps a pending banner
    // tap, drops the trusted time and stops its request.
    static void ResignActive();
    // The app is back: cancels the notifications and asks for the time again.
    static void BecomeActive();
    // Drops the saved game (after a restore) and fades to the title; no new load starts.
    static void ReStart();
    // Back to the state before the first load: no saved game, no trusted time, no time client,
    // no pending UI sound state.
    // Each game session starts from here.
    static void Reset();

    // True while the saved game is not loaded or its castle has not yet reached stage 4.
    static bool IsTutorial();

private:
    static const engine::RunStaticReset reset_;
};
