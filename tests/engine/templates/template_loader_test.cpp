/*
 * Checks how JSON templates become trees of game objects: building, refusing faulty documents,
 * including one template in another, and cloning a live tree. The fixture registers a small
 * behaviour and writes the assets its sample dialog names. Tests then hand a document to
 * CheckTemplate, to Instantiate or, by address, to InstantiateAddress and InstantiateBuiltIn. Two
 * results recur: a faulty document gives a null root with its error in the log, and references are
 * resolved before a behaviour wakes. Records written to the content folder need a Rebuild before a
 * test loads them.
 */
#include "engine/behaviour.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/object_clone.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/nested_documents.h"
#include "tests/support/temp_content_folder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::templates {
namespace {

using Json = nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A behaviour with a field table: what it saw when it woke.
class Greeter final : public Behaviour {
public:
    // The fields up to next are bound by name in the fixture's registration, so a template can set
    // them. labelTextAtAwake is left out of that table and is filled by Awake alone.
    std::string greeting;
    int repeat = 1;
    Ref<ui::Text> label;
    Ref<GameObject> panel;
    std::vector<Ref<ui::Button>> buttons;
    AssetReference next;
    std::string labelTextAtAwake;

protected:
    // Reads through the label on purpose. If references were filled in after waking, this would
    // store "(no label)" and the tests comparing labelTextAtAwake would fail.
    void Awake() override { labelTextAtAwake = label ? label->GetText() : "(no label)"; }
};

class TemplateLoaderTest : public ::testing::Test {
protected:
    // Runs before each test, which matters because one test registers Greeter again without its
    // fields. Registering the full table here puts the fields back for whichever test comes next.
    TemplateLoaderTest() {
        GetComponentRegistry().Register<Greeter>("Greeter", [](FieldTable<Greeter>& table) {
            table.Field("greeting", &Greeter::greeting)
                .Field("repeat", &Greeter::repeat)
                .Reference("label", &Greeter::label)
                .Reference("panel", &Greeter::panel)
                .References("buttons", &Greeter::buttons)
                .Document("next", &Greeter::next);
        });
        // The sample dialog sets next to this address, and an address with no asset is a fault, so
        // without this record the dialog would not build.
        content_.WriteRecord("Assets/Next.asset", Json::object());
        // An output file stream does not create folders. Without this step the sprite would
        // silently not be written.
        std::filesystem::create_directories(content_.Root() / "Sprites");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the rebuild below looks at the folder.
        std::ofstream(content_.Root() / "Sprites" / "Frame.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64"></svg>)";
        // Comes after the writes so that they are found. A test that writes further records has to
        // call it again.
        content_.Rebuild();
    }

    // The root has no name, so it takes one from the address it is built under. Its Greeter stands
    // ahead of the children it refers to, so the paths can be resolved only once the children
    // exist. Paths start at the object that holds the component: "Panel/Title" is the child Title
    // of the child Panel. Cancel differs from the defaults in its active flag, transform and
    // interactable field, so that a value lost in building or cloning shows.
    static Json Dialog() {
        return Json::parse(R"({
          "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Greeter", "fields": {
              "greeting": "hello", "repeat": 3, "label": "Panel/Title", "panel": "Panel",
              "buttons": ["Panel/Ok", "Panel/Cancel"], "next": "Assets/Next.asset"}}],
          "children": [{"name": "Panel", "tag": "Dialog", "layer": 5,
            "components": [{"type": "Image", "fields": {"sprite": "Sprites/Frame", "type": "Sliced",
                                                          "color": "#ff000080"}}],
            "children": [
              {"name": "Title", "rect": {"sizeDelta": [400, 80]},
               "components": [{"type": "Text", "fields": {"text": "Hi", "fontSize": 40, "alignment": "MiddleCenter"}}]},
              {"name": "Ok", "components": [{"type": "Image"}, {"type": "Button"}]},
              {"name": "Cancel", "active": false, "transform": {"position": [1, 2, 3], "scale": [2, 2, 1]},
               "components": [{"type": "Button", "fields": {"interactable": false}}]}]}]})");
    }

    // Members are destroyed in reverse order, so the content folder outlives the pump and its
    // world.
    support::TempContentFolder content_;
    support::FramePump pump_;
    support::CapturedLog log_;
};

// Builds the whole sample dialog once and reads back one value of each kind: plain fields, an
// object reference, a component list, a document address, an enum, a colour, transforms and rects.
TEST_F(TemplateLoaderTest, BuildsTheTreeWithItsFieldsAndReferencesBeforeAnyBehaviourWakes) {
    GameObject* root = Instantiate(pump_.GetWorld(), Dialog(), "Prefabs/Dialog/HelloDialog");
    // Prints the logged errors on failure, because a null root alone does not say which field was
    // refused.
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(log_.Texts(LogLevel::Error));
    EXPECT_EQ(root->Name(), "HelloDialog") << "named after the address";
    auto* greeter = root->GetComponent<Greeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->greeting, "hello");
    EXPECT_EQ(greeter->repeat, 3);
    // "Hi" is the text of Panel/Title, so both the reference and the Text's own field were in
    // place when the Greeter woke.
    EXPECT_EQ(greeter->labelTextAtAwake, "Hi");
    ASSERT_TRUE(greeter->panel);
    EXPECT_EQ(greeter->panel->Tag(), "Dialog");
    EXPECT_EQ(greeter->panel->Layer(), 5);
    ASSERT_EQ(greeter->buttons.size(), 2u);
    EXPECT_EQ(greeter->buttons[1]->GetGameObject().Name(), "Cancel");
    EXPECT_FALSE(greeter->buttons[1]->Interactable());
    EXPECT_EQ(greeter->next.address, "Assets/Next.asset");

    const GameObject& panel = *greeter->panel;
    const auto* image = panel.GetComponent<ui::Image>();
    EXPECT_EQ(image->type, ui::ImageType::Sliced);
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(image->color.a, 128.0f / 255, 1e-6);
    const GameObject& cancel = greeter->buttons[1]->GetGameObject();
    EXPECT_FALSE(cancel.ActiveSelf());
    EXPECT_EQ(cancel.GetTransform().localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(panel.Children()[0]->GetComponent<ui::RectTransform>()->sizeDelta, (Vector2{400, 80}));
    EXPECT_EQ(panel.GetComponent<ui::RectTransform>(), nullptr) << "no rect authored, none made";
}

// Each case holds a single fault, and ElementsAre with one element demands exactly that error, so
// a follow-on error from the same fault would fail the test too.
TEST_F(TemplateLoaderTest, AFaultyTemplateBuildsNothingAndNamesEachFaultByAddressAndFieldPath) {
    struct Case {
        const char* name;
        const char* json;
        TemplateError error;
    };
    // A path is made of the JSON keys joined by dots, with list positions in brackets. In the
    // "list entry naming nothing" case "Ok" resolves and "Gone" does not, so only buttons[1] is
    // reported. A reference can fail in two ways with separate messages: nothing lies at the path,
    // or the object there lacks the component that the field's type asks for.
    const Case cases[] = {
        {"unknown component type",
         R"({"components": [{"type": "Sparkle"}]})",
         {"components[0].type", "unknown component type \"Sparkle\""}},
        {"unknown field",
         R"({"children": [{"components": [{"type": "Image", "fields": {"sprit": "x"}}]}]})",
         {"children[0].components[0].fields.sprit", "unknown field of Image"}},
        {"wrong type",
         R"({"components": [{"type": "Text", "fields": {"fontSize": "big"}}]})",
         {"components[0].fields.fontSize", "wrong type: expected a whole number"}},
        {"unknown enum member",
         R"({"components": [{"type": "Image", "fields": {"type": "Tiled"}}]})",
         {"components[0].fields.type", "wrong type: expected a member's name"}},
        {"path naming nothing",
         R"({"components": [{"type": "Greeter", "fields": {"label": "Panel/Nope"}}]})",
         {"components[0].fields.label", "no object at \"Panel/Nope\""}},
        {"object without the component wanted",
         R"({"components": [{"type": "Greeter", "fields": {"label": "Box"}}], "children": [{"name": "Box"}]})",
         {"components[0].fields.label", "the object at \"Box\" has no component of the kind wanted"}},
        {"list entry naming nothing",
         R"({"components": [{"type": "Greeter", "fields": {"buttons": ["Ok", "Gone"]}}],
             "children": [{"name": "Ok", "components": [{"type": "Button"}]}]})",
         {"components[0].fields.buttons[1]", "no object at \"Gone\""}},
        {"missing sprite",
         R"({"components": [{"type": "Image", "fields": {"sprite": "Sprites/None"}}]})",
         {"components[0].fields.sprite", "no asset at \"Sprites/None\""}},
        {"missing document",
         R"({"components": [{"type": "Greeter", "fields": {"next": "Assets/Gone"}}]})",
         {"components[0].fields.next", "no asset at \"Assets/Gone\""}},
        {"unknown object key", R"({"children": [{"nmae": "Typo"}]})", {"children[0].nmae", "unknown field"}},
        {"bad rect value",
         R"({"rect": {"pivot": [0.5]}})",
         {"rect.pivot", "wrong type: expected a list of 2 numbers"}},
        {"children not a list",
         R"({"children": {}})",
         {"children", "wrong type: expected a list of objects"}},
    };
    // Takes every document through the check alone and then through a real build, so that both
    // report the same fault.
    for (const Case& c : cases) {
        const Json document = Json::parse(c.json);
        EXPECT_THAT(CheckTemplate(document, "Prefabs/Broken", GetComponentRegistry()), ElementsAre(c.error))
            << c.name;
        // The match on the log below wants exactly one error, so what earlier cases logged has to
        // go first.
        log_.Clear();
        // Counted afresh for each case. An equal count afterwards shows that the refusal left no
        // partly built objects in the world, which the null result alone would not show.
        const std::size_t before = pump_.GetWorld().ObjectCount();
        EXPECT_EQ(Instantiate(pump_.GetWorld(), document, "Prefabs/Broken"), nullptr) << c.name;
        EXPECT_EQ(pump_.GetWorld().ObjectCount(), before) << c.name << ": nothing half-built";
        // The logged line is address, path and rule joined by colons, for example: Prefabs/Broken:
        // rect.pivot: wrong type: expected a list of 2 numbers.
        EXPECT_THAT(log_.Texts(LogLevel::Error),
                    ElementsAre("Prefabs/Broken: " + c.error.path + ": " + c.error.rule))
            << c.name;
    }
}

// Twenty thousand levels once overflowed the stack of the check.
TEST_F(TemplateLoaderTest, ATemplateNestedPastTheLimitIsRefusedAtTheFirstLevelTooDeep) {
    // The limit itself is still allowed; the refusal starts one level further down.
    EXPECT_THAT(
        CheckTemplate(support::NestedTemplate(MaxObjectDepth), "Prefabs/Deep", GetComponentRegistry()),
        IsEmpty());
    // Builds the path of the first object past the limit: one "children[0]" for each allowed
    // level, with a dot before all but the first. The loop follows MaxObjectDepth, while the
    // expected message below spells out 32.
    std::string tooDeep;
    for (std::size_t level = 1; level <= MaxObjectDepth; ++level) {
        tooDeep += tooDeep.empty() ? "children[0]" : ".children[0]";
    }
    // One level too many and twenty thousand must give the same single error at the same path,
    // which shows that the check stops descending there instead of reporting deeper levels as
    // well.
    for (const std::size_t depth : {MaxObjectDepth + 1, std::size_t{20'000}}) {
        EXPECT_THAT(CheckTemplate(support::NestedTemplate(depth), "Prefabs/Deep", GetComponentRegistry()),
                    ElementsAre(TemplateError{tooDeep, "objects nest deeper than 32 levels"}))
            << depth;
    }
    // The build has to refuse the document as well, without first recursing through its levels.
    EXPECT_EQ(Instantiate(pump_.GetWorld(), support::NestedTemplate(20'000), "Prefabs/Deep"), nullptr);
}

TEST_F(TemplateLoaderTest, TemplatesLoadByAddressAndAsBuiltIns) {
    content_.WriteRecord("Prefabs/Parts/Badge", Json::parse(R"({"components": [{"type": "Image"}]})"));
    // Stored under Resources/ but asked for below without that prefix, which is how
    // InstantiateBuiltIn addresses it.
    content_.WriteRecord("Resources/Prefabs/Parts/Dot", Json::parse(R"({"name": "Spot"})"));
    content_.Rebuild();
    World& world = pump_.GetWorld();
    GameObject& parent = world.CreateObject("Parent");
    // Passing a parent hangs the new root under it; the calls below that leave it out build
    // without one.
    GameObject* badge = InstantiateAddress(world, "Prefabs/Parts/Badge", &parent);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Parent(), &parent);
    EXPECT_NE(badge->GetComponent<ui::Image>(), nullptr);
    GameObject* dot = InstantiateBuiltIn(world, "Prefabs/Parts/Dot");
    ASSERT_NE(dot, nullptr);
    // A name in the document wins over the last part of the address, which would have given "Dot".
    EXPECT_EQ(dot->Name(), "Spot");
    // A missing template is reported by a null result, so callers have to test the pointer before
    // using it.
    EXPECT_EQ(InstantiateAddress(world, "Prefabs/Parts/Missing"), nullptr);
    EXPECT_TRUE(IsTemplateAddress("Prefabs/Parts/Badge"));
    EXPECT_FALSE(IsTemplateAddress("Assets/Model/Monster/Goblin.asset"));
}

// A template that has passed the check must not count as good for ever: what it may say depends on
// the field tables registered at the time of the build.
TEST_F(TemplateLoaderTest, ATemplateBuiltAgainIsCheckedAgainOnceTheComponentsItNamesHaveChanged) {
    content_.WriteRecord(
        "Prefabs/Parts/Hello",
        Json::parse(R"({"components": [{"type": "Greeter", "fields": {"greeting": "hi"}}]})"));
    content_.Rebuild();
    World& world = pump_.GetWorld();
    // Built twice so that the template has already been loaded and accepted before the registry
    // changes. The refusal further down therefore has to override an earlier success.
    for (int build = 0; build < 2; ++build) {
        GameObject* hello = InstantiateAddress(world, "Prefabs/Parts/Hello");
        ASSERT_NE(hello, nullptr) << "build " << build;
        EXPECT_EQ(hello->GetComponent<Greeter>()->greeting, "hi") << "build " << build;
    }
    // The same class, no longer with the field the template sets.
    GetComponentRegistry().Register<Greeter>("Greeter");
    log_.Clear();
    EXPECT_EQ(InstantiateAddress(world, "Prefabs/Parts/Hello"), nullptr);
    // Looks just for the field's name, so the exact wording of the message stays free to change
    // here.
    EXPECT_THAT(log_.Texts(LogLevel::Error), ::testing::Contains(::testing::HasSubstr("greeting")));
}

TEST_F(TemplateLoaderTest, AnIncludedTemplateIsCopiedWithItsOwnReferencesUnderTheNameAndPlacementGiven) {
    // Both references are relative to this template's own root: "Text" is its child, and the empty
    // path is the root itself. Every copy must therefore get references into itself, wherever it
    // is placed.
    content_.WriteRecord("Prefabs/Parts/Label", Json::parse(R"({
      "rect": {"pivot": [0, 1], "sizeDelta": [200, 50]},
      "components": [{"type": "Greeter", "fields": {"label": "Text", "panel": ""}}],
      "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"text": "part"}}]}]})"));
    // Includes the same template twice, once bare and once with a name, an active flag and a rect
    // of its own. The record lies under Resources/, yet the row below includes it without that
    // prefix.
    content_.WriteRecord("Resources/Prefabs/Parts/Pair", Json::parse(R"({
      "children": [{"template": "Prefabs/Parts/Label"},
                   {"name": "Right", "template": "Prefabs/Parts/Label", "active": false,
                    "rect": {"anchoredPosition": [220, 0]}}]})"));
    content_.Rebuild();
    // The label path crosses two includes and uses the names the objects have after copying:
    // "Right" is the name given at the include, not the template's own.
    const Json row = Json::parse(R"({
      "components": [{"type": "Greeter", "fields": {"label": "Pair/Right/Text", "buttons": []}}],
      "children": [{"name": "Pair", "template": "Prefabs/Parts/Pair"}]})");
    ASSERT_THAT(CheckTemplate(row, "Prefabs/Row", GetComponentRegistry()), IsEmpty());
    GameObject* built = Instantiate(pump_.GetWorld(), row, "Prefabs/Row");
    ASSERT_NE(built, nullptr);
    GameObject& pair = *built->Children().at(0);
    ASSERT_EQ(pair.Children().size(), 2u);
    GameObject& left = *pair.Children()[0];
    GameObject& right = *pair.Children()[1];
    EXPECT_EQ(left.Name(), "Label") << "unnamed, a copy takes its template's name";
    EXPECT_EQ(right.Name(), "Right");
    EXPECT_FALSE(right.ActiveSelf());
    const auto* rect = right.GetComponent<ui::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition, (Vector2{220, 0}));
    // The include's rect is merged key by key: anchoredPosition comes from the include, while the
    // size of 200 by 50 is kept from the template.
    EXPECT_EQ(rect->sizeDelta, (Vector2{200, 50})) << "what the copy does not say stays the template's";
    EXPECT_EQ(right.GetComponent<Greeter>()->panel.Get(), &right) << "\"\" is the copy's own root";
    EXPECT_EQ(right.GetComponent<Greeter>()->label.Get(), right.Children()[0]->GetComponent<ui::Text>());
    // The outer Greeter and the copy's own Greeter reach the same Text by different paths, one
    // from the row's root and one from the copy's root.
    EXPECT_EQ(built->GetComponent<Greeter>()->label.Get(), right.Children()[0]->GetComponent<ui::Text>());
}

TEST_F(TemplateLoaderTest, AnIncludeThatCannotBeMadeIsAFaultOfTheIncludingTemplate) {
    // Includes itself, so expanding it would not end without a limit on the depth.
    content_.WriteRecord("Prefabs/Parts/Loop",
                         Json::parse(R"({"children": [{"template": "Prefabs/Parts/Loop"}]})"));
    content_.WriteRecord("Prefabs/Parts/Plain", Json::parse(R"({"name": "Plain"})"));
    content_.WriteRecord(
        "Prefabs/Parts/Wrong",
        Json::parse(R"({"components": [{"type": "Greeter", "fields": {"label": "Nope"}}]})"));
    content_.Rebuild();
    struct Case {
        const char* name;
        const char* json;
        TemplateError error;
    };
    // An address in angle brackets marks the step into an included template, so a path shows both
    // where the include stands and where inside it the fault lies. The endless case steps into
    // Loop eight times and reports the ninth include, at the final ".children[0].template". In the
    // case of the fault inside the copy, the object is named "Wrong/Nope", with the copy's own
    // name in front. An empty components list beside an include is refused just as a filled one
    // would be, since the key itself is the fault.
    const Case cases[] = {
        {"missing template",
         R"({"children": [{"template": "Prefabs/Parts/None"}]})",
         {"children[0].template", "no template at \"Prefabs/Parts/None\""}},
        {"components beside the include",
         R"({"template": "Prefabs/Parts/Plain", "components": []})",
         {"components", "unknown field of an object that includes a template"}},
        {"fault inside the copy",
         R"({"children": [{"template": "Prefabs/Parts/Wrong"}]})",
         {"children[0]<Prefabs/Parts/Wrong>.components[0].fields.label", "no object at \"Wrong/Nope\""}},
        {"endless include",
         R"({"template": "Prefabs/Parts/Loop"})",
         {"<Prefabs/Parts/Loop>.children[0]<Prefabs/Parts/Loop>.children[0]<Prefabs/Parts/Loop>.children[0]<"
          "Prefabs/Parts/Loop>.children[0]<Prefabs/Parts/Loop>.children[0]<Prefabs/Parts/Loop>.children[0]<"
          "Prefabs/Parts/Loop>.children[0]<Prefabs/Parts/Loop>.children[0].template",
          "templates include each other more than 8 deep"}},
    };
    for (const Case& c : cases) {
        const Json document = Json::parse(c.json);
        EXPECT_THAT(CheckTemplate(document, "Prefabs/Broken", GetComponentRegistry()), ElementsAre(c.error))
            << c.name;
        log_.Clear();
        EXPECT_EQ(Instantiate(pump_.GetWorld(), document, "Prefabs/Broken"), nullptr) << c.name;
    }
}

// A part added only in code, which no template can name.
class Scribble final : public Component {};

// The source is changed after it was built, so a clone made from the template document instead of
// the live objects would fail here.
TEST_F(TemplateLoaderTest, ACloneCopiesWhatATemplateCanSayAtItsCurrentValuesAndPointsIntoItself) {
    World& world = pump_.GetWorld();
    GameObject& screen = world.CreateObject("Screen");
    GameObject& outside = world.CreateObject("Outside");
    GameObject* original = Instantiate(world, Dialog(), "Prefabs/Dialog/HelloDialog", &screen);
    ASSERT_NE(original, nullptr);
    auto& greeter = *original->GetComponent<Greeter>();
    // Changes a component that the Greeter refers to, not the Greeter itself. The original woke
    // with "Hi", so "Changed" in the copy's labelTextAtAwake shows that the copy woke anew, with
    // its label already set.
    greeter.label->SetText("Changed");
    greeter.greeting = "bye";
    // Points the field away from the cloned tree, to cover the reference that has to be kept as it
    // is and not moved into the copy.
    greeter.panel = outside;
    // Scribble is not registered, so the clone leaves it out while the Button beside it is copied.
    greeter.buttons[0]->GetGameObject().AddComponent<Scribble>();
    original->GetTransform().localScale = {0.5f, 0.5f, 1};

    GameObject& copy = CloneObject(*original, &screen);
    EXPECT_EQ(screen.Children().back(), &copy);
    EXPECT_EQ(copy.Name(), "HelloDialog");
    EXPECT_EQ(copy.GetTransform().localScale, (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(copy.GetComponent<ui::RectTransform>()->anchorMax, (Vector2{1, 1}));
    auto* copied = copy.GetComponent<Greeter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->greeting, "bye");
    EXPECT_EQ(copied->repeat, 3);
    EXPECT_EQ(copied->next.address, "Assets/Next.asset");
    EXPECT_EQ(copied->labelTextAtAwake, "Changed") << "woke with its fields in place";
    EXPECT_EQ(copied->panel.Get(), &outside) << "a reference outside the copy stays";
    ASSERT_TRUE(copied->label);
    EXPECT_EQ(&copied->label->GetGameObject().Root(), &copy.Root())
        << "a reference inside points into the copy";
    // Title's parent is Panel and Panel's parent is the clone. Two steps up thus tell this copy
    // from the original, which hangs under the same screen.
    EXPECT_EQ(copied->label->GetGameObject().Parent()->Parent(), &copy);
    ASSERT_EQ(copied->buttons.size(), 2u);
    const GameObject& cancel = copied->buttons[1]->GetGameObject();
    EXPECT_EQ(cancel.Parent()->Parent(), &copy);
    EXPECT_FALSE(cancel.ActiveSelf());
    EXPECT_FALSE(copied->buttons[1]->Interactable());
    EXPECT_EQ(cancel.GetTransform().localPosition, (Vector3{1, 2, 3}));
    // Fetched through the children because the copied panel field refers to the outside object.
    const GameObject& panel = *copy.Children().at(0);
    EXPECT_EQ(panel.Tag(), "Dialog");
    EXPECT_EQ(panel.Layer(), 5);
    EXPECT_EQ(panel.GetComponent<ui::Image>()->sprite, "Sprites/Frame");
    EXPECT_EQ(panel.Children()[0]->GetComponent<ui::Text>()->fontSize, 40);
    EXPECT_EQ(copied->buttons[0]->GetGameObject().GetComponent<Scribble>(), nullptr);
    EXPECT_EQ(greeter.label->GetGameObject().Parent()->Parent(), original) << "the original keeps its own";
}

} // namespace
} // namespace engine::templates
