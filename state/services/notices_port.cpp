/*
 * Starts tasks on the installed notices and forgets them, so callers never wait for an answer.
 */
#include "state/services/notices_port.h"

#include "state/services/services.h"

#include <utility>

namespace services {
namespace {

// Parameters are taken by value so they live in the coroutine while the question is open.
engine::Task<> AgreeThen(std::string text, std::function<void()> onOk) {
    const bool agreed = co_await Services::Notices().Confirm(std::move(text));
    if (agreed && onOk) {
        onOk();
    }
}

} // namespace

void ShowAlert(std::string text) {
    Services::Notices().Alert(std::move(text)).Forget();
}

void ShowConfirm(std::string text, std::function<void()> onOk) {
    AgreeThen(std::move(text), std::move(onOk)).Forget();
}

void ShowHelp(HelpBit bit) {
    Services::Notices().Help(bit).Forget();
}

} // namespace services
