#pragma once

#include <string>
#include <string_view>

namespace engine::templates {
class ComponentRegistry;
}

// What one dialog class declares beside it: its class, where its template lives and the
// behaviours that template names. The game's lists of dialogs hold these.
struct DialogRegistration {
    enum class Source { BuiltIn, Address };

    std::string_view className;
    Source source;
    // The built-in path below "Prefabs/Dialog/", or the reference below "Assets/Scenes/Dialog/".
    std::string_view path;
    // Registers the dialog's behaviour, and those only its template names, under their names.
    void (*registerComponents)(engine::templates::ComponentRegistry& registry);

    // The built-in name or catalogue address of the template.
    std::string TemplateName() const;
};
