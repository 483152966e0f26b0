/*
 * A command-line tool that bakes levels, prints what is wrong with them and can draw them on one
 * sheet. main turns the arguments into Options and the outcome into an exit code. Bake starts the
 * engine without a real host, takes each folder through loading, optional fitting, baking and
 * checking, and keeps the baked levels for the sheet at the end.
 */
#include "devtools/baking/level_baker.hpp"
#include "devtools/baking/level_checks.hpp"
#include "game/level/level_files.hpp"
#include "baker/contact_sheet.hpp"
#include "engine/assets/resources.hpp"
#include "engine/host/app.hpp"
#include "engine/host/null_host.hpp"

#include <CLI/CLI.hpp>

namespace {

// An empty value means a default: no folders stands for all levels, no assets path for the shipped
// assets, and no sheet path for drawing none.
struct Options {
    std::vector<std::string> folders;
    std::string assets;
    std::string sheet;
    int viewPixels = 400;
    bool fit = false;
};

/// Returns whether every level is free of faults.
bool Bake(const Options& options) {
    // Declared before the app that is built on it, so that it is destroyed after it.
    Engine::NullHost host;
    // The baker stores nothing, but an app wants a folder that exists.
    const Engine::App app(host,
                          {.assetsFolder = options.assets.empty() ? Engine::Resources::FindShippedAssets()
                                                                  : std::filesystem::absolute(options.assets),
                           .dataFolder = std::filesystem::temp_directory_path()});

    bool isClean = true;
    std::vector<Level::Parameters> baked;
    for (const std::string& folder :
         options.folders.empty() ? Gameplay::LevelFiles::Folders() : options.folders) {
        Level::Parameters level = Gameplay::LevelFiles::Load(folder);
        if (options.fit) {
            // Fitting comes before baking, so that the bake and the checks below work on the moved
            // nodes.
            Baking::FitNodes(level);
        }
        baked.push_back(Baking::BakeLevel(folder, level));
        // The checks look at the level that BakeLevel returned, not at the one that was loaded.
        const std::vector<std::string> warnings = Baking::CheckLevel(baked.back());
        for (const std::string& warning : warnings) {
            fmt::print("{}: warning: {}\n", folder, warning);
        }
        if (warnings.empty()) {
            fmt::print("{}: ok\n", folder);
        }
        // One level with warnings makes the result false for good, but the loop goes on so that a
        // single run reports on all the levels.
        isClean = isClean && warnings.empty();
    }
    if (!options.sheet.empty()) {
        // Drawn even when there were warnings, with the levels in the order they were baked.
        Baking::DrawContactSheet(baked, options.viewPixels).SavePng(options.sheet);
    }
    return isClean;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Writes the target.svg of levels, tidies their level.json and checks them.",
                     "cinch-baker");
    command.add_option("levels", options.folders,
                       "Folders under assets/levels; all of them when none is named");
    command.add_flag("--fit", options.fit, "Slide the nodes along their lines to just outside the sponge");
    command.add_option("--sheet", options.sheet, "Draw each level at its start, solved and stamped")
        ->type_name("FILE.png");
    // Sizes outside 64 to 2048 are refused while parsing, before any level is touched.
    command.add_option("--view", options.viewPixels, "Pixels across one view of the sheet")
        ->check(CLI::Range(64, 2048))
        ->capture_default_str();
    command.add_option("--assets", options.assets, "Another assets folder than the program's own")
        ->type_name("DIR");
    // Exits with 0 when no level had a warning, 1 when one had, and 2 when something threw, which
    // includes arguments that CLI11 rejects. A call for help is an exception too, derived from
    // std::exception, so it must be caught first to print the help and not count as an error.
    try {
        command.parse(argc, argv);
        return Bake(options) ? 0 : 1;
    } catch (const CLI::CallForHelp& help) {
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cinch-baker: {}\n", error.what());
        return 2;
    }
}
