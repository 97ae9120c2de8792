#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/ui/button.h"
#include "presentation/talk/talks_master.h"
#include "state/text/localization.h"

#include <memory>
#include <string>
#include <vector>

// The help replay: the talks of the helps already seen, the latest in help order first, each to
// play again from a list. A talk whose title is under 2 units in the current language, or whose
// script does not load, is left out. The row holds the talks from their load until it goes.
class HelpSettingsCellView final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> button;
    // Holds "SelectTitle", the list's title.
    std::vector<Localization::OneLine> localize = Localization::OneLine::Create();
    std::vector<std::shared_ptr<TalksMaster>> talks;
    std::vector<std::string> talkTitles;

    // Loads the seen helps' talks with the button off; not awaited, it ends with its loads.
    engine::Task<> LoadMaster();
    void TapButton();

protected:
    void Start() override;
    void OnDestroy() override;
};
