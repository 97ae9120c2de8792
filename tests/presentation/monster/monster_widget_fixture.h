#pragma once

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "presentation/ui/presentation_components.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/shipped_content.h"
#include "tests/support/ui_builder.h"

#include <gtest/gtest.h>

// The shipped pack on a 720 x 1280 screen canvas, with the presentation behaviours templates name.
class MonsterWidgetFixture : public ::testing::Test {
protected:
    MonsterWidgetFixture() : canvas_(support::MakeScreenCanvas(world(), 720, 1280, {720, 1280})) {
        RegisterPresentationComponents(engine::templates::GetComponentRegistry());
        pump_.Step();
    }
    ~MonsterWidgetFixture() override {
        // Loads still under way end before the world goes.
        pump_.Step(3);
    }

    engine::World& world() { return pump_.GetWorld(); }
    engine::GameObject& Make(const char* templateName) {
        engine::GameObject* made = engine::templates::InstantiateBuiltIn(world(), templateName, &canvas_);
        EXPECT_NE(made, nullptr) << templateName;
        return *made;
    }

    // The content outlives the world, whose objects let go of their loads as they go.
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::FramePump pump_;
    engine::GameObject& canvas_;
    // A language a test picks stays with it.
    support::MemoryPreferences preferences_;
    support::FreshRun fresh_;
};
