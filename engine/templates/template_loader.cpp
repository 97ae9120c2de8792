/*
 * Turns a JSON template into a live object tree in two stages that walk the same document. A
 * checker first gathers faults, noting names and component types in a light tree so that object
 * paths can be tested once all of it is known. The build then makes the objects under an inactive
 * root, sets component fields when every object exists, attaches the parent and activates the root
 * last. The build uses lookups without testing them, so it must follow a check that found nothing;
 * for loaded documents such a pass is remembered.
 */
#include "engine/templates/template_loader.h"

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/run_statics.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace engine::templates {
namespace {

using Json = nlohmann::json;

constexpr std::string_view TemplatePrefix = "Prefabs/";
constexpr std::string_view RectTransformTypeName = "RectTransform";
// "template" is absent because CheckObject hands an object with that key to CheckIncluded before
// this list is used. A key added here also needs code in the build, else it would be accepted and
// have no effect.
constexpr std::array<std::string_view, 8> ObjectKeys = {"name", "active",    "layer",      "tag",
                                                        "rect", "transform", "components", "children"};
// ApplyPlacement has its own table of these names. A name added here but not there would pass the
// check and then be ignored.
constexpr std::array<std::string_view, 5> RectKeys = {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
                                                      "sizeDelta"};
constexpr std::array<std::string_view, 3> TransformKeys = {"position", "rotation", "scale"};
// The mere presence of this key makes an object an include, whatever its value; CheckIncluded then
// reports a value that is not a string.
constexpr std::string_view IncludeKey = "template";
// What an object that is a copy of another template may say of the copy.
constexpr std::array<std::string_view, 7> IncludeKeys = {"template", "name", "active",   "layer",
                                                         "tag",      "rect", "transform"};
// Counted apart from MaxObjectDepth, because the root of a copy takes the place of the including
// object and adds no level to the tree. This limit is therefore what ends the check of a template
// whose root includes itself.
constexpr int MaxIncludeDepth = 8;
constexpr std::string_view DefaultObjectName = "GameObject";

template <std::size_t N> bool Known(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// "Prefabs/Parts/EditCard" gives "EditCard"; an address without a slash is used whole. An
// extension stays: "Dialogs/Ok.prefab" gives "Ok.prefab".
std::string DefaultName(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

// A template another one includes: by catalogue address, else by built-in name; null when neither.
AssetDocument LoadIncluded(const std::string& address) {
    // Null from here makes Include return nothing, which the checker reports as a missing
    // template.
    if (!HasAssets()) {
        return nullptr;
    }
    AssetSystem& assets = GetAssets();
    // The catalogue is asked first, so a name known in both places gives the catalogue's template.
    if (assets.Contains(address)) {
        return assets.LoadDependency(address);
    }
    return assets.ContainsBuiltIn(address) ? assets.LoadBuiltIn(address) : nullptr;
}

// The included template's root under the including object's name, flags and placement: each rect
// or transform field the including object gives replaces the template's own. Null when the
// template cannot be had.
std::optional<Json> Include(const Json& object) {
    // One call resolves one level. When the included root is itself an include, its "template" key
    // stays in the copy, and the callers recurse to resolve that one in turn.
    const auto address = object.find(IncludeKey);
    if (address == object.end() || !address->is_string()) {
        return std::nullopt;
    }
    const AssetDocument document = LoadIncluded(address->get<std::string>());
    if (document == nullptr || !document->is_object()) {
        return std::nullopt;
    }
    // The overrides below go into a copy of the whole tree, because the loaded document is shared
    // with other users of the same template.
    Json copy = *document;
    // Names rank in this order: the including object's (written over it below), the template's
    // own, then the last segment of the address.
    if (!copy.contains("name")) {
        copy["name"] = DefaultName(address->get<std::string>());
    }
    for (const char* key : {"name", "active", "layer", "tag"}) {
        if (const auto value = object.find(key); value != object.end()) {
            copy[key] = *value;
        }
    }
    // Merged field by field, not replaced whole. A template rect with pivot [0.5, 0.5] and
    // sizeDelta [320, 96], included with only sizeDelta [200, 96], keeps its pivot and takes the
    // new size.
    for (const char* key : {"rect", "transform"}) {
        const auto given = object.find(key);
        if (given == object.end() || !given->is_object()) {
            continue;
        }
        // Indexing adds a null entry when the key is missing, and a null cannot take fields in the
        // loop below unless made an object. An empty "rect": {} on the including object is thus
        // enough to give the copy a rect, and with it a rect transform.
        if (!copy[key].is_object()) {
            copy[key] = Json::object();
        }
        for (const auto& [field, value] : given->items()) {
            copy[key][field] = value;
        }
    }
    return copy;
}

// The name an object of a template is built with, which paths to it use.
std::string NameOf(const Json& object) {
    // A name on the object itself settles the matter without loading the included template.
    if (const auto name = object.find("name"); name != object.end() && name->is_string()) {
        return name->get<std::string>();
    }
    if (object.contains(IncludeKey)) {
        if (const std::optional<Json> copy = Include(object)) {
            return NameOf(*copy);
        }
    }
    return std::string(DefaultObjectName);
}

std::string JoinPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

// The object tree as far as checking needs it: names for paths, component types for references.
struct CheckedObject {
    std::string name;
    // Filled from "rect" and from the component list. The pointers lead into the registry, which
    // must outlive the check.
    std::vector<const ComponentType*> types;
    std::vector<CheckedObject> children;
};

const CheckedObject* FindByPath(const CheckedObject& root, std::string_view path) {
    const CheckedObject* node = &root;
    // Takes one segment per turn: "Panel/Title" looks for "Panel" among the root's children, then
    // for "Title" among Panel's. An empty path skips the loop and gives the root, whose own name
    // plays no part.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Among siblings of the same name the first one wins, as it does in TreeResolver.
        const auto child =
            std::find_if(node->children.begin(), node->children.end(),
                         [&](const CheckedObject& candidate) { return candidate.name == name; });
        if (child == node->children.end()) {
            return nullptr;
        }
        node = &*child;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

// Serves one document: CheckObject on the root walks everything below it and queues the object
// references, then CheckReferences tests the queue against the finished tree. A fault ends the
// check of the part it concerns but not of its siblings, so one run can report many. The registry
// and the error list are held by reference and must outlive the checker.
class Checker {
public:
    Checker(const ComponentRegistry& registry, std::vector<TemplateError>& errors)
        : registry_(registry), errors_(errors) {}

    // namePath: the object's path from the root, as references name it.
    void CheckObject(const Json& object, const std::string& path, const std::string& namePath,
                     CheckedObject& checked, std::size_t depth = 1) {
        // The root is level 1, so level 32 passes and level 33 is refused before the walk goes
        // further down.
        if (depth > MaxObjectDepth) {
            Fault(path, "objects nest deeper than " + std::to_string(MaxObjectDepth) + " levels");
            return;
        }
        if (!object.is_object()) {
            Fault(path, "an object must be a JSON object");
            return;
        }
        // Has to come before the key check below, since an including object follows a different
        // and shorter list of keys.
        if (object.contains(IncludeKey)) {
            CheckIncluded(object, path, namePath, checked, depth);
            return;
        }
        for (const auto& [key, value] : object.items()) {
            if (!Known(ObjectKeys, key)) {
                Fault(Join(path, key), "unknown field");
            }
        }
        Expect(
            object, path, "name", [](const Json& v) { return v.is_string(); }, "a string");
        Expect(
            object, path, "tag", [](const Json& v) { return v.is_string(); }, "a string");
        Expect(
            object, path, "active", [](const Json& v) { return v.is_boolean(); }, "true or false");
        Expect(
            object, path, "layer", [](const Json& v) { return JsonInteger<int>(v).has_value(); },
            "a whole number");
        if (const auto name = object.find("name"); name != object.end() && name->is_string()) {
            checked.name = name->get<std::string>();
        }
        CheckPlacement(object, path, "rect", RectKeys);
        if (const auto rect = object.find("rect"); rect != object.end() && rect->is_object()) {
            // An authored rect is the object's rect transform, which references may name.
            if (const ComponentType* type = registry_.Find(RectTransformTypeName)) {
                checked.types.push_back(type);
            }
        }
        CheckPlacement(object, path, "transform", TransformKeys);
        CheckComponents(object, path, checked);
        if (const auto children = object.find("children"); children != object.end() && !children->is_null()) {
            if (!children->is_array()) {
                Fault(Join(path, "children"), "wrong type: expected a list of objects");
                return;
            }
            for (std::size_t i = 0; i < children->size(); ++i) {
                const Json& child = (*children)[i];
                // The recursive call fills this slot through a reference. It adds grandchildren to
                // the child's own list, so this vector does not grow, and the reference stays
                // valid, until the call returns.
                checked.children.emplace_back();
                // Two paths travel down together: one by position for messages, such as
                // "children[1].children[0]", and one by name for references, such as
                // "Panel/Title".
                CheckObject(child, Join(path, "children") + "[" + std::to_string(i) + "]",
                            JoinPath(namePath, child.is_object() ? NameOf(child) : ""),
                            checked.children.back(), depth + 1);
            }
        }
    }

    // Must run after the whole tree has been walked, because a reference may name an object that
    // comes later in the document.
    void CheckReferences(const CheckedObject& root) {
        for (const Pending& pending : pending_) {
            const CheckedObject* target = FindByPath(root, pending.target);
            if (target == nullptr) {
                Fault(pending.path, "no object at \"" + pending.target + "\"");
                continue;
            }
            // A field without this predicate takes any object, so finding the path is enough.
            if (!pending.spec->wants) {
                continue;
            }
            const bool holds =
                std::any_of(target->types.begin(), target->types.end(), [&](const ComponentType* type) {
                    // The predicate judges an instance, not a type, so a throwaway component is
                    // made for each candidate type and dropped after the test.
                    const std::unique_ptr<Component> probe = type->make();
                    return pending.spec->wants(*probe);
                });
            if (!holds) {
                Fault(pending.path,
                      "the object at \"" + pending.target + "\" has no component of the kind wanted");
            }
        }
    }

private:
    // A reference waiting for CheckReferences. The target is already a path from the outermost
    // root, and spec points into the registry's field table, which must not change in between.
    struct Pending {
        std::string path;
        std::string target;
        const FieldSpec* spec = nullptr;
    };

    // An object that is a copy of another template: the copy is checked as a tree of its own, its
    // references naming objects from the copy's root.
    void CheckIncluded(const Json& object, const std::string& path, const std::string& namePath,
                       CheckedObject& checked, std::size_t depth) {
        for (const auto& [key, value] : object.items()) {
            if (!Known(IncludeKeys, key)) {
                Fault(Join(path, key), "unknown field of an object that includes a template");
            }
        }
        const std::string includePath = Join(path, IncludeKey);
        const Json& address = object.at(IncludeKey);
        if (!address.is_string()) {
            Fault(includePath, "wrong type: expected a template's address");
            return;
        }
        // The count starts at 0, so eight includes may be nested in one another and the ninth is
        // reported.
        if (depth_ >= MaxIncludeDepth) {
            Fault(includePath,
                  "templates include each other more than " + std::to_string(MaxIncludeDepth) + " deep");
            return;
        }
        // Include also returns nothing when the loaded document is not a JSON object; that is
        // reported in the same words as a missing template.
        const std::optional<Json> copy = Include(object);
        if (!copy) {
            Fault(includePath, "no template at \"" + address.get<std::string>() + "\"");
            return;
        }
        // While the copy is checked, its references start from its own root, which stands at the
        // including object's path. The old scope must come back afterwards, or later siblings
        // would resolve theirs inside this copy. The same checked node and depth are passed on
        // because the copy's root replaces the including object.
        const std::string outerScope = std::exchange(scope_, namePath);
        ++depth_;
        CheckObject(*copy, path + "<" + address.get<std::string>() + ">", namePath, checked, depth);
        --depth_;
        scope_ = outerScope;
    }

    // At the root, where the path is empty, the key stands alone: "rect", not ".rect".
    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    void Fault(std::string path, std::string rule) { errors_.push_back({std::move(path), std::move(rule)}); }

    template <class Accepts>
    void Expect(const Json& object, const std::string& path, std::string_view key, Accepts accepts,
                std::string_view expected) {
        // An absent key and a null value are both passed over without a fault.
        const auto found = object.find(key);
        if (found != object.end() && !found->is_null() && !accepts(*found)) {
            Fault(Join(path, key), "wrong type: expected " + std::string(expected));
        }
    }

    template <std::size_t N>
    void CheckPlacement(const Json& object, const std::string& path, std::string_view key,
                        const std::array<std::string_view, N>& keys) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) {
            return;
        }
        const std::string placementPath = Join(path, key);
        if (!found->is_object()) {
            Fault(placementPath, "wrong type: expected an object");
            return;
        }
        for (const auto& [field, value] : found->items()) {
            const std::string fieldPath = Join(placementPath, field);
            if (!Known(keys, field)) {
                Fault(fieldPath, "unknown field");
                continue;
            }
            // Scratch targets: each value is parsed to see whether it can be read, with the same
            // ReadValue that ApplyPlacement uses later, and the result is dropped.
            Vector3 vector3;
            Vector2 vector2;
            float number = 0;
            // The field is known to be in the list by now, so whatever is not rotation, position
            // or scale is a rect field, and those all take two numbers.
            const bool ok = field == "rotation"                       ? ReadValue(value, number)
                            : field == "position" || field == "scale" ? ReadValue(value, vector3)
                                                                      : ReadValue(value, vector2);
            if (!ok) {
                Fault(fieldPath, std::string("wrong type: expected ") +
                                     (field == "rotation"                       ? "a number"
                                      : field == "position" || field == "scale" ? "a list of 3 numbers"
                                                                                : "a list of 2 numbers"));
            }
        }
    }

    void CheckComponents(const Json& object, const std::string& path, CheckedObject& checked) {
        const auto components = object.find("components");
        if (components == object.end() || components->is_null()) {
            return;
        }
        const std::string listPath = Join(path, "components");
        if (!components->is_array()) {
            Fault(listPath, "wrong type: expected a list of components");
            return;
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            const Json& component = (*components)[i];
            const std::string componentPath = listPath + "[" + std::to_string(i) + "]";
            if (!component.is_object()) {
                Fault(componentPath, "a component must be a JSON object");
                continue;
            }
            for (const auto& [key, value] : component.items()) {
                if (key != "type" && key != "fields") {
                    Fault(Join(componentPath, key), "unknown field");
                }
            }
            const auto typeName = component.find("type");
            if (typeName == component.end() || !typeName->is_string()) {
                Fault(Join(componentPath, "type"), "missing: the component's type name");
                continue;
            }
            const ComponentType* type = registry_.Find(typeName->get<std::string>());
            if (type == nullptr) {
                Fault(Join(componentPath, "type"),
                      "unknown component type \"" + typeName->get<std::string>() + "\"");
                continue;
            }
            // Noted before the fields are checked, so a bad field does not also make references to
            // this component fail.
            checked.types.push_back(type);
            CheckFields(component, componentPath, *type);
        }
    }

    void CheckFields(const Json& component, const std::string& componentPath, const ComponentType& type) {
        const auto fields = component.find("fields");
        if (fields == component.end() || fields->is_null()) {
            return;
        }
        const std::string fieldsPath = Join(componentPath, "fields");
        if (!fields->is_object()) {
            Fault(fieldsPath, "wrong type: expected an object");
            return;
        }
        for (const auto& [name, value] : fields->items()) {
            const std::string fieldPath = Join(fieldsPath, name);
            const auto spec = type.fields.find(name);
            if (spec == type.fields.end()) {
                Fault(fieldPath, "unknown field of " + type.name);
                continue;
            }
            // A null leaves the field as the component set it; Build skips nulls in the same way.
            if (value.is_null()) {
                continue;
            }
            // Must precede CheckTargets, which reads the value as a string, or as a list of
            // strings, and would throw on another type.
            if (!spec->second.accepts(value)) {
                Fault(fieldPath, "wrong type: expected " + spec->second.expected);
                continue;
            }
            CheckTargets(spec->second, value, fieldPath);
        }
    }

    void CheckTargets(const FieldSpec& spec, const Json& value, const std::string& fieldPath) {
        if (spec.kind == FieldSpec::Kind::ObjectReference) {
            if (spec.list) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    // The scope is applied now because scope_ will have moved on by the time
                    // CheckReferences runs.
                    pending_.push_back({fieldPath + "[" + std::to_string(i) + "]",
                                        InScope(value[i].get<std::string>()), &spec});
                }
            } else {
                pending_.push_back({fieldPath, InScope(value.get<std::string>()), &spec});
            }
            return;
        }
        // Without an asset system, addresses go unchecked. PassedCheck notes which asset system
        // was installed, so a pass gained this way does not count once one is there.
        if (spec.kind == FieldSpec::Kind::Value || !HasAssets()) {
            return;
        }
        if (spec.list) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                CheckAddress(spec, value[i].get<std::string>(), fieldPath + "[" + std::to_string(i) + "]");
            }
        } else {
            CheckAddress(spec, value.get<std::string>(), fieldPath);
        }
    }

    void CheckAddress(const FieldSpec& spec, const std::string& address, const std::string& fieldPath) {
        // An empty address passes without a lookup.
        if (address.empty()) {
            return;
        }
        const AssetSystem& assets = GetAssets();
        // A media address is looked up by MediaFile alone; other assets may come from the
        // catalogue or be built in.
        const bool found = spec.kind == FieldSpec::Kind::MediaAddress
                               ? assets.MediaFile(address).has_value()
                               : assets.Contains(address) || assets.ContainsBuiltIn(address);
        if (!found) {
            Fault(fieldPath, "no asset at \"" + address + "\"");
        }
    }

    // A reference of the template being checked, as a path from the outermost root.
    std::string InScope(const std::string& target) const {
        // With scope "Panel/Card1", the target "Title" becomes "Panel/Card1/Title" and "" becomes
        // "Panel/Card1". With an empty scope the target is returned unchanged.
        return scope_.empty() ? target : target.empty() ? scope_ : scope_ + "/" + target;
    }

    const ComponentRegistry& registry_;
    std::vector<TemplateError>& errors_;
    std::vector<Pending> pending_;
    // The path of the included template's root that references start from ("" the outermost root).
    std::string scope_;
    // How many includes are open at this point of the walk; raised and lowered around the
    // recursive call in CheckIncluded.
    int depth_ = 0;
};

// Does over the built objects what FindByPath does over the checked tree. The two must walk paths
// alike, or a reference that passed the check could lead to a different object, or to none, when
// fields are set.
class TreeResolver final : public ObjectResolver {
public:
    explicit TreeResolver(GameObject& root) : root_(root) {}

    GameObject* Find(std::string_view path) const override {
        GameObject* node = &root_;
        while (!path.empty() && node != nullptr) {
            const std::size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            const auto& children = node->Children();
            const auto child =
                std::find_if(children.begin(), children.end(),
                             [&](const GameObject* candidate) { return candidate->Name() == name; });
            node = child == children.end() ? nullptr : *child;
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return node;
    }

private:
    GameObject& root_;
};

// Links the two halves of the build: BuildObject adds an entry for each listed component, and
// Build later sets its fields. The fields pointer leads into the document or one of the included
// copies, so both must stay alive until Build is done.
struct BuiltComponent {
    Component* component = nullptr;
    const ComponentType* type = nullptr;
    const Json* fields = nullptr;
    // The root of the template the fields were written in, which their references start from.
    GameObject* scope = nullptr;
};

// The copies of included templates a build reads from until every field is set.
using IncludedCopies = std::vector<std::unique_ptr<Json>>;

// A field that is not given keeps the value the new transform already has. The results of
// ReadValue are ignored because the checker has already read the same values.
void ApplyPlacement(const Json& object, GameObject& built) {
    if (const auto transform = object.find("transform");
        transform != object.end() && transform->is_object()) {
        Transform& target = built.GetTransform();
        if (const auto value = transform->find("position"); value != transform->end()) {
            ReadValue(*value, target.localPosition);
        }
        if (const auto value = transform->find("rotation"); value != transform->end()) {
            ReadValue(*value, target.localRotationZ);
        }
        if (const auto value = transform->find("scale"); value != transform->end()) {
            ReadValue(*value, target.localScale);
        }
    }
    const auto rect = object.find("rect");
    if (rect == object.end() || !rect->is_object()) {
        return;
    }
    // An object gets a rect transform here only when it has a "rect". BuildObject calls this
    // before adding the listed components, so the rect transform is there when they are added.
    auto& target = built.AddComponent<ui::RectTransform>();
    const std::pair<const char*, Vector2*> fields[] = {{"anchorMin", &target.anchorMin},
                                                       {"anchorMax", &target.anchorMax},
                                                       {"pivot", &target.pivot},
                                                       {"anchoredPosition", &target.anchoredPosition},
                                                       {"sizeDelta", &target.sizeDelta}};
    for (const auto& [name, member] : fields) {
        if (const auto value = rect->find(name); value != rect->end()) {
            ReadValue(*value, *member);
        }
    }
}

// Makes the objects and their components; fields come once the whole tree exists. A null scope
// makes the object the root its template's references start from.
GameObject& BuildObject(World& world, const Json& object, std::string defaultName, GameObject* parent,
                        GameObject* scope, const ComponentRegistry& registry,
                        std::vector<BuiltComponent>& components, IncludedCopies& copies) {
    // The copy is held by pointer, so nested includes can add to the list while this one is still
    // being read: growth moves the pointers, not the JSON. Passing a null scope on makes the
    // copy's root the start of its own references.
    if (object.contains(IncludeKey)) {
        // Checked before anything is built, so the copy is there.
        copies.push_back(std::make_unique<Json>(*Include(object)));
        return BuildObject(world, *copies.back(), DefaultName(object.at(IncludeKey).get<std::string>()),
                           parent, nullptr, registry, components, copies);
    }
    std::string name = std::move(defaultName);
    if (const auto value = object.find("name"); value != object.end() && value->is_string()) {
        name = value->get<std::string>();
    }
    // The outermost object is made without a parent and so starts inactive. Those below it take
    // their own flag at once, which wakes nothing while the root above them is off.
    GameObject& built = world.CreateObject(std::move(name), parent);
    // Nothing below wakes before every field is set.
    built.SetActive(parent != nullptr && object.value("active", true));
    if (const auto value = object.find("tag"); value != object.end() && value->is_string()) {
        built.SetTag(value->get<std::string>());
    }
    // A value that does not read as a whole number leaves the layer the object was created with.
    if (const auto value = object.find("layer"); value != object.end()) {
        built.SetLayer(JsonInteger<int>(*value).value_or(built.Layer()));
    }
    ApplyPlacement(object, built);
    // Handed down to the children, so that every component of one template shares the same
    // starting point; an include further down starts its own.
    GameObject* root = scope != nullptr ? scope : &built;
    if (const auto list = object.find("components"); list != object.end() && list->is_array()) {
        for (const Json& component : *list) {
            // The type is used untested: the checker has refused unknown and missing type names.
            const ComponentType* type = registry.Find(component.at("type").get<std::string>());
            const auto fields = component.find("fields");
            components.push_back(
                {&type->add(built), type, fields != component.end() ? &*fields : nullptr, root});
        }
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const Json& child : *children) {
            BuildObject(world, child, std::string(DefaultObjectName), &built, root, registry, components,
                        copies);
        }
    }
    return built;
}

// Passes the document through, null or not. InstantiateLoaded returns null without a message, so
// the log line has to come from here.
AssetDocument LoadLogged(AssetDocument document, const std::string& what) {
    if (document == nullptr) {
        LogError("template " + what + ": missing or unreadable");
    }
    return document;
}

} // namespace

// Either sign is enough: "Prefabs/Card" passes by its start and "Dialogs/Ok.prefab" by its end,
// while "Sprites/Card" has neither. Whether anything exists at the address is not looked up.
bool IsTemplateAddress(std::string_view address) {
    return address.starts_with(TemplatePrefix) || address.ends_with(".prefab");
}

std::vector<TemplateError> CheckTemplate(const Json& document, std::string_view /*address*/,
                                         const ComponentRegistry& registry) {
    std::vector<TemplateError> errors;
    Checker checker(registry, errors);
    CheckedObject root;
    checker.CheckObject(document, "", "", root);
    checker.CheckReferences(root);
    return errors;
}

namespace {

// A loaded document that passed the check against the registry and the catalogue as they stood.
struct PassedCheck {
    // Weak, so that remembering a pass does not keep the document loaded.
    std::weak_ptr<const Json> document;
    std::size_t registryGeneration = 0;
    // Compared by identity only; null means that no asset system was installed during the check.
    const AssetSystem* assets = nullptr;
};

// By document: a template built again and again (a weapon at every unit's set-up) is checked once
// while it stays loaded and nothing it was checked against has changed.
std::unordered_map<const Json*, PassedCheck> passedChecks;
// Forgets every pass when run statics are reset, so documents are checked afresh afterwards.
const RunStaticReset resetPassedChecks{ResetOrder::Pools, [] { passedChecks.clear(); }};

const AssetSystem* InstalledAssets() {
    return HasAssets() ? &GetAssets() : nullptr;
}

// The key alone proves nothing, since a new document can be allocated where a freed one stood.
// Locking the weak pointer and comparing shows that it is the same live document; a changed
// registry generation or another asset system also voids the pass.
bool PassedBefore(const AssetDocument& document, const ComponentRegistry& registry) {
    const auto found = passedChecks.find(document.get());
    return found != passedChecks.end() && found->second.document.lock() == document &&
           found->second.registryGeneration == registry.Generation() &&
           found->second.assets == InstalledAssets();
}

// Logs every fault, not just the first, as address, place and rule, for example "Prefabs/OkButton:
// children[1].name: wrong type: expected a string". A fault of the root has an empty path and
// shows as "(root)".
bool Passes(const Json& document, std::string_view address, const ComponentRegistry& registry) {
    const std::vector<TemplateError> errors = CheckTemplate(document, address, registry);
    for (const TemplateError& error : errors) {
        LogError(std::string(address) + ": " + (error.path.empty() ? "(root)" : error.path) + ": " +
                 error.rule);
    }
    return errors.empty();
}

// Expects a document that has passed the check. The order is fixed: objects and components, then
// fields, then the parent, then activation.
GameObject* Build(World& world, const Json& document, std::string_view address, GameObject* parent,
                  const ComponentRegistry& registry) {
    std::vector<BuiltComponent> components;
    IncludedCopies copies;
    // Built with no parent even when one is given, which keeps the root inactive and out of the
    // parent's tree until the fields are set.
    GameObject& root =
        BuildObject(world, document, DefaultName(address), nullptr, nullptr, registry, components, copies);
    for (const BuiltComponent& built : components) {
        if (built.fields == nullptr || !built.fields->is_object()) {
            continue;
        }
        // Paths start from the root of the template that the fields were written in, which for an
        // included copy is not the outermost root.
        const TreeResolver resolver(*built.scope);
        for (const auto& [name, value] : built.fields->items()) {
            if (!value.is_null()) {
                // The lookup is dereferenced without a test, because the checker has refused field
                // names that the type does not have.
                built.type->fields.find(name)->second.apply(*built.component, value, resolver);
            }
        }
    }
    // Attached before the root is activated, so behaviours that wake below already have their
    // place under the parent.
    if (parent != nullptr) {
        root.SetParent(parent);
    }
    root.SetActive(document.value("active", true));
    return &root;
}

GameObject* InstantiateLoaded(World& world, const AssetDocument& document, std::string_view address,
                              GameObject* parent) {
    if (document == nullptr) {
        return nullptr;
    }
    const ComponentRegistry& registry = GetComponentRegistry();
    // Only a pass is remembered. A faulty document is checked and logged again at each attempt.
    if (!PassedBefore(document, registry)) {
        if (!Passes(*document, address, registry)) {
            return nullptr;
        }
        // Clears out entries of unloaded documents whenever a new one is added, which keeps the
        // map from growing with every template ever loaded.
        std::erase_if(passedChecks, [](const auto& passed) { return passed.second.document.expired(); });
        passedChecks[document.get()] = {document, registry.Generation(), InstalledAssets()};
    }
    return Build(world, *document, address, parent, registry);
}

} // namespace

// Checks on every call: a plain reference has no shared owner through which a remembered pass
// could tell that the document is still the same one.
GameObject* Instantiate(World& world, const Json& document, std::string_view address, GameObject* parent) {
    const ComponentRegistry& registry = GetComponentRegistry();
    return Passes(document, address, registry) ? Build(world, document, address, parent, registry) : nullptr;
}

// The address serves three ends: it finds the document, marks its log lines, and names the root
// when the document gives no name.
GameObject* InstantiateAddress(World& world, const std::string& address, GameObject* parent) {
    if (!HasAssets()) {
        LogError("template " + address + ": no asset system");
        return nullptr;
    }
    return InstantiateLoaded(world, LoadLogged(GetAssets().LoadDependency(address), address), address,
                             parent);
}

// Shares the path and the remembered passes of InstantiateAddress, and differs only in where the
// document comes from; the catalogue is not asked for the template itself.
GameObject* InstantiateBuiltIn(World& world, const std::string& name, GameObject* parent) {
    if (!HasAssets()) {
        LogError("template " + name + ": no asset system");
        return nullptr;
    }
    return InstantiateLoaded(world, LoadLogged(GetAssets().LoadBuiltIn(name), name), name, parent);
}

} // namespace engine::templates
