#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"

class BattleScene;

// The battle scene's result dialogs: beside the scene on its template, it opens the victory or the
// defeat dialog when the scene's result is due, and the dialog's end takes the scene back.
class BattleResults final : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Ref<BattleScene> scene_;
};
