#pragma once

#include "engine/asset_reference.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/templates/template_value.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::templates {

// Finds an object of the instance being built by its path from the template's root: child names
// joined by "/", "" for the root itself.
class ObjectResolver {
public:
    virtual ~ObjectResolver() = default;
    virtual GameObject* Find(std::string_view path) const = 0;
};

// The objects and components of a copied tree, each paired with its copy.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }
    // The copy of what the handle points at when that lies in the copied tree; else the handle as
    // it is, still pointing outside.
    template <class U> Ref<U> Remap(const Ref<U>& original) const {
        const U* target = original.Get();
        const auto found = target != nullptr ? copies_.find(target) : copies_.end();
        return found != copies_.end() ? Ref<U>(static_cast<U*>(found->second)) : original;
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// One authored field of a component type.
struct FieldSpec {
    enum class Kind {
        Value,
        // A path (or a list of paths) to an object of the template.
        ObjectReference,
        // The address of a document in the catalogue.
        DocumentAddress,
        // The address of a picture or sound.
        MediaAddress,
    };
    Kind kind = Kind::Value;
    bool list = false;
    std::string expected;
    std::function<bool(const nlohmann::json&)> accepts;
    // For object references: whether a component is what the field wants; none: any object will do.
    std::function<bool(const Component&)> wants;
    std::function<void(Component&, const nlohmann::json&, const ObjectResolver&)> apply;
    // Gives a copy the field's value from its original; none for a field set only from a template.
    std::function<void(const Component& from, Component& to, const CopyMap&)> copy;
};

// A component type templates name: how to add one to an object, and its fields by name.
struct ComponentType {
    std::string name;
    std::function<Component&(GameObject&)> add;
    // A loose instance, to ask what it is (checking references without a world).
    std::function<std::unique_ptr<Component>()> make;
    std::map<std::string, FieldSpec, std::less<>> fields;
};

// The field table of one class: each authored field by name, and where it goes.
template <class T> class FieldTable {
public:
    explicit FieldTable(ComponentType& type) : type_(type) {}

    // A value member: bool, number, string, colour, vector, named enumeration.
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldTable& Field(const char* name, M C::*member) {
        FieldSpec spec;
        spec.expected = ExpectedForm<M>();
        spec.accepts = [](const nlohmann::json& json) {
            M probe{};
            return ReadValue(json, probe);
        };
        spec.apply = [member](Component& component, const nlohmann::json& json, const ObjectResolver&) {
            ReadValue(json, static_cast<T&>(component).*member);
        };
        spec.copy = CopyOf(member);
        type_.fields[name] = std::move(spec);
        return *this;
    }

    // A value set through the class's own setter; with a getter a copy carries it over, without one
    // (a list the setter adds to) a copy keeps the class's default.
    template <class V> FieldTable& Property(const char* name, std::function<void(T&, V)> setter) {
        FieldSpec spec;
        spec.expected = ExpectedForm<V>();
        spec.accepts = [](const nlohmann::json& json) {
            V probe{};
            return ReadValue(json, probe);
        };
        spec.apply = [setter](Component& component, const nlohmann::json& json, const ObjectResolver&) {
            V value{};
            ReadValue(json, value);
            setter(static_cast<T&>(component), std::move(value));
        };
        type_.fields[name] = std::move(spec);
        return *this;
    }
    template <class V>
    FieldTable& Property(const char* name, std::function<V(const T&)> getter,
                         std::function<void(T&, V)> setter) {
        Property<V>(name, setter);
        type_.fields[name].copy = [getter, setter](const Component& from, Component& to, const CopyMap&) {
            setter(static_cast<T&>(to), getter(static_cast<const T&>(from)));
        };
        return *this;
    }

    // The address of a document (a master, another template) or of a picture or sound.
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldTable& Document(const char* name, M C::*member) {
        return Address(name, member, FieldSpec::Kind::DocumentAddress);
    }
    // A list of document addresses.
    template <class C>
    requires std::is_base_of_v<C, T> FieldTable& Documents(const char* name,
                                                           std::vector<std::string> C::*member) {
        FieldSpec spec;
        spec.kind = FieldSpec::Kind::DocumentAddress;
        spec.list = true;
        spec.expected = "a list of addresses";
        spec.accepts = [](const nlohmann::json& json) {
            return json.is_array() &&
                   std::all_of(json.begin(), json.end(), [](const auto& item) { return item.is_string(); });
        };
        spec.apply = [member](Component& component, const nlohmann::json& json, const ObjectResolver&) {
            auto& addresses = static_cast<T&>(component).*member;
            addresses.clear();
            for (const auto& address : json) {
                addresses.push_back(address.get<std::string>());
            }
        };
        spec.copy = CopyOf(member);
        type_.fields[name] = std::move(spec);
        return *this;
    }
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldTable& Media(const char* name, M C::*member) {
        return Address(name, member, FieldSpec::Kind::MediaAddress);
    }

    // An object of the template by path; the object itself, or its component of type U.
    template <class U> FieldTable& Reference(const char* name, Ref<U> T::*member) {
        FieldSpec spec = ReferenceSpec<U>();
        spec.apply = [member](Component& component, const nlohmann::json& json,
                              const ObjectResolver& resolver) {
            static_cast<T&>(component).*member = Resolve<U>(json.get<std::string>(), resolver);
        };
        spec.copy = [member](const Component& from, Component& to, const CopyMap& copies) {
            static_cast<T&>(to).*member = copies.Remap(static_cast<const T&>(from).*member);
        };
        type_.fields[name] = std::move(spec);
        return *this;
    }
    template <class U> FieldTable& References(const char* name, std::vector<Ref<U>> T::*member) {
        FieldSpec spec = ReferenceSpec<U>();
        spec.list = true;
        spec.expected = "a list of object paths";
        spec.accepts = [](const nlohmann::json& json) {
            return json.is_array() &&
                   std::all_of(json.begin(), json.end(), [](const auto& item) { return item.is_string(); });
        };
        spec.apply = [member](Component& component, const nlohmann::json& json,
                              const ObjectResolver& resolver) {
            auto& refs = static_cast<T&>(component).*member;
            refs.clear();
            for (const auto& path : json) {
                refs.push_back(Resolve<U>(path.get<std::string>(), resolver));
            }
        };
        spec.copy = [member](const Component& from, Component& to, const CopyMap& copies) {
            auto& refs = static_cast<T&>(to).*member;
            refs.clear();
            for (const Ref<U>& original : static_cast<const T&>(from).*member) {
                refs.push_back(copies.Remap(original));
            }
        };
        type_.fields[name] = std::move(spec);
        return *this;
    }

private:
    template <class M, class C> FieldTable& Address(const char* name, M C::*member, FieldSpec::Kind kind) {
        FieldSpec spec;
        spec.kind = kind;
        spec.expected = "an address";
        spec.accepts = [](const nlohmann::json& json) { return json.is_string(); };
        spec.apply = [member](Component& component, const nlohmann::json& json, const ObjectResolver&) {
            ReadValue(json, static_cast<T&>(component).*member);
        };
        spec.copy = CopyOf(member);
        type_.fields[name] = std::move(spec);
        return *this;
    }

    template <class M, class C> static auto CopyOf(M C::*member) {
        return [member](const Component& from, Component& to, const CopyMap&) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
    }

    template <class U> static FieldSpec ReferenceSpec() {
        FieldSpec spec;
        spec.kind = FieldSpec::Kind::ObjectReference;
        spec.expected = "an object path";
        spec.accepts = [](const nlohmann::json& json) { return json.is_string(); };
        if constexpr (!std::is_same_v<U, GameObject>) {
            spec.wants = [](const Component& component) {
                return dynamic_cast<const U*>(&component) != nullptr;
            };
        }
        return spec;
    }

    template <class U> static Ref<U> Resolve(std::string_view path, const ObjectResolver& resolver) {
        GameObject* object = resolver.Find(path);
        if constexpr (std::is_same_v<U, GameObject>) {
            return Ref<U>(object);
        } else {
            return Ref<U>(object != nullptr ? object->GetComponent<U>() : nullptr);
        }
    }

    ComponentType& type_;
};

// The component types templates can name. The engine's own are there from the start; each game
// folder adds its behaviours at start-up (registering a name again replaces it).
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name, const std::function<void(FieldTable<T>&)>& describe = {}) {
        ComponentType type;
        type.name = name;
        type.add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
        type.make = [] { return std::make_unique<T>(); };
        FieldTable<T> table(type);
        if (describe) {
            describe(table);
        }
        names_[std::type_index(typeid(T))] = name;
        types_[std::move(name)] = std::move(type);
        ++generation_;
    }

    const ComponentType* Find(std::string_view name) const;
    // The type of a live component, by its class; null for one no template can name.
    const ComponentType* TypeOf(const Component& component) const;
    // Changes with every registration, so what was checked against the registry knows when it is stale.
    std::size_t Generation() const { return generation_; }

private:
    std::map<std::string, ComponentType, std::less<>> types_;
    std::unordered_map<std::type_index, std::string> names_;
    std::size_t generation_ = 0;
};

ComponentRegistry& GetComponentRegistry();

} // namespace engine::templates
