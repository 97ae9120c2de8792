/*
 * Plays a help's talk once per save: Show checks the saved bits, records the new one, then queues
 * the talk behind an open one or opens it. With isForce both checks are skipped, but the bit is
 * still recorded.
 */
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
            // The callback is not run on this path, unlike the one below where there is no game
            // data.
            return false;
        }
        if (condtion != HelpBit::None && !HelpFlgExtentions::IsShow(data->helpBit, condtion)) {
            return false;
        }
    }
    if (data == nullptr) {
        // Nothing to record it in: a caller waiting on it goes on.
        if (callback) {
            callback();
        }
        return false;
    }
    data->helpBit = HelpFlgExtentions::Add(data->helpBit, helpBit);
    data->Save();
    const std::string talk = HelpFlgExtentions::TalkReference(helpBit);
    if (TalkDialog* showing = TalkDialog::Showing(world)) {
        showing->Queue(talk, std::move(callback));
    } else {
        TalkDialog::Show(world, talk, std::move(callback));
    }
    return true;
}
