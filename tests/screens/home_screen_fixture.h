#pragma once

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "presentation/ui/screen_registration.h"
#include "screens/home/home_notices.h"
#include "screens/screen_components.h"
#include "tests/screens/screen_fixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The home screens and their dialogs as the game builds them from the shipped templates, over the
// screen fixture, with the game's notices: a level-up and the gold shop open their dialogs.
class HomeScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* folder :
             {"Prefabs/Scenes", "Prefabs/Parts", "Prefabs/Home", "Prefabs/Effect", "Assets/Scenes/Dialog",
              "Assets/Model/BGM", "Assets/Model/Chest", "Sounds/BGM", "Sprites/Effect", "Sprites/Castle",
              "Sprites/Building", "Sprites/Ranking", "Sprites/Chest"}) {
            content_.CopyFrom(CASTLE_CARDS_CONTENT_DIR, folder);
        }
        for (const char* atlas : {"Sprites/Shop", "Sprites/Building", "Sprites/Chest"}) {
            std::ifstream shipped(std::string(CASTLE_CARDS_CONTENT_DIR) + "/" + atlas + ".json");
            content_.Write(atlas,
                           {std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()});
        }
        screens::RegisterScreenComponents(engine::templates::GetComponentRegistry());
        services::Services::Install(notices_);
    }
    void TearDown() override { services::Services::Uninstall(notices_); }

    // Loads the screen's scene as the game builds it and lets it draw its rows.
    void OpenScreen(const ScreenRegistration& screen) {
        World().Scenes().Register(std::string(screen.sceneName),
                                  [&screen](engine::World& world) { screen.Build(world); });
        World().LoadScene(std::string(screen.sceneName));
        Settle();
    }
    // The object at the path of names below the root; a missing one fails the test.
    static engine::GameObject& Below(engine::GameObject& root, const std::string& path) {
        std::istringstream names(path);
        std::string name;
        engine::GameObject* object = &root;
        while (object != nullptr && std::getline(names, name, '/')) {
            const auto& children = object->Children();
            const auto found = std::ranges::find(children, name, &engine::GameObject::Name);
            object = found != children.end() ? *found : nullptr;
        }
        if (object == nullptr) {
            throw std::logic_error("no object at " + path + " below " + root.Name());
        }
        return *object;
    }
    // The object at the path below the first loaded object of the path's first name.
    engine::GameObject& At(const std::string& path) {
        const std::size_t slash = path.find('/');
        engine::GameObject* root = World().Find(path.substr(0, slash));
        if (root == nullptr) {
            throw std::logic_error("no object named " + path.substr(0, slash));
        }
        return slash == std::string::npos ? *root : Below(*root, path.substr(slash + 1));
    }
    template <class T> T& Component(const std::string& path) {
        T* found = At(path).GetComponent<T>();
        if (found == nullptr) {
            throw std::logic_error("no component at " + path);
        }
        return *found;
    }
    std::string TextAt(const std::string& path) { return Component<engine::ui::Text>(path).GetText(); }
    // Taps the object through the screen, then lets what it opens be filled in.
    void TapOn(const std::string& path) {
        ui_.Tap(At(path));
        Settle();
    }
    template <class T> std::vector<T*> Open() { return ui_.Open<T>(); }
    template <class T> T* Newest() { return ui_.Newest<T>(); }
    // Long enough for a button to take another tap.
    void Pause() { StepSeconds(1.1); }

    screens::HomeNotices notices_{World()};
};
