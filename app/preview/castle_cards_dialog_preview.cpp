// castle-cards-dialog-preview --dialog CLASS --lang LANGUAGE --script FILE [--size WxH]
// Opens one common dialog with sample texts over an empty screen and plays the script against it
// headless, so its screenshots show the dialog as the game draws it.
#include "app/components/game_components.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/preview/dialog_samples.h"
#include "app/scoped_text_measurer.h"
#include "app/stop_signals.h"
#include "engine/assets.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/null_renderer.h"
#include "engine/preferences.h"
#include "engine/run_statics.h"
#include "engine/sdl/sdl_font.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "presentation/dialog/developer_alert.h"
#include "screens/home/home_notices.h"
#include "state/services/services.h"
#include "state/text/localize_master.h"

#include <iostream>
#include <map>
#include <string>

namespace {

// Reports each save as successful without writing anything, so a preview leaves no preferences
// file behind.
class PreviewPreferences final : public engine::PreferenceTable {
public:
    bool Save() override { return true; }
};

// The screen a dialog opens on: the main canvas at the design resolution over a dark backdrop.
void MakeScreen(engine::World& world) {
    engine::GameObject& canvas = world.CreateObject("MainCanvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>().referenceResolution = {1280, 1920};
    engine::GameObject& backdrop = world.CreateObject("Backdrop", &canvas);
    auto& rect = backdrop.AddComponent<engine::ui::RectTransform>();
    // Anchors on opposite corners with no extra size stretch the backdrop over its whole parent
    // canvas, whatever the screen size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    backdrop.AddComponent<engine::ui::Image>().color = engine::Color{0.16f, 0.2f, 0.3f, 1};
}

// Returns the exit code for bad arguments, so main can print the text and leave in one statement.
int Usage() {
    std::cerr << "usage: castle-cards-dialog-preview --dialog CLASS --lang Japanese|English|Spanish|"
                 "ChineseSimplified --script FILE [--size WxH]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> arguments;
    // Arguments are read as name and value pairs. A last name without a value is dropped, and when
    // a name is repeated its last value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        arguments[argv[i]] = argv[i + 1];
    }
    Language language = Language::Unknown;
    // FromName fills language as a side effect of the check; a name that yields Unknown is refused
    // too, since no sample could be shown in it.
    if (!arguments.contains("--dialog") || !arguments.contains("--script") ||
        !FromName(arguments["--lang"], language) || language == Language::Unknown) {
        return Usage();
    }
    app::ScreenSize size = app::HeadlessScreenSize;
    if (arguments.contains("--size")) {
        // Borrows the game's own parser, so a size here has the same form and limits: both sides
        // from 1 to 8192 pixels.
        const app::ParsedOptions parsed = app::ParseOptions({"--size", arguments["--size"]});
        if (parsed.outcome != app::ParsedOptions::Outcome::Run || !parsed.options.size) {
            return Usage();
        }
        size = *parsed.options.size;
    }
    // Read before the engine is set up, so a bad script ends the program with nothing to undo.
    app::ParsedScript script = app::ReadScript(arguments["--script"]);
    if (!script.script) {
        std::cerr << "castle-cards-dialog-preview: " << script.error << '\n';
        return 2;
    }

    const app::StopSignals stop;
    // Declared before the measurer that is built from it, and therefore destroyed after it.
    const engine::sdl::SdlFont font;
    const app::ScopedTextMeasurer measurer(font);
    engine::ResetRunStatics();
    PreviewPreferences preferences;
    engine::SetPreferences(&preferences);
    engine::AssetSystem assets{std::filesystem::path(CASTLE_CARDS_CONTENT_DIR)};
    engine::SetAssets(&assets);
    engine::audio::RecordingAudioDevice audio;
    engine::audio::SetAudioDevice(&audio);
    int status = 0;
    {
        // The block ends the world's life before the audio device, assets and preferences are
        // unset below, so its teardown can still reach them.
        engine::World world;
        engine::NullRenderer renderer;
        world.SetRenderer(&renderer);
        world.MainCamera().SetScreenSize(size.width, size.height);
        app::RegisterGameComponents(engine::templates::GetComponentRegistry());
        // The notices a sample's confirmation may raise (a shortfall) open as they do in the game.
        screens::HomeNotices notices(world);
        services::Services::Install(notices);
        presentation::ShowDeveloperAlerts(world, [] {});
        // The language is chosen before the texts are refreshed and before any dialog is opened,
        // as the dialog takes its texts while it is being filled.
        Localization::SetCurrentLanguage(language);
        LocalizeMaster::ReflashAll();
        MakeScreen(world);
        if (!app::OpenSampleDialog(world, arguments["--dialog"], language)) {
            std::cerr << "castle-cards-dialog-preview: no sample of " << arguments["--dialog"] << '\n';
            return 2;
        }
        // The result is kept rather than returned, because the teardown below still has to run.
        status = app::RunScript(std::move(*script.script), world, font, stop, std::cerr);
        // Run statics go while the world and the global devices still exist. For the chat sample
        // this is where its client is closed and its temporary folder deleted.
        engine::ResetRunStatics();
    }
    // These globals point at locals of main, so they are cleared before those locals are
    // destroyed.
    engine::audio::SetAudioDevice(nullptr);
    engine::SetAssets(nullptr);
    engine::SetPreferences(nullptr);
    return status;
}
