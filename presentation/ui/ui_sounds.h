#pragma once

#include <functional>

// What the UI toolkit asks of the sound effects: the "Select" sound of a bound button (which also
// silences other UI sounds for a few frames) and the silence after a press that was no tap. The
// sound layer installs them at start-up; until then each does nothing.
struct UiSounds {
    std::function<void()> playSelect;
    std::function<void()> notUseTapEffect;

    static UiSounds& Instance();
    static void PlaySelect();
    static void NotUseTapEffect();
};
