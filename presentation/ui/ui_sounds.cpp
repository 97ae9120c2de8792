/*
 * Both calls go through one instance built on first use and test its callback before invoking it.
 */
#include "presentation/ui/ui_sounds.h"

UiSounds& UiSounds::Instance() {
    static UiSounds sounds;
    return sounds;
}

void UiSounds::PlaySelect() {
    if (const auto& play = Instance().playSelect) {
        play();
    }
}

void UiSounds::NotUseTapEffect() {
    if (const auto& silence = Instance().notUseTapEffect) {
        silence();
    }
}
