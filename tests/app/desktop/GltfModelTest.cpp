// The committed models: each file the manifest names has the size and
// checksum it lists (the art scripts' normalised output, never hand-edited)
// and loads as a drawable mesh; broken files are refused with a reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/desktop/GltfModel.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

// The tests run in the source folder, whose path ctest also passes along.
fs::path SourceDir() {
  // An unset or empty variable falls back to the current folder, so the tests can also be started
  // by hand from the source folder.
  const char* env = std::getenv("HUSH_SOURCE_DIR");
  return env && *env ? fs::path(env) : fs::current_path();
}

// Binary mode keeps line-ending translation from altering the size and checksum. A file that
// cannot be opened gives an empty string, which the callers notice through their own checks.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The 64-bit FNV-1a hash as 16 lower-case hex digits. The byte is mixed in before the
// multiplication; the other order would be a different hash and would not match the manifest.
std::string Fnv1a64(const std::string& data) {
  uint64_t h = 0xcbf29ce484222325ull;
  // Unsigned bytes matter: a signed one from 0x80 up would spread ones through the high bits. The
  // product wraps at 64 bits, as the hash requires.
  for (unsigned char b : data) h = (h ^ b) * 0x100000001b3ull;
  // Sixteen digits and the closing zero; the format pads with leading zeros to keep the length
  // fixed.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

TEST(GltfModelTest, EveryManifestModelIsUnchangedAndLoads) {
  const fs::path assets = SourceDir() / "assets";
  const auto manifest = nlohmann::json::parse(Bytes(assets / "models/manifest.json"));
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(manifest["models"].empty());
  for (const auto& entry : manifest["models"]) {
    const fs::path file = assets / entry["file"].get<std::string>();
    const std::string data = Bytes(file);
    EXPECT_EQ(data.size(), entry["size"].get<size_t>()) << file;
    EXPECT_EQ(Fnv1a64(data), entry["fnv1a64"]) << file << ": regenerate with tools/art/make_art.sh";
    GltfModel model;
    std::string error;
    ASSERT_TRUE(GltfModel::Load(file.string(), model, error)) << error;
    // Three indices make a triangle, so this asks for more than 100 of them.
    EXPECT_GT(model.mesh.indices.size(), 300u) << file;
    EXPECT_EQ(model.mesh.indices.size() % 3, 0u);
    // Colours are matched to vertices by index, so the two lists must be equally long.
    EXPECT_EQ(model.colors.size(), model.mesh.vertices.size());
  }
}

TEST(GltfModelTest, TheDogStandsOnItsFeetFacingForwardInItsCoat) {
  GltfModel dog;
  std::string error;
  ASSERT_TRUE(GltfModel::Load((SourceDir() / "assets/models/dog.glb").string(), dog, error)) << error;
  float minY = 1e9f, maxY = -1e9f, snoutZ = -1e9f;
  // Measures the model's extent from its vertices; the starting values lie beyond any real one.
  for (const MeshVertex& v : dog.mesh.vertices) {
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
    snoutZ = std::max(snoutZ, v.position.z);
  }
  EXPECT_NEAR(minY, 0, 0.03f) << "paws on the ground";
  EXPECT_NEAR(maxY, 0.8f, 0.1f);
  EXPECT_GT(snoutZ, 0.45f) << "the snout points along +z, the game's forward";
  EXPECT_NEAR(dog.colors.front().r, 0.45f, 0.01f);
}

// Which way a mesh's triangles turn about their normals: +1 all one way, -1 all the other.
float Winding(const ShapeMesh& mesh) {
  int along = 0, against = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const MeshVertex &a = mesh.vertices[mesh.indices[t]], &b = mesh.vertices[mesh.indices[t + 1]],
                     &c = mesh.vertices[mesh.indices[t + 2]];
    // The cross product of two edges points to the side the winding faces. Compared with the first
    // corner's normal, a positive result counts as along, while zero counts as against.
    const float d = Vector3::Dot(Vector3::Cross(b.position - a.position, c.position - a.position), a.normal);
    (d > 0 ? along : against) += 1;
  }
  // With 98 triangles along and 2 against this gives 0.96. The mesh must have at least one
  // triangle, or it would divide zero by zero.
  return static_cast<float>(along - against) / static_cast<float>(along + against);
}

TEST(GltfModelTest, AModelIsWoundLikeTheGreyboxShapesSoItsOutsideIsDrawn) {
  GltfModel dog;
  std::string error;
  ASSERT_TRUE(GltfModel::Load((SourceDir() / "assets/models/dog.glb").string(), dog, error)) << error;
  const float shapes = Winding(ShapeMesh::Build(MeshShape::Box));
  // The box has to be wound one way throughout to serve as the reference.
  ASSERT_EQ(std::abs(shapes), 1);
  // Multiplying by the box's sign makes agreement positive whichever way the box turns. Of 1000
  // triangles, fewer than 25 may disagree.
  EXPECT_GT(Winding(dog.mesh) * shapes, 0.95f);
}

TEST(GltfModelTest, BrokenFilesAreRefusedWithAReason) {
  const fs::path folder = fs::temp_directory_path() / "hush_gltf_test";
  fs::create_directories(folder);
  // Starts from a good model, so the cut case begins with a proper header and fails for its lost
  // half.
  const std::string glb = Bytes(SourceDir() / "assets/models/dog.glb");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"garbage.glb", "not a model at all"},
      {"cut.glb", glb.substr(0, glb.size() / 2)},
      {"empty.glb", ""},
  };
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Load opens the file.
    std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
    GltfModel model;
    std::string error;
    EXPECT_FALSE(GltfModel::Load((folder / c.name).string(), model, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    // A refused file must not leave part of a mesh behind.
    EXPECT_TRUE(model.mesh.indices.empty()) << c.name;
  }
  GltfModel missing;
  std::string error;
  EXPECT_FALSE(GltfModel::Load((folder / "nowhere.glb").string(), missing, error));
  EXPECT_FALSE(error.empty());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace hush
