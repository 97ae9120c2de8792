#pragma once

#include <functional>

// The rewarded video the battle offers after a win. The ad service installs its handlers at
// start-up; until then no video is offered.
struct BattleSceneHooks {
    // A rewarded video may be asked for now, and the asking.
    std::function<bool()> videoCanRequest;
    std::function<void()> videoRequest;
    // A rewarded video is loaded, and its playing: done tells whether it paid its reward.
    std::function<bool()> videoIsLoaded;
    std::function<void(std::function<void(bool rewarded)> done)> videoPlay;

    static BattleSceneHooks& Instance();
};
