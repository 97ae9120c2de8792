/*
 * Compares dialog registrations and dialog templates in both directions: each registration is
 * followed to its template, then the templates lying in the dialog folders are checked on their
 * own. Both directions end in CheckRoot, which reads the component type names off a template's
 * root and looks either for one wanted class or for any type that proves to be a dialog. The
 * game's components are registered before the folder passes, because those resolve type names
 * through the registry.
 */
#include "tools/dialog_rules.h"

#include "app/components/game_components.h"
#include "engine/assets.h"
#include "engine/templates/component_registry.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <string>
#include <string_view>

namespace {

using engine::templates::ComponentRegistry;

// Makes a throwaway component and casts it, as the name alone does not tell whether its class
// derives from Dialog. A name unknown to the registry counts as no dialog.
bool IsDialogType(const ComponentRegistry& registry, std::string_view name) {
    const engine::templates::ComponentType* type = registry.Find(name);
    if (type == nullptr) {
        return false;
    }
    const auto probe = type->make();
    return dynamic_cast<const Dialog*>(probe.get()) != nullptr;
}

// The type names of the components on the template's root.
std::vector<std::string> RootTypes(const engine::AssetDocument& document) {
    std::vector<std::string> types;
    // A null document gives an empty list like one without components, so CheckRoot reports it
    // instead of reading through null.
    if (document == nullptr || !document->is_object() || !document->contains("components")) {
        return types;
    }
    for (const auto& component : (*document)["components"]) {
        if (component.is_object() && component.contains("type") && component["type"].is_string()) {
            types.push_back(component["type"].get<std::string>());
        }
    }
    return types;
}

// One matching component is enough. An empty wanted accepts any dialog type; otherwise the name
// must be equal, so a class derived from the wanted one does not match.
void CheckRoot(const engine::AssetDocument& document, const std::string& file,
               const ComponentRegistry& registry, std::string_view wanted, Violations& violations) {
    for (const std::string& type : RootTypes(document)) {
        if (wanted.empty() ? IsDialogType(registry, type) : type == wanted) {
            return;
        }
    }
    violations.push_back({file, "components",
                          wanted.empty() ? "a dialog template has a dialog on its root"
                                         : "the root has no " + std::string(wanted)});
}

void CheckCatalogue(engine::AssetSystem& assets, const ComponentRegistry& registry, Violations& violations) {
    for (const DialogRegistration* entry : app::GameDialogs()) {
        const std::string name = entry->TemplateName();
        const bool builtIn = entry->source == DialogRegistration::Source::BuiltIn;
        const std::string file = builtIn ? ContentPack::BuiltInFileOf(name) : ContentPack::FileOf(name);
        // A missing template is reported once, as a file; its root is then skipped.
        if (builtIn ? !assets.ContainsBuiltIn(name) : !assets.Contains(name)) {
            violations.push_back({file, "(file)", std::string(entry->className) + " has no template"});
            continue;
        }
        CheckRoot(builtIn ? assets.LoadBuiltIn(name) : assets.LoadDependency(name), file, registry,
                  entry->className, violations);
    }
}

} // namespace

void CheckDialogs(const ContentPack& /*pack*/, Violations& violations) {
    engine::AssetSystem& assets = engine::GetAssets();
    ComponentRegistry& registry = engine::templates::GetComponentRegistry();
    app::RegisterGameComponents(registry);
    CheckCatalogue(assets, registry, violations);
    const std::string builtInFolder = std::string("Prefabs/") + Dialog::BuiltInFolder;
    for (const std::string& name : assets.BuiltInNames()) {
        if (name.starts_with(builtInFolder)) {
            CheckRoot(assets.LoadBuiltIn(name), ContentPack::BuiltInFileOf(name), registry, "", violations);
        }
    }
    for (const std::string& address : assets.Addresses()) {
        if (address.starts_with(Dialog::AddressPrefix)) {
            CheckRoot(assets.LoadDependency(address), ContentPack::FileOf(address), registry, "", violations);
        }
    }
}
