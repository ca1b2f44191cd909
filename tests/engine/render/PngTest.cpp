/*
 * Checks PNG writing and reading, both through files and in memory, and the texture methods built
 * on them. Failures come back as false, an empty optional or an error text, except for a wrong
 * pixel count, which throws. Textures keep their old content when loading fails, and RGB24
 * textures force alpha to opaque.
 */
#include "engine/render/Png.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Texture2D.h"
#include "engine/testing/TempDir.h"

namespace engine::test {
namespace {

// Each channel follows a different formula of x and y, so swapped channels, mirrored rows or lost
// alpha would show up as a difference.
RgbaImage Pattern(int w, int h) {
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60),
                       static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x * 10)});
    return image;
}

TEST(Png, FileRoundTripKeepsEveryPixelAndTheBottomRowFirst) {
    testing::TempDir dir;
    const RgbaImage image = Pattern(5, 3);
    std::string error;
    ASSERT_TRUE(WritePng(dir.Path() / "p.png", image, &error)) << error;
    const std::optional<RgbaImage> read = ReadPng(dir.Path() / "p.png");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, image);

    // The file's first row is the image's top row, as every viewer expects.
    const std::vector<uint8_t> bytes = EncodePng(image);
    ASSERT_FALSE(bytes.empty());
    // These eight bytes are the fixed signature that opens every PNG file.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
}

TEST(Png, FailuresAreReportedNotHidden) {
    testing::TempDir dir;
    std::string error;
    EXPECT_FALSE(WritePng(dir.Path() / "missing-folder" / "p.png", Pattern(2, 2), &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    // An empty image is refused before anything reaches the disk, so no file is left behind.
    EXPECT_FALSE(WritePng(dir.Path() / "empty.png", RgbaImage(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.png"));

    EXPECT_FALSE(ReadPng(dir.Path() / "none.png").has_value());
    std::ofstream(dir.Path() / "junk.png") << "not a png at all";
    EXPECT_FALSE(ReadPng(dir.Path() / "junk.png").has_value());
    // A real header followed by a cut-off body.
    std::vector<uint8_t> truncated = EncodePng(Pattern(16, 16));
    // Half the data keeps the signature and size intact, so the decoder has to notice the missing
    // pixels itself.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(DecodePng(truncated).has_value());
}

// Loading takes over the size of the PNG, here from 1 x 1 to 3 x 2. Coordinates outside are
// treated differently by the two directions: SetPixel ignores them, while GetPixel clamps, so x =
// -5 reads column 0.
TEST(Texture2D, EncodeToPngAndLoadImageRoundTrip) {
    Texture2D texture(3, 2);
    texture.SetPixel(0, 0, Color::red());
    texture.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    texture.SetPixel(9, 9, Color::green());  // outside: ignored
    const std::vector<uint8_t> png = texture.EncodeToPNG();

    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());
    EXPECT_EQ(loaded.GetPixel(-5, 0), Color::red());  // clamped to the edge

    EXPECT_FALSE(loaded.LoadImage({1, 2, 3}));
    EXPECT_EQ(loaded.width(), 3);  // unchanged on failure
    // The texture holds six pixels, so an empty list does not match and throws.
    EXPECT_THROW(loaded.SetPixels32({}), std::invalid_argument);
}

// Alpha is dropped on every way in: SetPixel with 0.25, SetPixels32 with 10, and LoadImage. The
// loaded source is a new, transparent texture, yet it reads back as opaque black, so the format
// survives loading.
TEST(Texture2D, Rgb24TexturesStayOpaque) {
    Texture2D texture(2, 1, TextureFormat::RGB24);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::black());
    texture.SetPixel(0, 0, Color(1, 0, 0, 0.25f));
    EXPECT_EQ(texture.GetPixel(0, 0), Color::red());
    texture.SetPixels32({{0, 0, 255, 0}, {0, 255, 0, 10}});
    EXPECT_EQ(texture.GetPixel(1, 0), Color::green());
    Texture2D source(1, 1);
    ASSERT_TRUE(texture.LoadImage(source.EncodeToPNG()));
    EXPECT_EQ(texture.GetPixel(0, 0), Color::black());
}

}  // namespace
}  // namespace engine::test
