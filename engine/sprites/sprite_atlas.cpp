/*
 * Turns a parsed JSON document into sprite entries and looks them up by name. Read takes one list
 * element at a time, fills an EntryFields through JsonFields, checks it and appends what passes.
 * Faults go to the caller's error list instead of ending the walk, so a bad element costs just
 * itself.
 */
#include "engine/sprites/sprite_atlas.h"

#include "engine/json_fields.h"

namespace engine::sprites {
namespace {

struct EntryFields {
    std::string name;
    std::string address;
    std::optional<float> width;
    std::optional<float> height;
    void ReadFields(JsonFields& fields) {
        fields.Field("name", name).Field("address", address).Field("width", width).Field("height", height);
    }
};

} // namespace

SpriteAtlas SpriteAtlas::Read(const nlohmann::json& document, const std::string& address,
                              std::vector<std::string>& errors) {
    SpriteAtlas atlas;
    const auto sprites = document.is_object() ? document.find("sprites") : document.end();
    if (!document.is_object() || sprites == document.end() || !sprites->is_array()) {
        errors.push_back(address + ".sprites: missing or not a list");
        return atlas;
    }
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const std::string path = address + ".sprites[" + std::to_string(i) + "]";
        if (!(*sprites)[i].is_object()) {
            errors.push_back(path + ": not an object");
            continue;
        }
        EntryFields entry;
        JsonFields fields((*sprites)[i], path);
        entry.ReadFields(fields);
        // Taken before this element reports anything, so a field error, a missing address or a bad
        // size each lead to the skip below.
        const std::size_t before = errors.size();
        errors.insert(errors.end(), fields.Errors().begin(), fields.Errors().end());
        if (entry.address.empty()) {
            errors.push_back(path + ".address: missing");
        }
        // A width of 256 alone fails the first test and 256 by 0 the second; with neither given,
        // size stays empty.
        const bool sized = entry.width.has_value() == entry.height.has_value() &&
                           (!entry.width || (*entry.width > 0 && *entry.height > 0));
        if (!sized) {
            errors.push_back(path + ": width and height come together and are positive");
        }
        if (errors.size() != before) {
            continue;
        }
        // "Sprites/Cards/FrameNormal" has its last slash at index 13, which leaves "FrameNormal".
        if (entry.name.empty()) {
            const std::size_t slash = entry.address.rfind('/');
            entry.name = slash == std::string::npos ? entry.address : entry.address.substr(slash + 1);
        }
        std::optional<Vector2> size;
        if (entry.width) {
            size = Vector2{*entry.width, *entry.height};
        }
        atlas.entries_.push_back({std::move(entry.name), std::move(entry.address), size});
    }
    return atlas;
}

// Read lets names repeat, and the first in document order wins. The pointer leads into entries_,
// so it must not outlive the atlas.
const SpriteAtlas::Entry* SpriteAtlas::Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace engine::sprites
