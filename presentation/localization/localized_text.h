#pragma once

#include "engine/behaviour.h"

#include <vector>

// A component that writes its object's text in the current language. Every awake one is known, so
// a language change can write them all again at once.
class LocalizedText : public engine::Behaviour {
public:
    // Writes the text again in the current language.
    virtual void ResetLang() = 0;

    // Every awake localised text, in the order they woke.
    static const std::vector<LocalizedText*>& Live();

protected:
    void Awake() override;
    void OnDestroy() override;
};
