/*
 * Fills one stat cell, using the kind's name both as the title's text key and as the icon's sprite
 * name.
 */
#include "presentation/monster/param_view.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/sprites/atlas_cache.h"
#include "state/text/localize_master.h"

void ParamView::Render(const ParamData* paramData) {
    if (paramData == nullptr) {
        if (auto* shown = container.Get()) {
            shown->SetActive(false);
        }
        return;
    }
    kind = paramData->kind;
    if (auto* shown = container.Get()) {
        // A cell hidden by an earlier null is shown again.
        shown->SetActive(true);
    }
    if (auto* title = titleText.Get()) {
        title->SetText(LocalizeMaster::Equip().Get(ToString(kind)));
    }
    if (auto* value = valueText.Get()) {
        value->SetText(ValueText(*paramData));
        value->color = paramData->GetColor();
    }
    if (auto* icon = iconImage.Get()) {
        icon->sprite = presentation::AtlasSprite(iconSpriteAtlas, ToString(kind));
    }
}

std::string ParamView::ValueText(const ParamData& paramData) {
    // A value of "120" with growPoint 8 gives 120 followed by a small grey (+8); zero or negative
    // growth adds nothing.
    if (paramData.growPoint > 0) {
        return paramData.value + " <size=22><color=grey>(+" + std::to_string(paramData.growPoint) +
               ")</color></size>";
    }
    return paramData.value;
}
