/*
 * Checks how a list of package versions gets from a text, a file, a path or a URL into the log
 * and, on request, the clipboard, and how failures are reported. Requests finish while the app is
 * stepped, so the tests decide how much app time passes. The settings test at the end needs no app
 * and covers which overrides are kept.
 */
#include "support/app_test.hpp"
#include "support/loopback_server.hpp"
#include "devtools/versions/packages_versions_data_printer.hpp"
#include "devtools/versions/versions_viewer_consts.hpp"
#include "devtools/versions/versions_viewer_settings.hpp"

namespace {

using namespace testing;
using namespace Kelvro::VersionsViewer;
namespace Printer = PackagesVersionsDataPrinter;

class VersionsTest : public AppTest {
protected:
    /// The app's clock stands still meanwhile, so that a slow machine is not taken for a time-out.
    void Request(const std::string& path) {
        for (const auto task = Printer::PrintAndroidAsync(path, false); !task.IsCompleted();) {
            app->Step(0);
        }
    }
};

TEST_F(VersionsTest, FramesEveryLineAndCopiesOnlyWhenAsked) {
    const std::string rule = "[Versions Viewer] =============================";
    // The empty line in the middle gets a row of its own in the log.
    Printer::ProcessVersionsText("a 1\n\nb 2", false);
    EXPECT_THAT(log, ElementsAre(rule, "[Versions Viewer] === Packages and Versions === ", rule,
                                 "[Versions Viewer]    a 1", "[Versions Viewer]    ",
                                 "[Versions Viewer]    b 2", rule));
    EXPECT_EQ(host.Clipboard(), "");

    // ElementsAre matches the whole log, so earlier lines have to go first.
    log.clear();
    Printer::ProcessVersionsText("a 1", true);
    EXPECT_THAT(log,
                ElementsAre(rule, _, rule, _, rule, "[Versions Viewer] Copied versions to clipboard!", rule));
    EXPECT_EQ(host.Clipboard(), "a 1");

    log.clear();
    // Empty text and a missing file log one line each, without the frame, even when a copy is
    // asked for.
    Printer::ProcessVersionsText("", true);
    Printer::PrintFromFile("nowhere.txt", true);
    EXPECT_THAT(log, ElementsAre("[Versions Viewer] Empty versions text",
                                 "[Versions Viewer] File not found: nowhere.txt"));
}

TEST_F(VersionsTest, TheBuildListsAVersionForEveryPackage) {
    Printer::PrintFromFile(VersionsViewerConsts::PackagesVersionsDataFilePath(), true);
    // The text must start with the Cinch line, followed by at least one line that ends in a
    // version starting with a digit.
    EXPECT_THAT(host.Clipboard(), MatchesRegex("Cinch [0-9.]+\n([^\n]+ [0-9][^ \n]*\n)+"));
}

TEST_F(VersionsTest, RequestsPathsAndUrls) {
    data.Write("my versions.txt", "from a file");
    Request(data.Path() / "my versions.txt");
    EXPECT_TRUE(WasLogged("   from a file"));

    // The temporary server lives until the end of this statement, and Request returns after the
    // task is done, so it outlasts the request.
    Request(LoopbackServer("HTTP/1.0 200 OK\r\n\r\nfrom a server").Url());
    EXPECT_TRUE(WasLogged("   from a server"));

    // A failed request is logged with its path; Request itself does not throw.
    Request("/nowhere.txt");
    EXPECT_THAT(log.back(), MatchesRegex("\\[Versions Viewer\\] failed: .+\nPath: /nowhere.txt"));
}

TEST_F(VersionsTest, GivesUpARequestAfterTenSeconds) {
    const LoopbackServer silent("");
    const auto task = Printer::PrintAndroidAsync(silent.Url(), false);
    // Here app time does move: 9.9 seconds stay under the limit, and 0.2 more make 10.1 and pass
    // it.
    Wait(9.9f);
    EXPECT_FALSE(task.IsCompleted());
    Wait(0.2f);
    // The time-out is kept in the task and thrown when its result is asked for.
    EXPECT_THAT([&] { task.Result(); }, ThrowsMessage<Printer::TimeoutException>(HasSubstr("10000 ms")));
}

TEST(VersionsViewerSettingsTest, StoresOnlyWhatDiffersFromTheDefault) {
    Settings::VersionsViewerSettings settings;
    settings.SetVersionOverride("Physics", "1");
    // Names ignore case, so this replaces "1". The empty version for Audio stores nothing, which
    // leaves one entry.
    settings.SetVersionOverride("PHYSICS", "2");
    settings.SetVersionOverride("Audio", "");
    EXPECT_THAT(settings.overridesForFinders, SizeIs(1));
    // The first name that has an override wins: Audio has none, so physics answers. If none of the
    // names has one, the result carries the first name.
    EXPECT_EQ(settings.GetFinderOverrides({"Audio", "physics"}).versionOverride, "2");
    EXPECT_EQ(settings.GetFinderOverrides({"Audio", "Text"}).name, "Audio");

    // Setting a value back to its default removes the entry.
    settings.SetVersionOverride("physics", "");
    settings.SetDontPrintInBuildForCategory("other packages", false);
    EXPECT_THAT(settings.overridesForFinders, IsEmpty());
    EXPECT_THAT(settings.overridesForCategories, IsEmpty());

    // Reset is not the same as empty: it hides the other packages in the build again.
    settings.Reset();
    EXPECT_TRUE(settings.GetCategoryOverrides(settings.OtherPackages).dontPrintInBuild);
}

} // namespace
