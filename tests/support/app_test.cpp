/*
 * Runs an app whose frames are stepped by hand, so its frames advance only through `Step` and
 * `Wait`. `Restart` replaces the app and its log but keeps the data folder.
 */
#include "support/app_test.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/random.hpp"

using namespace Engine;

AppTest::AppTest() : settings{Resources::FindShippedAssets(), data.Path(), "en"} {
    Restart();
}

AppTest::~AppTest() {
    if (app) {
        EXPECT_EQ(Debug::ExceptionCount(), expectedExceptions);
    }
}

void AppTest::Restart() {
    // Destroys the old app before it builds the new one.
    app.emplace(host, settings);
    log.clear();
    // The same seed at each start keeps random choices repeatable.
    Random::Seed(1);
    Debug::SetQuiet(true);
    Debug::MessageReceived().Subscribe(*app,
                                       [this](LogType, const std::string& text) { log.push_back(text); });
}

void AppTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app->Step(1.0f / 60);
    }
}

void AppTest::Wait(float seconds) {
    // Rounds to the nearest frame: 0.29 s is 17.4 frames, so 17 are stepped.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

bool AppTest::WasLogged(const std::string& text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != line.npos; });
}
