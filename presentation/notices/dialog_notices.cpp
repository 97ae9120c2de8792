#include "presentation/notices/dialog_notices.h"

#include "engine/task_completion.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/help/help.h"

#include <memory>

namespace presentation {
namespace {

template <class T> using Completion = std::shared_ptr<engine::TaskCompletion<T>>;

// Waits for what a dialog answers through its callbacks. Once the caller has handed the
// completion to the dialog and let go of its own, the dialog holds the only producer, so a dialog
// that goes without answering (its template missing, its scene left) cancels the waiter.
template <class T> engine::Task<T> AnswerOf(Completion<T> completion) {
    auto wait = completion->Wait();
    completion.reset();
    co_return co_await wait;
}

} // namespace

engine::Task<> DialogNotices::Alert(std::string text) {
    auto closed = std::make_shared<engine::TaskCompletion<>>();
    engine::Task<> answer = AnswerOf(closed);
    AlertDialog::Show(world_, text, [closed] { closed->SetResult(); });
    return answer;
}

engine::Task<bool> DialogNotices::Confirm(std::string text) {
    auto agreed = std::make_shared<engine::TaskCompletion<bool>>();
    engine::Task<bool> answer = AnswerOf(agreed);
    ConfirmDialog::Show(
        world_, text, [agreed] { agreed->SetResult(true); }, 0, std::nullopt,
        [agreed] { agreed->SetResult(false); });
    return answer;
}

engine::Task<> DialogNotices::Help(HelpBit bit) {
    auto closed = std::make_shared<engine::TaskCompletion<>>();
    engine::Task<> answer = AnswerOf(closed);
    // A help seen before calls nothing back; without a saved game it calls back at once.
    if (!::Help::Show(world_, bit, [closed] { closed->SetResult(); }) && !closed->IsSet()) {
        closed->SetResult();
    }
    return answer;
}

void DialogNotices::PrayerReward(PrayerSource source, int prayers) {
    PrayerDialog::Show(
        world_, source == PrayerSource::AD ? PrayerDialog::Kind::AD : PrayerDialog::Kind::Review, prayers);
}

} // namespace presentation
