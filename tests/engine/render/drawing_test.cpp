/*
 * Draws small scenes through an OffscreenRenderer and compares single pixels with expected
 * colours. The fixture's camera shows ten world units on 100 pixels, so positions can be worked
 * out by hand: ten pixels to a unit, with the world's origin at 50, 50 and bitmap rows counted
 * from the top. ExpectOnScreen captures the screen anew at each call, so a test can change its
 * scene and look again.
 */
#include "support/app_test.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"
#include "engine/host/offscreen_renderer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen_layers.hpp"
#include "engine/render/sprite_renderer.hpp"

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// Red at the top left, half-transparent white at the top right, and nothing below.
constexpr const char* CornersSvg = R"(<svg viewBox="0 0 100 100"><rect width="50" height="50" fill="#f00"/>
    <rect x="50" width="50" height="50" fill="#fff" opacity="0.5"/></svg>)";

/// A blue screen of 100 x 100 pixels that shows the world from -5 to 5.
class GlDrawing : public AppTest {
protected:
    GlDrawing() { host.SetScreenSize({100, 100}); }

    // Overwrites the field of view and the near plane of the given settings; the other settings
    // stay as the test chose them.
    static Camera& AddCamera(CameraSettings settings = {.backgroundColor = Blue}) {
        // From so far away, a few units of depth hardly change a size.
        settings.fieldOfView = glm::degrees(2 * std::atan(5.0f / 200));
        settings.nearClip = 100;
        GameObject& object = GameObject::Create("camera");
        // Has to match the 200 in the field of view above, or the world no longer spans -5 to 5.
        object.SetPosition({0, 0, -200});
        return object.Add<Camera>(settings);
    }

    static MeshRenderer& AddSquare(Material material, Vec3 position = Vec3(0)) {
        GameObject& object = GameObject::Create("square");
        object.SetPosition(position);
        // Four units wide, so a square at the origin covers pixels 30 to 69 both ways.
        return object.Add<MeshRenderer>(Mesh::Quad(Vec2(4)), std::move(material));
    }

    static void ExpectPixel(const Bitmap& picture, int x, int y, Color expected) {
        // Brings the bytes to the range 0 to 1. The tolerance of 0.02, about five steps of 255,
        // holds for the four channels together.
        const Vec4 actual = Vec4(picture.At(x, y)) / 255.0f;
        EXPECT_LT(glm::distance(actual, expected.ToVec4()), 0.02f)
            << "at " << x << ", " << y << ": " << Color{actual.r, actual.g, actual.b, actual.a}.ToHexRgba();
    }

    void ExpectOnScreen(int x, int y, Color expected) {
        ExpectPixel(renderer.CaptureScreen(), x, y, expected);
    }

    OffscreenRenderer renderer;
};

TEST_F(GlDrawing, ASpriteStandsUprightAndBlends) {
    AddCamera();
    // 100 texture pixels at 10 to the unit make 10 units, which fills the screen.
    auto& sprite = GameObject::Create("sprite").Add<SpriteRenderer>(Sprite{Texture::FromSvg(CornersSvg), 10});
    ExpectOnScreen(25, 25, Red);
    // Half-transparent white over blue: red and green rise to 0.5 and blue stays at 1.
    ExpectOnScreen(75, 25, {0.5f, 0.5f, 1});
    ExpectOnScreen(25, 75, Blue);

    sprite.SetAlpha(0.5f);
    ExpectOnScreen(25, 25, {0.5f, 0, 0.5f});
}

TEST_F(GlDrawing, ATiledSpriteRepeatsAndAMaskCutsIt) {
    AddCamera();
    const TexturePtr texture = Texture::FromSvg(CornersSvg, {.repeat = true});
    // At 20 pixels to the unit a tile is 5 units wide, or 50 on the screen, so 12, 12 and 62, 62
    // are the same spot of two tiles.
    auto& tiles = GameObject::Create("tiles").Add<SpriteRenderer>(Sprite{texture, 20});
    tiles.SetDrawMode(SpriteDrawMode::Tiled);
    tiles.SetSize(Vec2(10));
    ExpectOnScreen(12, 12, Red);
    ExpectOnScreen(62, 62, Red);

    auto& mask = GameObject::Create("mask").Add<SpriteRenderer>(Sprite{texture, 10});
    // The mask must not be drawn itself, yet it still cuts while disabled.
    mask.SetEnabled(false);
    tiles.SetMask(mask);
    ExpectOnScreen(12, 12, Red);
    // The mask spans the whole screen, and its lower half is empty, so the tile vanishes here.
    ExpectOnScreen(62, 62, Blue);
}

TEST_F(GlDrawing, TheNearerFrontFaceShows) {
    AddCamera();
    MeshRenderer& near = AddSquare(Material::Unlit(Red));
    MeshRenderer& far = AddSquare(Material::Unlit(Green), {0, 0, 1});
    ExpectOnScreen(50, 50, Red);

    // The far square is one unit behind: an offset of 0.9 does not bridge that, 1.1 does.
    far.GetMaterial().state.depthOffset = 0.9f;
    ExpectOnScreen(50, 50, Red);
    far.GetMaterial().state.depthOffset = 1.1f;
    ExpectOnScreen(50, 50, Green);

    far.GetMaterial().state.depthOffset = 0;
    // Turned round, the near square shows its back, which is not drawn.
    near.Object().SetRotation(Euler({0, 180, 0}));
    ExpectOnScreen(50, 50, Green);
}

TEST_F(GlDrawing, ALaterCameraDrawsItsLayersOverAnEarlierOne) {
    constexpr LayerMask front = LayerMask::Custom(0);
    // Added first but drawn second because of its depth. Clearing nothing keeps the picture of the
    // other camera beneath.
    AddCamera({.cullingMask = front, .depth = 1, .clearFlags = ClearFlags::Nothing});
    AddCamera({.cullingMask = DefaultLayer, .backgroundColor = Blue});
    AddSquare(Material::Unlit(Red));
    // Covers columns 50 to 89, so column 60 is where both squares overlap.
    AddSquare(Material::Unlit(Green), {2, 0, 0}).Object().SetLayer(front);
    ExpectOnScreen(40, 50, Red);
    ExpectOnScreen(60, 50, Green);
    ExpectOnScreen(10, 50, Blue);
}

TEST_F(GlDrawing, EditsAndBlendShapesReachTheScreenWithSmoothEdges) {
    AddCamera();
    MeshRenderer& square = AddSquare(Material::Unlit(Red));
    ExpectOnScreen(75, 50, Blue);

    for (Vec3& position : square.GetMesh()->Edit().positions) {
        // Moves the right edge from 70 to 80.5, so pixel 80 is half covered and mixes red and blue
        // evenly.
        position.x += 1.05f;
    }
    ExpectOnScreen(75, 50, Red);
    ExpectOnScreen(80, 50, {0.5f, 0, 0.5f});

    square.GetMesh()->Edit().blendShapes = {{std::vector(4, Vec3(0, 6, 0))}};
    square.SetMesh(square.GetMesh());
    // Half of the shape's 6 units lifts the square by 3, from rows 30 to 69 up to rows 0 to 39.
    square.SetBlendShapeWeight(0, 50);
    ExpectOnScreen(75, 20, Red);
    ExpectOnScreen(75, 50, Blue);
}

TEST_F(GlDrawing, AVeilIsEvenAcrossTheMultisampledPartAndHiddenBehindASolid) {
    AddCamera();
    AddSquare(Material::Unlit(Green));
    // Twelve units wide, so it reaches past both sides of the screen, and one unit behind the
    // green square.
    AddSquare(Material::Transparent(Red.WithAlpha(0.5f)), {0, 0, 1}).Object().SetLocalScale(Vec3(3));
    const Bitmap picture = renderer.CaptureScreen();
    for (int x = 0; x < 100; ++x) {
        // Checks each column, so a seam or a step anywhere along the row would show.
        ExpectPixel(picture, x, 50, x >= 30 && x < 70 ? Green : Color{0.5f, 0, 0.5f});
    }
}

TEST_F(GlDrawing, ACaptureInMidFrameLeavesThatFrameWhole) {
    Camera& camera = AddCamera();
    AddSquare(Material::Unlit(Red));
    // The handler runs while the outer frame is being drawn and captures with a second renderer at
    // another size. The outer frame must still come out red afterwards.
    ScreenLayers::CollectOverlay().Subscribe(
        *app, [&](UiDrawList*) { ExpectPixel(OffscreenRenderer().Capture(camera, {8, 8}), 4, 4, Red); });
    ExpectOnScreen(50, 50, Red);
}

TEST_F(GlDrawing, TheUiLiesOverTheCamerasWithinItsScissor) {
    AddCamera();
    AddSquare(Material::Unlit(Red));
    ScreenLayers::CollectUi().Subscribe(*app, [](UiDrawList* batches) {
        // The quad is large enough to cover the screen, so the area alone limits it. Its y counts
        // from the bottom: 0 to 50 is the lower half, bitmap rows 50 to 99.
        batches->push_back({Mesh::Quad(Vec2(200)), Material::Transparent(Green), Area{{0, 0}, {100, 50}}});
    });
    ExpectOnScreen(50, 55, Green);
    ExpectOnScreen(50, 45, Red);
}

TEST_F(GlDrawing, ACameraIsCapturedAtAnySizeOnATransparentGround) {
    Camera& camera = AddCamera({.backgroundColor = Colors::Clear});
    // A disabled camera can still be captured on request.
    camera.SetEnabled(false);
    AddSquare(Material::Transparent(Red.WithAlpha(0.5f)));

    renderer.Capture(camera, {60, 20}).SavePng(data.Path() / "shots/square.png");
    const Bitmap saved = Bitmap::Decode(Resources::ReadFile(data.Path() / "shots/square.png"));
    ASSERT_EQ(saved.size, IVec2(60, 20));
    // At 20 pixels of height a unit takes 2 pixels, so the square covers columns 26 to 33. The
    // file holds full red with half alpha, not red darkened by it.
    ExpectPixel(saved, 30, 10, Red.WithAlpha(0.5f));
    ExpectPixel(saved, 20, 10, Colors::Clear);
}

TEST_F(GlDrawing, TheListedVariantsAreRehearsedAsListedAndLeaveNoTrace) {
    AddCamera({.backgroundColor = Red});
    const auto listed = Resources::LoadJson(DrawVariant::Asset).As<std::vector<DrawVariant>>();
    // Draws one frame for each listed variant. After that the screen must show the plain
    // background, and the renderer's own list must equal the file's, order included.
    for (std::size_t frame = 0; frame < listed.size(); ++frame) {
        renderer.DrawFrame();
    }
    ExpectPixel(renderer.CaptureScreen(), 0, 0, Red);

    SaveDrawVariants(renderer.Variants(), data.Path() / "variants.json");
    EXPECT_EQ(JsonReader::FromFile(data.Path() / "variants.json").As<std::vector<DrawVariant>>(), listed);
}

TEST_F(GlDrawing, OneRendererServesOneAppAfterAnother) {
    for (const Color color : {Red, Green}) {
        Restart();
        AddCamera();
        // Each round has its own colour, so a texture left over from the app before would show.
        AddSquare(Material::Unlit(Colors::White, Texture::FromBitmap(Bitmap({2, 2}, color))));
        ExpectOnScreen(50, 50, color);
    }
}

TEST_F(GlDrawing, EveryShippedShaderCompilesAndAMissingOneIsFatal) {
    AddCamera();
    for (const auto& file : std::filesystem::directory_iterator(settings.assetsFolder / "shaders")) {
        if (file.path().extension() == ".frag") {
            AddSquare(Material(file.path().stem()));
        }
    }
    EXPECT_NO_THROW(renderer.DrawFrame());

    AddSquare(Material("missing"));
    // The missing shader is noticed on drawing, not when the material is made or added.
    EXPECT_THROW(renderer.DrawFrame(), FatalError);
}

} // namespace
