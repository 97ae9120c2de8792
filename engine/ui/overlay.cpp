/*
 * Collects quads and text as draw commands during a frame and copies them to a draw list on
 * request. BeginFrame has to run before the frame's widgets: it empties the commands and records a
 * new press position, which Button tests against.
 */
#include "engine/ui/overlay.h"

#include "engine/input.h"
#include "engine/ui/text_measurer.h"

#include <algorithm>
#include <utility>

namespace engine::ui {

void Overlay::Fill(Rect area, Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Quad;
    command.quad.destination = area;
    command.quad.color = color;
    commands_.push_back(std::move(command));
}

void Overlay::Box(Rect area, Color color, float thickness) {
    // Limits the edge to half the area: a 10 by 3 box with thickness 2 gets edges of 1.5. The side
    // strips fit between the top and bottom ones, so a translucent colour isn't blended twice at
    // the corners.
    const float edge = std::min({thickness, area.width / 2, area.height / 2});
    Fill({area.x, area.y, area.width, edge}, color);
    Fill({area.x, area.y + area.height - edge, area.width, edge}, color);
    Fill({area.x, area.y + edge, edge, area.height - 2 * edge}, color);
    Fill({area.x + area.width - edge, area.y + edge, edge, area.height - 2 * edge}, color);
}

void Overlay::Label(Vector2 topLeft, std::string utf8, float pixelSize, Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.text = {std::move(utf8), topLeft, pixelSize, color};
    commands_.push_back(std::move(command));
}

bool Overlay::Button(Rect area, std::string label, float pixelSize) {
    const bool over = area.Contains(input_.PointerPosition());
    const bool held = over && input_.PointerHeld() && pressedAt_ && area.Contains(*pressedAt_);
    Fill(area, held ? Color{0.35f, 0.38f, 0.45f, 0.95f} : Color{0.2f, 0.22f, 0.27f, 0.9f});
    Box(area, {0.85f, 0.87f, 0.92f, 1}, 1);
    const TextMeasurer& measurer = CurrentTextMeasurer();
    // Measured before the label is moved into its command below.
    const float width = measurer.LineWidth(label, pixelSize);
    const float height = measurer.LineHeight(pixelSize);
    Label({area.x + (area.width - width) / 2, area.y + (area.height - height) / 2}, std::move(label),
          pixelSize);
    // The press position outlives its frame, so a press that began elsewhere and was dragged here
    // doesn't count.
    return over && input_.PointerUp() && pressedAt_ && area.Contains(*pressedAt_);
}

void Overlay::BeginFrame() {
    commands_.clear();
    if (input_.PointerDown()) {
        pressedAt_ = input_.PointerPosition();
    }
}

void Overlay::AppendTo(DrawList& list) const {
    list.commands.insert(list.commands.end(), commands_.begin(), commands_.end());
}

} // namespace engine::ui
