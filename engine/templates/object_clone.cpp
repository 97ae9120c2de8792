/*
 * Clones an object with its components and children in two passes. The first builds the whole tree
 * and records each original with its copy; the second copies the registered fields, using that
 * record to turn references within the tree towards the copies. The root stays detached and
 * inactive until both are done.
 */
#include "engine/templates/object_clone.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

#include <vector>

namespace engine::templates {
namespace {

struct CopiedComponent {
    const Component* original = nullptr;
    Component* copy = nullptr;
    const ComponentType* type = nullptr;
};

void CopyPlacement(const ui::RectTransform& from, ui::RectTransform& to) {
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
}

// Makes the objects and their components; fields come once the whole tree exists, so references
// between them find their copies.
GameObject& CopyTree(const GameObject& original, GameObject* parent, const ComponentRegistry& registry,
                     CopyMap& copies, std::vector<CopiedComponent>& components) {
    GameObject& copy = original.GetWorld().CreateObject(original.Name(), parent);
    // Nothing below wakes before every field is set.
    copy.SetActive(parent != nullptr && original.ActiveSelf());
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.GetTransform() = original.GetTransform();
    copies.Add(original, copy);
    for (const auto& component : original.Components()) {
        const ComponentType* type = registry.TypeOf(*component);
        // An unregistered component is left out of the clone, and references to it keep pointing
        // at the original.
        if (type == nullptr) {
            continue;
        }
        Component& made = type->add(copy);
        // RectTransform is registered without fields, so the second pass would leave its placement
        // at the defaults.
        if (const auto* rect = dynamic_cast<const ui::RectTransform*>(component.get())) {
            CopyPlacement(*rect, static_cast<ui::RectTransform&>(made));
        }
        copies.Add(*component, made);
        components.push_back({component.get(), &made, type});
    }
    for (const GameObject* child : original.Children()) {
        CopyTree(*child, &copy, registry, copies, components);
    }
    return copy;
}

} // namespace

GameObject& CloneObject(const GameObject& original, GameObject* parent) {
    CopyMap copies;
    std::vector<CopiedComponent> components;
    // Passing null instead of parent keeps the root inactive, and lets an object be cloned under
    // itself without the copy turning up among the children being walked.
    GameObject& root = CopyTree(original, nullptr, GetComponentRegistry(), copies, components);
    for (const CopiedComponent& copied : components) {
        for (const auto& [name, field] : copied.type->fields) {
            // A field set only from a template has no copy function and keeps the class's default.
            if (field.copy) {
                field.copy(*copied.original, *copied.copy, copies);
            }
        }
    }
    // Attached before it is activated, so the root becomes active already under its final parent.
    if (parent != nullptr) {
        root.SetParent(parent);
    }
    root.SetActive(original.ActiveSelf());
    return root;
}

} // namespace engine::templates
