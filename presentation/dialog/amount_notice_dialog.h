#pragma once

#include "engine/ref.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "state/text/localization.h"

#include <string_view>
#include <vector>

namespace engine::ui {
class Text;
}

// What the gold and prayer notices share: the text of their kind from their list and the amount
// received as "+" and the short amount. The template's sample amount never shows.
class AmountNoticeDialog : public Dialog {
public:
    engine::Ref<engine::ui::Text> infoText;
    // One text per kind, keyed by the kind's member name.
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();

protected:
    virtual engine::ui::Text* AmountText() const = 0;
    void RenderAmount(std::string_view kindName, int amount);
    void Start() override;
};

// The authored fields the gold and prayer notices share.
template <class T>
engine::templates::FieldTable<T>& AmountNoticeFields(engine::templates::FieldTable<T>& table) {
    return DialogFields(table)
        .template Reference<engine::ui::Text>("infoText", &T::infoText)
        .Field("localize", &T::localize);
}
