#pragma once

#include "state/models/help_bit.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// What the battle scene asks of the parts that show talks and spotlights, play rewarded videos and
// change scenes. Those parts install their handlers at start-up; until then each request takes
// its plain course: no talk opens, no video is offered, the fader changes the scene.
struct BattleSceneHooks {
    // Opens the help's talk unless it was seen, and calls closed when the talk closes; false when
    // no talk opened (closed is then never called).
    std::function<bool(HelpBit bit, std::function<void()> closed)> showHelp;
    // Spotlights the target; a tap on it runs tapped.
    std::function<void(engine::GameObject& target, std::function<void()> tapped)> spotlight;
    // The result dialogs in place of the battle's own; each runs next once the player has taken
    // the result.
    std::function<void(std::function<void()> next, int rankBattleLevel)> showStageClear;
    std::function<void(std::function<void()> next)> showStageFailed;
    // A scene change through the fader.
    std::function<void(const std::string& scene, float fadeSeconds)> loadScene;
    // A rewarded video may be asked for now, and the asking.
    std::function<bool()> videoCanRequest;
    std::function<void()> videoRequest;
    // A rewarded video is loaded, and its playing: done tells whether it paid its reward.
    std::function<bool()> videoIsLoaded;
    std::function<void(std::function<void(bool rewarded)> done)> videoPlay;

    static BattleSceneHooks& Instance();
};
