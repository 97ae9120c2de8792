/*
 * Reads a sprite's border, pivot and scale from JSON in two stages. The private structs mirror the
 * document's nesting and take the raw values through JsonFields; Read then checks those values and
 * copies the accepted ones into a fresh SpriteSidecar. Type errors and range errors end up in the
 * same list, and a result is returned in either case.
 */
#include "engine/sprites/sprite_sidecar.h"

#include "engine/json_fields.h"

#include <utility>

namespace engine::sprites {
namespace {

struct SidecarPivot {
    float x = 0.5f;
    float y = 0.5f;
    void ReadFields(JsonFields& fields) { fields.Field("x", x).Field("y", y); }
};

struct SidecarBorder {
    SpriteBorder border;
    void ReadFields(JsonFields& fields) {
        fields.Field("left", border.left)
            .Field("top", border.top)
            .Field("right", border.right)
            .Field("bottom", border.bottom);
    }
};

struct SidecarFields {
    SidecarBorder border;
    SidecarPivot pivot;
    float pixelsPerUnit = 100;
    void ReadFields(JsonFields& fields) {
        fields.Field("border", border).Field("pivot", pivot).Field("pixelsPerUnit", pixelsPerUnit);
    }
};

} // namespace

SpriteSidecar SpriteSidecar::Read(const nlohmann::json& document, const std::string& address,
                                  std::vector<std::string>& errors) {
    // Raw values stay in this separate object, so a rejected one never overwrites a default in the
    // result.
    SidecarFields read;
    JsonFields fields(document, address);
    read.ReadFields(fields);
    errors.insert(errors.end(), fields.Errors().begin(), fields.Errors().end());

    SpriteSidecar sidecar;
    // Pairing each JSON name with its member lets one loop check, report and copy. A left of -4 is
    // reported under ".border.left" and keeps its default, while the other three edges are still
    // copied.
    const std::pair<const char*, float SpriteBorder::*> edges[] = {{"left", &SpriteBorder::left},
                                                                   {"top", &SpriteBorder::top},
                                                                   {"right", &SpriteBorder::right},
                                                                   {"bottom", &SpriteBorder::bottom}};
    for (const auto& [name, edge] : edges) {
        if (read.border.border.*edge < 0) {
            errors.push_back(address + ".border." + name + ": must not be negative");
        } else {
            sidecar.border.*edge = read.border.border.*edge;
        }
    }
    sidecar.pivot = {read.pivot.x, read.pivot.y};
    if (read.pixelsPerUnit > 0) {
        sidecar.pixelsPerUnit = read.pixelsPerUnit;
    } else {
        errors.push_back(address + ".pixelsPerUnit: must be above 0");
    }
    return sidecar;
}

} // namespace engine::sprites
