/*
 * Checks how textures get their size, pixels and mipmaps from SVG text, files and bitmaps, and how
 * preloading and reloading work on them. TakeLevels hands out a future with the picture at full
 * size first, followed by the smaller levels.
 */
#include "support/app_test.hpp"
#include "engine/core/fatal_error.hpp"
#include "engine/render/texture.hpp"

#include <fstream>

using namespace Engine;

namespace {

using TextureTest = AppTest;

TEST_F(TextureTest, AnSvgStatesItsSizeAndIsDrawnAtTheWantedWidth) {
    // Three ways to state 40 x 20: the viewBox alone, width and height in pixels, and both, where
    // width and height win over a viewBox of 4 x 2.
    for (const std::string attributes :
         {R"(viewBox="-5 -5 40 20")", "stroke-width='3'\nwidth='40px' height='20px'",
          R"(width="40" height="20" viewBox="0,0,4,2")"}) {
        const TexturePtr texture = Texture::FromSvg("<?xml?><svg " + attributes + "></svg>", {.width = 100});
        EXPECT_EQ(texture->NaturalSize(), Vec2(40, 20)) << attributes;
        EXPECT_EQ(texture->TakeLevels().get().front().size, IVec2(100, 50)) << attributes;
    }
}

TEST_F(TextureTest, AFileThatIsNoPictureIsFatalAndNamed) {
    std::ofstream(data.Path() / "text.svg") << "no picture";
    std::ofstream(data.Path() / "short.png") << "\x89PNG";
    for (const char* name : {"missing.svg", "text.svg", "short.png"}) {
        EXPECT_THAT([&] { Texture::Load(data.Path() / name); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(name)));
    }
}

TEST_F(TextureTest, ASharedFileIsReloadedInPlaceEvenWhilePreloading) {
    const std::filesystem::path file = data.Path() / "stamp.png";
    Bitmap({2, 2}, Colors::Black).SavePng(file);
    const TexturePtr texture = Texture::Load(file);
    EXPECT_EQ(Texture::Load(file), texture);
    Texture::EnablePreloading();
    // Preloads the old picture first, so the reload has to replace levels that were already asked
    // for.
    texture->Preload();
    const int version = texture->Version();

    Bitmap({3, 1}, Colors::White).SavePng(file);
    Texture::Reload(file);
    texture->Preload();
    EXPECT_GT(texture->Version(), version);
    EXPECT_EQ(texture->NaturalSize(), Vec2(3, 1));
    EXPECT_EQ(texture->TakeLevels().get().front().At(2, 0), Bitmap::Pixel(255));
}

TEST_F(TextureTest, APreloadedTextureIsOfferedOnceWithItsMipmaps) {
    Texture::EnablePreloading();
    Bitmap stripes({5, 2}, Colors::White);
    std::fill_n(stripes.pixels.begin(), 5, Bitmap::Pixel(255, 0, 0, 0));
    const TexturePtr texture = Texture::FromBitmap(stripes);
    // This texture is dropped at once, so it must not be offered later.
    Texture::FromBitmap(stripes)->Preload();
    texture->Preload();
    texture->Preload();

    const std::vector<Bitmap> levels = texture->TakeLevels().get();
    // 5 x 2 is halved to 2 x 1 and then to 1 x 1.
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0].At(0, 0), Bitmap::Pixel(255));
    EXPECT_EQ(levels[1].size, IVec2(2, 1));
    // Clear and white pixels average to 128 in all four channels: the colour is weighted by alpha,
    // so the red of the clear ones adds nothing.
    EXPECT_EQ(levels[2].At(0, 0), Bitmap::Pixel(128)) << "the colour of clear pixels must not bleed";
    EXPECT_EQ(Texture::TakePreloaded(), texture);
    EXPECT_EQ(Texture::TakePreloaded(), nullptr);
}

} // namespace
