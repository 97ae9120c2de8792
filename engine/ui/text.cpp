/*
 * Turns the string into placed runs and emits one text command for each run that is not empty. The
 * runs are kept together with the inputs they were laid out from and reused while these match. The
 * box's position is not one of those inputs, so a text that only moves keeps its runs and has the
 * new corner added here.
 */
#include "engine/ui/text.h"

#include "engine/ui/text_measurer.h"

#include <cmath>
#include <utility>

namespace engine::ui {

void Text::SetText(std::string text) {
    text_ = std::move(text);
}

void Text::AppendDrawCommands(const drawing::DrawContext& context) {
    const Rect box = context.placement.ScreenRectOf(context.localRect);
    const TextMeasurer& measurer = CurrentTextMeasurer();
    const TextLayoutRequest request{box.width, box.height,         std::abs(context.placement.scale.y),
                                    alignment, horizontalOverflow, verticalOverflow};
    // Compared field by field, so an unchanged frame copies nothing.
    const bool current = hasLayout_ && laidOut_.text == text_ && laidOut_.fontSize == fontSize &&
                         laidOut_.richText == supportRichText && laidOut_.request == request &&
                         laidOut_.measurer == &measurer;
    if (!current) {
        runs_ = LayOutText(ParseRichText(text_, static_cast<float>(fontSize), supportRichText), request,
                           measurer);
        // The measurer is remembered by address, so installing a different one brings a new
        // layout.
        laidOut_ = {text_, fontSize, supportRichText, request, &measurer};
        hasLayout_ = true;
    }
    for (const PlacedRun& run : runs_) {
        if (run.utf8.empty()) {
            continue;
        }
        ui::DrawCommand command;
        command.kind = ui::DrawCommand::Kind::Text;
        Color tint = color;
        if (run.color) {
            tint = *run.color;
            // The text's alpha still applies to a run with its own colour, so fading the text
            // fades tagged words as well: 0.5 on both gives 0.25.
            tint.a *= color.a;
        }
        command.text = {run.utf8, {box.x + run.offset.x, box.y + run.offset.y}, run.pixelSize, tint};
        context.list.commands.push_back(std::move(command));
    }
}

} // namespace engine::ui
