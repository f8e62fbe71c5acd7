// Screenshots: GL's bottom-up rows turned over, and a PNG that reads back
// pixel for pixel.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>

#include "app/desktop/Screenshot.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using ScreenshotTest = SimWorld;

// Each pixel tells its own place: red is the column times 40, green the row times 60. The bytes
// stay distinct up to 7 columns and 5 rows; beyond that they would wrap past 255.
std::vector<uint8_t> Gradient(int width, int height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 7, 255});
  return rgba;
}

TEST_F(ScreenshotTest, FlippingPutsTheBottomRowOnTop) {
  std::vector<uint8_t> rgba = Gradient(3, 4);
  Screenshot::FlipRows(rgba, 3, 4);
  EXPECT_EQ(rgba[1], 3 * 60);            // first row was the last
  // Row 3, column 2 of a picture 3 wide, times four bytes a pixel; its red is 2 * 40.
  EXPECT_EQ(rgba[(3 * 3 + 2) * 4], 80);  // x kept in every row
  EXPECT_EQ(rgba[(3 * 3 + 2) * 4 + 1], 0);
  Screenshot::FlipRows(rgba, 3, 4);
  EXPECT_EQ(rgba, Gradient(3, 4));
}

TEST_F(ScreenshotTest, PngReadsBackAsWritten) {
  const std::vector<uint8_t> rgba = Gradient(5, 3);
  const std::string file = (dataFolder / "shots" / "frame.png").string();
  ASSERT_TRUE(Screenshot::WritePng(file, rgba, 5, 3));
  int w = 0, h = 0, channels = 0;
  // This stb_image setting is global, so it is set here rather than left to whatever ran earlier.
  stbi_set_flip_vertically_on_load(0);
  // Asking for 4 channels makes the buffer as long as rgba, whatever the file stores.
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + rgba.size()), rgba);
  stbi_image_free(pixels);
}

TEST_F(ScreenshotTest, AnUnwritableFileIsReportedNotThrown) {
  // A plain file stands where the path needs a folder, so nothing can be created beneath it.
  const std::string file = (dataFolder / "not-a-folder").string();
  { std::ofstream(file) << "x"; }
  EXPECT_FALSE(Screenshot::WritePng(file + "/frame.png", Gradient(2, 2), 2, 2));
}

}  // namespace
}  // namespace hush
