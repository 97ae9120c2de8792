/*
 * Fills in the kind's text and the received amount of a notice; RenderAmount must run after Start,
 * which would otherwise blank the amount again.
 */
#include "presentation/dialog/amount_notice_dialog.h"

#include "engine/ui/text.h"
#include "state/util/util.h"

#include <string>

void AmountNoticeDialog::Start() {
    if (engine::ui::Text* amount = AmountText()) {
        amount->SetText("");
    }
}

void AmountNoticeDialog::RenderAmount(std::string_view kindName, int amount) {
    if (engine::ui::Text* info = infoText.Get()) {
        info->SetText(Localization::MultiLine::Get(kindName, localize));
    }
    if (engine::ui::Text* text = AmountText()) {
        text->SetText("+" + Util::ConvertShowGold(amount));
    }
}
