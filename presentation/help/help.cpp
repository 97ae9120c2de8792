#include "presentation/help/help.h"

#include "presentation/talk/talk_dialog.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <utility>

bool Help::Show(engine::World& world, HelpBit helpBit, std::function<void()> callback, bool isForce,
                HelpBit condtion) {
    GameData* data = DataCenter::data.get();
    if (data != nullptr && !isForce) {
        if (HelpFlgExtentions::IsShow(data->helpBit, helpBit)) {
            return false;
        }
        if (condtion != HelpBit::None && !HelpFlgExtentions::IsShow(data->helpBit, condtion)) {
            return false;
        }
    }
    if (data == nullptr || TalkDialog::IsShow(world)) {
        // Nothing to record it in, or another talk on screen: the help stays unseen.
        if (callback) {
            callback();
        }
        return false;
    }
    data->helpBit = HelpFlgExtentions::Add(data->helpBit, helpBit);
    data->Save();
    TalkDialog::Show(world, HelpFlgExtentions::TalkReference(helpBit), std::move(callback));
    return true;
}
