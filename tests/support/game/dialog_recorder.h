/*
 * Looks over the main canvas's children late in each frame and turns each dialog it finds into one
 * line of text. A dialog passes through two lists: the first sighting puts it in seen_, the next
 * one in recorded_, and only then is its text read. Tests compare the resulting lines in shown.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/gold_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/dialog/select_message_dialog.h"
#include "tests/support/game/open_dialogs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support {

// Writes down the common dialogs that open on the main canvas, in the order they open, once their
// caller has filled them in (a dialog is filled the frame after it exists): "alert:<message>",
// "confirm:<message>" with " for <prayers>" when it costs prayers, "gold:<amount>",
// "prayers:<amount>" and "choice:<title>".
class DialogRecorder final : public engine::Behaviour {
public:
    // May be cleared between steps of a test: dialogs already written down stay in recorded_ and
    // are not added again.
    std::vector<std::string> shown;

protected:
    void LateUpdate() override {
        engine::GameObject* canvas = UI::MainCanvasObject(GetWorld());
        if (canvas == nullptr) {
            return;
        }
        for (engine::GameObject* child : canvas->Children()) {
            Dialog* dialog = child->GetComponent<Dialog>();
            // A dialog already being destroyed is skipped, so one that closes before its second
            // sighting leaves no line.
            if (dialog == nullptr || child->Destroying()) {
                continue;
            }
            const engine::Ref<Dialog> ref(dialog);
            if (Contains(recorded_, ref)) {
                continue;
            }
            if (!Contains(seen_, ref)) {
                seen_.push_back(ref);
                continue;
            }
            // Marked before it is described, so a dialog of an unlisted kind, whose description is
            // empty, is not examined again each frame.
            recorded_.push_back(ref);
            if (std::string description = Describe(*dialog); !description.empty()) {
                shown.push_back(std::move(description));
            }
        }
    }

private:
    // Compares the dialogs themselves, not their text, so two dialogs with the same message give
    // two lines.
    static bool Contains(const std::vector<engine::Ref<Dialog>>& refs, const engine::Ref<Dialog>& ref) {
        return std::find(refs.begin(), refs.end(), ref) != refs.end();
    }
    // A missing text reads as empty, so an alert without one is still recorded, as "alert:".
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text) {
        return text ? text->GetText() : std::string();
    }
    static std::string Describe(Dialog& dialog) {
        if (auto* alert = dynamic_cast<AlertDialog*>(&dialog)) {
            return "alert:" + TextOf(alert->messageText);
        }
        if (auto* confirm = dynamic_cast<ConfirmDialog*>(&dialog)) {
            // With usePrayer at 5 and the message "Retry?" the line is "confirm:Retry? for 5"; at
            // 0 it is "confirm:Retry?".
            const std::string price =
                confirm->usePrayer > 0 ? " for " + std::to_string(confirm->usePrayer) : "";
            return "confirm:" + TextOf(confirm->messageText) + price;
        }
        if (auto* gold = dynamic_cast<GoldDialog*>(&dialog)) {
            return "gold:" + TextOf(gold->goldText);
        }
        if (auto* prayers = dynamic_cast<PrayerDialog*>(&dialog)) {
            return "prayers:" + TextOf(prayers->prayerText);
        }
        if (auto* choice = dynamic_cast<SelectMessageDialog*>(&dialog)) {
            return "choice:" + TextOf(choice->titleText);
        }
        return {};
    }

    std::vector<engine::Ref<Dialog>> seen_;
    std::vector<engine::Ref<Dialog>> recorded_;
};

} // namespace support
