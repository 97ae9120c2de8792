// castle-cards-make-game
//
// Makes a saved game for script runs from another: copies the saved game of FROM into TO, loads it
// headless as the game does, gives it the user id and whichever of the castle's name, the stage, the
// castle level and the level of every monster of its deck are asked for, and saves it. The copy
// keeps no preferences and no embedded backend, so its first run is a new installation's. Exits 0
// when the game was saved, 1 when it could not be (why on errors), 2 on a bad command line.
//   castle-cards-make-game FROM TO --user-id ID [--name NAME] [--stage N] [--castle-level N]
//                          [--monster-level N]
#include "app/frame_stats.h"
#include "app/game_session.h"
#include "app/headless_runner.h"
#include "app/scoped_text_measurer.h"
#include "engine/null_renderer.h"
#include "engine/sdl/sdl_font.h"
#include "state/models/castle.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage = "usage: castle-cards-make-game FROM TO --user-id ID [--name NAME] [--stage N]\n"
                              "                              [--castle-level N] [--monster-level N]\n";
// The load of a saved game takes a few frames; this is long past any.
constexpr int MaxLoadFrames = 64 * 60;

struct Wanted {
    fs::path from;
    fs::path to;
    std::string userId;
    std::optional<std::string> name;
    std::optional<int> stage;
    std::optional<int> castleLevel;
    std::optional<int> monsterLevel;
};

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= 0 ? std::optional(value)
                                                                                  : std::nullopt;
}

std::optional<Wanted> ReadCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2 || arguments.size() % 2 != 0) {
        return std::nullopt;
    }
    Wanted wanted{arguments[0], arguments[1], {}, {}, {}, {}, {}};
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        const std::string& value = arguments[i + 1];
        std::optional<int>* number = option == "--stage"           ? &wanted.stage
                                     : option == "--castle-level"  ? &wanted.castleLevel
                                     : option == "--monster-level" ? &wanted.monsterLevel
                                                                   : nullptr;
        if (number != nullptr) {
            *number = WholeNumber(value);
            if (!*number) {
                return std::nullopt;
            }
        } else if (option == "--user-id" && !value.empty()) {
            wanted.userId = value;
        } else if (option == "--name" && !value.empty()) {
            wanted.name = value;
        } else {
            return std::nullopt;
        }
    }
    return wanted.userId.empty() ? std::nullopt : std::optional(wanted);
}

// Why the loaded game cannot take what is wanted; none when it took it.
std::optional<std::string> Shape(GameData& game, const Wanted& wanted) {
    const std::shared_ptr<Deck> deck = game.CurrentDeck();
    if (deck == nullptr) {
        return "the saved game has no deck";
    }
    game.userId = wanted.userId;
    if (wanted.name) {
        game.castle.name = wanted.name;
    }
    if (wanted.stage) {
        game.castle.AddReward(*wanted.stage - game.castle.Attacks(), 0, 0, true);
    }
    while (wanted.castleLevel && game.castle.Level() < *wanted.castleLevel &&
           game.castle.AddExpQuietly(game.castle.NextExp())) {
    }
    if (game.castle.Attacks() != wanted.stage.value_or(game.castle.Attacks()) ||
        game.castle.Level() != wanted.castleLevel.value_or(game.castle.Level())) {
        return "the stage or the castle level cannot be what is asked (they are " +
               std::to_string(game.castle.Attacks()) + " and " + std::to_string(game.castle.Level()) + ")";
    }
    if (wanted.monsterLevel) {
        for (const std::shared_ptr<Monster>& monster : deck->Monsters(game)) {
            monster->level = *wanted.monsterLevel;
            monster->Save();
        }
    }
    game.Save();
    return std::nullopt;
}

int Make(const Wanted& wanted) {
    std::error_code error;
    fs::remove_all(wanted.to, error);
    fs::copy(wanted.from, wanted.to, fs::copy_options::recursive, error);
    if (error) {
        std::cerr << "castle-cards-make-game: cannot copy " << wanted.from << ": " << error.message() << '\n';
        return 1;
    }
    app::Options options;
    options.headless = true;
    options.dataDirectory = wanted.to;
    {
        const engine::sdl::SdlFont font;
        const app::ScopedTextMeasurer measurer(font);
        engine::NullRenderer renderer;
        const std::unique_ptr<app::GameSession> session = app::GameSession::Open(options, std::cerr);
        if (session == nullptr) {
            return 1;
        }
        session->GetWorld().SetRenderer(&renderer);
        for (int frame = 0; frame < MaxLoadFrames && !DataCenter::loaded; ++frame) {
            app::StepFrame(session->GetWorld(), app::HeadlessFrameSeconds, nullptr);
        }
        const std::optional<std::string> problem =
            DataCenter::loaded ? Shape(*DataCenter::data, wanted) : "the saved game did not load";
        if (problem) {
            std::cerr << "castle-cards-make-game: " << *problem << '\n';
            return 1;
        }
        if (!session->Close()) {
            std::cerr << "castle-cards-make-game: the game could not be saved\n";
            return 1;
        }
    }
    // A new installation's: its own account at its first sign-in.
    fs::remove(wanted.to / "preferences.json", error);
    fs::remove_all(wanted.to.string() + "-online", error);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Wanted> wanted = ReadCommandLine({argv + 1, argv + argc});
    if (!wanted) {
        std::cerr << Usage;
        return 2;
    }
    return Make(*wanted);
}
