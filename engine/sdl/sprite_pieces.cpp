#include "engine/sdl/sprite_pieces.h"

#include <cmath>

namespace engine::sdl {
namespace {

// Source fractions come from sums of floats.
bool Near(float a, float b) {
    return std::abs(a - b) < 1e-4f;
}

// Whether `next` is the piece after `previous` in a sprite cut into rows of columns.
bool Continues(const ui::DrawQuad& previous, const ui::DrawQuad& next) {
    if (next.spriteAddress != previous.spriteAddress || next.color != previous.color ||
        next.rotation != previous.rotation) {
        return false;
    }
    const Rect& a = previous.source;
    const Rect& b = next.source;
    const bool sameRow = Near(b.x, a.x + a.width) && Near(b.y, a.y) && Near(b.height, a.height);
    const bool nextRow = Near(b.x, 0) && Near(b.y, a.y + a.height);
    return sameRow || nextRow;
}

} // namespace

SpritePieces PiecesFrom(const std::vector<ui::DrawCommand>& commands, std::size_t first) {
    const ui::DrawQuad& start = commands[first].quad;
    SpritePieces pieces;
    // Each axis is measured at its narrowest part of the sprite: a border, where there is one.
    float narrowestX = start.source.width;
    float narrowestY = start.source.height;
    pieces.wholeSize = {start.destination.width / start.source.width,
                        start.destination.height / start.source.height};
    if (!Near(start.source.x, 0)) {
        return pieces;
    }
    for (std::size_t at = first + 1; at < commands.size() && pieces.count < 9; ++at) {
        const ui::DrawCommand& command = commands[at];
        if (command.kind != ui::DrawCommand::Kind::Quad || !Continues(commands[at - 1].quad, command.quad)) {
            break;
        }
        const ui::DrawQuad& piece = command.quad;
        if (piece.source.width > 0 && piece.source.width < narrowestX) {
            narrowestX = piece.source.width;
            pieces.wholeSize.x = piece.destination.width / piece.source.width;
        }
        if (piece.source.height > 0 && piece.source.height < narrowestY) {
            narrowestY = piece.source.height;
            pieces.wholeSize.y = piece.destination.height / piece.source.height;
        }
        ++pieces.count;
    }
    return pieces;
}

} // namespace engine::sdl
