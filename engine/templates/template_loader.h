#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace engine::templates {

class ComponentRegistry;

// One fault of a template document: where in it (a field path such as
// "children[1].components[0].fields.sprite") and what is wrong.
struct TemplateError {
    std::string path;
    std::string rule;

    friend bool operator==(const TemplateError&, const TemplateError&) = default;
};

// A template is a JSON object tree:
//   {"name": "OkButton", "active": true, "layer": 5, "tag": "Untagged",
//    "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
//             "anchoredPosition": [0, 120], "sizeDelta": [320, 96]},
//    "transform": {"position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1]},
//    "components": [{"type": "Image", "fields": {"sprite": "Sprites/Ui/Button", "type": "Sliced"}},
//                   {"type": "Button"}],
//    "children": [ ...objects of the same form... ]}
// Every key is optional; "name" defaults to the template's last address segment. A field that
// names an object gives its path from the template's root ("Panel/Title"; "" the root itself).
// An object may instead be a copy of another template (by address, else by built-in name):
//   {"name": "Card1", "template": "Prefabs/Parts/EditCard", "rect": {"anchoredPosition": [0, 40]}}
// It may give the copy a name, flags and placement (each rect or transform field replaces the
// template's), nothing else; the copy's own references start from the copy's root.
// Templates live at addresses (and built-in names) that start with "Prefabs/", and at addresses
// that end with ".prefab" (the dialogs by address).
bool IsTemplateAddress(std::string_view address);

// Objects nest at most this deep (the root is level 1), so a crafted template cannot exhaust the
// stack of whatever walks its tree.
inline constexpr std::size_t MaxObjectDepth = 32;

// Every fault of the document: an unknown key or component type, an unknown field, a value of the
// wrong type, an object path that names nothing (or an object without the component wanted), an
// address missing from the installed asset catalogue, objects nested past MaxObjectDepth.
std::vector<TemplateError> CheckTemplate(const nlohmann::json& document, std::string_view address,
                                         const ComponentRegistry& registry);

// Builds the template's object tree under the parent (null: a root object). Behaviours wake once
// every field of the tree is in place. A faulty template builds nothing: each fault is logged with
// the address and the field path, and the result is null.
GameObject* Instantiate(World& world, const nlohmann::json& document, std::string_view address,
                        GameObject* parent = nullptr);
// The template at a catalogue address, or a built-in one by name; null (logged) when missing.
GameObject* InstantiateAddress(World& world, const std::string& address, GameObject* parent = nullptr);
GameObject* InstantiateBuiltIn(World& world, const std::string& name, GameObject* parent = nullptr);

} // namespace engine::templates
