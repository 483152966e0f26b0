/*
 * Tests what surrounds the puzzle: the falling and shaking sponge, the stamp, the cameras, the
 * backdrop, the confetti and the silhouette. The fixture itself acts as the gameplay controller,
 * so it receives the landing report and the input blocker, and it records callbacks in a list.
 * Waits are placed around the moments at which an animation changes state. Much of the checking
 * concerns leftovers: what an interrupted animation must not do to the next attempt.
 */
#include "support/stage_test.hpp"

#include "game/flow/i_gameplay_controller.hpp"
#include "game/level/level_files.hpp"
#include "game/stage/backdrop.hpp"
#include "game/stage/level_end_fxs.hpp"
#include "game/stage/siluet.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SetPiecesTest : public StageTest, public Gameplay::IGameplayController {
protected:
    SetPiecesTest() {
        // The view gets the fixture as its controller before the first level starts, so its
        // reports arrive here from the beginning.
        stage.gameView.Construct(*this);
        StartLevel();
    }

    void AddInputBlocker(Gameplay::Condition& condition) override { blocker = &condition; }
    void OnInitializationCompleted() override { calls.emplace_back("landed"); }

    // The sponge is generated before the camera is moved and the stamp is reset, the same steps a
    // test repeats after it changes the level.
    void StartLevel() {
        stage.spongeController.GenerateSponge(level);
        stage.cameraController.GoNear(level.spongeType);
        stage.stampController.Initialize();
    }

    void Win() {
        // The two callbacks are recorded under different names, so a test can tell the print from
        // the end of the whole sequence.
        stage.stampController.Activate(
            level, [this] { calls.emplace_back("stamped"); }, [this] { calls.emplace_back("complete"); });
        stage.spongeController.OnLevelSuccessful();
    }

    // The comparison is exact, so an animation has to end on the identity matrix itself and not
    // merely near it.
    bool IsAtRest() const { return stage.gameView.SpongeContainer().LocalToWorld() == Engine::Mat4(1); }
    const Engine::Material& Foam() const { return stage.spongeController.Sponge().Material(); }
    static bool HasStampModel() { return Engine::Scene::Current().Find<Stamp>(); }

    Level::Parameters level = Gameplay::LevelFiles::Load("fish");
    // Null until the view hands over its condition; the tests read it through this pointer without
    // a check.
    Gameplay::Condition* blocker = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SetPiecesTest, ANewTargetDropsInAndIsAtRestWhenInputReturns) {
    stage.spongeController.ActivateFallAnimation();
    EXPECT_FALSE(IsAtRest());
    // At 0.95 seconds the sponge already lies still while input is blocked; at 1.05 the block is
    // gone. Input therefore never returns to a moving sponge.
    Wait(0.95f);
    EXPECT_TRUE(blocker->IsMet());
    EXPECT_TRUE(IsAtRest());
    Wait(0.1f);
    EXPECT_FALSE(blocker->IsMet());

    stage.spongeController.OnLevelFail();
    Wait(0.1f);
    EXPECT_FALSE(IsAtRest());
    Wait(0.6f);
    // The sponge has dropped in once already, so a retry after a failure puts it at rest at once.
    // That is why "landed", the sound and the haptic occur a single time below.
    stage.spongeController.ActivateFallAnimation();
    EXPECT_TRUE(IsAtRest());
    EXPECT_FALSE(blocker->IsMet());
    Wait(2);
    EXPECT_THAT(calls, ElementsAre("landed"));
    EXPECT_THAT(PlayedSounds(), ElementsAre("sponge_drop"));
    EXPECT_THAT(haptics.played, ElementsAre("soft"));
}

TEST_F(SetPiecesTest, TheStampPrintsWhileItSquashesTheSpongeAndThenLeaves) {
    // The opacity is given in percent: 35 becomes an alpha of 0.35.
    level.shadowStampOpacity = 35;
    Win();
    // At 1.08 seconds the stamp has not yet touched the sponge; by 1.25 the sponge is squashed
    // below 0.7 of its height and the print is there. The print thus appears while the stamp
    // covers it.
    Wait(1.08f);
    EXPECT_TRUE(IsAtRest());
    EXPECT_EQ(Foam().GetFloat("_Stamping"), 0);

    Wait(0.17f);
    EXPECT_LT(stage.gameView.SpongeContainer().LocalScale().y, 0.7f);
    EXPECT_EQ(Foam().GetFloat("_Stamping"), 1);
    EXPECT_FLOAT_EQ(Foam().GetColor("_ImageShadowColor").a, 0.35f);
    EXPECT_THAT(calls, ElementsAre("stamped"));
    EXPECT_TRUE(HasStampModel());

    Wait(2);
    EXPECT_THAT(calls, ElementsAre("stamped", "complete"));
    EXPECT_THAT(PlayedSounds(), ElementsAre("stamp", "sponge_jump"));
    EXPECT_FALSE(HasStampModel());
    EXPECT_TRUE(IsAtRest());
}

TEST_F(SetPiecesTest, ALevelWithoutAPictureStillCompletes) {
    // With no picture there is nothing to print, so "stamped" is not reported, but "complete" must
    // still come or the game would stand still.
    level.stamp.clear();
    StartLevel();
    Win();
    Wait(3);
    EXPECT_THAT(calls, ElementsAre("complete"));
}

TEST_F(SetPiecesTest, NothingOfAnAbandonedAttemptReachesTheNext) {
    const Vec3 near = stage.cameras.gameplayCamera->Object().Position();
    // Each case is a moment to interrupt and a way to get there. The two wins are cut off at 0.9
    // seconds, before the stamp lands, and at 1.4, after the print.
    const std::pair<float, Action> cases[] = {
        {0.2f, [&] { stage.gameView.ActivateFallAnimation(); }},
        {0.2f, [&] { stage.gameView.FailShake(); }},
        {0.2f, [&] { stage.cameraController.GoAway(); }},
        {0.9f, [&] { Win(); }},
        {1.4f, [&] { Win(); }},
    };
    for (const auto& [seconds, begin] : cases) {
        begin();
        Wait(seconds);
        // Whatever happened before the interruption is legitimate; from here on any call or sound
        // is a leftover.
        calls.clear();
        host.sounds.clear();

        // The sponge is kept and not generated again, so its pose and its material have to be
        // reset by these calls.
        stage.spongeController.EndAttempt();
        stage.cameraController.GoNear(level.spongeType);
        stage.stampController.Initialize();
        // The step comes after the checks, so the first round already demands rest and free input
        // before a single frame has passed.
        for (int frame = 0; frame < 120; ++frame, Step()) {
            ASSERT_TRUE(IsAtRest());
            ASSERT_FALSE(blocker->IsMet());
        }
        EXPECT_THAT(calls, IsEmpty());
        EXPECT_THAT(PlayedSounds(), IsEmpty());
        EXPECT_FALSE(HasStampModel());
        EXPECT_EQ(Foam().GetFloat("_Stamping"), 0);
        EXPECT_EQ(stage.cameras.gameplayCamera->Object().Position(), near);
    }
}

TEST_F(SetPiecesTest, EveryScreenFramesTheSpongeAlikeAndIsCoveredByItsOwnSurface) {
    // The surface follows the ratio of width to height: 540 by 1260 is 0.43 and narrow, 0.51 to
    // 0.69 takes the default, and 720 by 960 is 0.75 and wide.
    const std::pair<Engine::IVec2, std::string> screens[] = {
        {{540, 1260}, "surface_narrow"},   {{810, 1600}, "surface_default"}, {{540, 960}, "surface_default"},
        {{1100, 1600}, "surface_default"}, {{720, 960}, "surface_wide"},     {{1920, 1080}, "surface_wide"}};
    for (const auto& [size, picture] : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        host.SetScreenSize(size);
        stage.cameraController.GoNear(level.spongeType);
        GameObject& backdrop = Gameplay::MakeBackdrop(root, "themes/basic", stage.cameras).Object();
        const Vec2 rim = stage.cameras.gameplayCamera->WorldToScreenPoint({6.3f, 1, 0});
        // The same point of the world has to land at the same offset from the middle of the
        // screen, measured in UI units, whatever the size.
        EXPECT_LT(glm::distance(rim, Vec2(size) / 2.0f + Vec2(540, -90) * Engine::UiScale()), 0.5f);

        // The surface is checked after the camera has pulled back, when it has to cover the
        // largest view.
        stage.cameraController.GoAway();
        Wait(0.6f);
        GameObject& surface = backdrop.Child(0);
        EXPECT_EQ(surface.Get<Engine::MeshRenderer>().GetMaterial().GetTexture("_MainTex")->File().stem(),
                  picture);
        const auto pixelOf = [&](float corner) {
            return Vec2(stage.cameras.environmentCamera->WorldToScreenPoint(
                surface.TransformPoint({corner, corner, 0})));
        };
        // Two opposite corners of the surface span the covered area; it is enough that both
        // corners of the screen lie within it.
        const Engine::Area covered{pixelOf(-0.5f), pixelOf(0.5f)};
        EXPECT_TRUE(covered.Contains(Vec2(0)) && covered.Contains(size));
    }
}

TEST_F(SetPiecesTest, BothCamerasPullBackByTheSameFactor) {
    // No final position is given for the gameplay camera. The environment camera goes from 10 to
    // 20, a factor of 2, so the gameplay camera must go from (0, 4, -1) to (0, 8, -2).
    Gameplay::SpongesSettings shapes{{{.gameplayCameraStartPosition = {0, 4, -1},
                                       .environmentCameraStartPosition = {0, 10, -10},
                                       .environmentCameraFinalPosition = {0, 20, -20}}}};
    auto& controller = root.Add<Gameplay::CameraController>(stage.cameras, shapes);
    controller.GoNear(shapes.sponges[0].spongeType);
    controller.GoAway();
    Wait(0.6f);
    EXPECT_EQ(stage.cameras.gameplayCamera->Object().Position(), Vec3(0, 8, -2));
    EXPECT_EQ(stage.cameras.environmentCamera->Object().Position(), Vec3(0, 20, -20));
}

TEST_F(SetPiecesTest, AnEffectRestartsRunsOutAndCanBeStoppedBeforeItBegins) {
    LevelEndFX& confetti = MakeLevelEndFXs(root).WinFX();
    const auto particles = [&] {
        int count = 0;
        for (const auto* system : confetti.Object().FindAllInChildren<Engine::ParticleSystem>(true)) {
            count += system->ParticleCount();
        }
        return count;
    };
    confetti.Play();
    Wait(0.4f);
    const int once = particles();
    EXPECT_GT(once, 0);
    confetti.Play();
    Wait(0.4f);
    // The same count at the same age shows that a second Play starts over instead of adding to the
    // particles in flight.
    EXPECT_EQ(particles(), once);
    // The next level follows 1.85 s after the confetti, which must not be cut off in mid-air.
    Wait(1.45f);
    EXPECT_EQ(particles(), 0);

    confetti.Play();
    // Stopping before the first frame must also cancel particles that are still to come, so the
    // check waits as long as the one that found some.
    confetti.Stop();
    Wait(0.4f);
    EXPECT_EQ(particles(), 0);
}

TEST_F(SetPiecesTest, TheSilhouetteFadesInThenPulsesUntilItIsDisabled) {
    auto& sprite = root.AddChild("Target").Add<Engine::SpriteRenderer>();
    auto& siluet = sprite.Object().Add<Siluet>(sprite);
    siluet.Enable();
    // The waits add up: still invisible at 0.45 seconds, half at 1.0, full at 2.1 and back to half
    // at 3.2.
    for (const auto [seconds, alpha] : {std::pair{0.45f, 0.0f}, {0.55f, 0.5f}, {1.1f, 1.0f}, {1.1f, 0.5f}}) {
        Wait(seconds);
        EXPECT_NEAR(sprite.Alpha(), alpha, 0.01f);
    }
    siluet.Disable();
    Wait(1);
    // Disabling freezes the alpha where it was, rather than hiding the sprite.
    EXPECT_NEAR(sprite.Alpha(), 0.5f, 0.01f);
}

} // namespace
