// Bad scene content: one error naming the file, the object and the field,
// and nothing of the bad file left in the scene.
#include "SceneTestBase.h"
#include "platform/scene/JsonLimits.h"

namespace hush {
namespace {

// One bad scene and the pieces its error must contain. The pieces are searched for separately, so
// the message may order and join them freely.
struct BadFile {
  const char* what;
  const char* scene;   // written to scenes/bad.json, unless null (then nothing is written)
  // Null means no prefab file is written for the row.
  const char* prefab;  // written to prefabs/extra.json when set
  // The file at fault, which need not be the scene: a bad value inside a prefab must be reported
  // under the prefab's file.
  const char* file;    // each of these must appear in the error
  // Given as the path from the root, such as Hub/Door, so that equal names under different parents
  // stay distinct.
  const char* object;
  const char* field;
  const char* reason;
};

// `depth` objects each the only child of the one before: the builder once recursed without a bound.
std::string NestedChildren(int depth) {
  // Each step opens one object and one array, adding two levels of JSON. With the outer object,
  // the "objects" array and the leaf, the text is 2 * depth + 3 levels deep.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) text += R"({"name": "A", "children": [)";
  text += R"({"name": "Leaf"})";
  // Closes each step's array and object again; the last return closes the outer pair.
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}
// A component field holding an array nested `depth` deep: copying such a value once overflowed the stack.
std::string NestedField(int depth) {
  // The brackets hold nothing, so a depth of 1 gives the valid value [] and only the nesting can
  // be refused.
  return R"({"objects": [{"name": "Hub", "components": [{"type": "Probe", "fields": {"list": )" +
         std::string(depth, '[') + std::string(depth, ']') + "}}]}]}";
}
// The table below keeps c_str() pointers into these strings, so they must be defined before it and
// live as long as it does. Within one file such objects are initialised in the order they are
// written.
const std::string DEEP_CHILDREN = NestedChildren(20000);
const std::string DEEP_FIELD = NestedField(300000);

// Every scene starts with a good object, so the test also sees it taken down again.
#define GOOD R"({"name": "Floor", "components": [{"type": "Probe", "fields": {"count": 1}}]}, )"

// Misspellings such as "Dorr", "cuont" and "positon" are the point of their rows and must stay.
// GOOD ends in a comma, so a row that uses it has to follow with another object. The literals
// around it join into one string.
const BadFile BAD_FILES[] = {
    {"unknown component", R"({"objects": [)" GOOD R"({"name": "Hub", "children": [
        {"name": "Door", "components": [{"type": "Dorr"}]}]}]})",
     nullptr, "bad.json", "object \"Hub/Door\"", "field \"Dorr\"", "unknown component type 'Dorr'"},
    {"unknown field", R"({"objects": [)" GOOD R"({"name": "Hub", "components": [
        {"type": "Probe", "fields": {"cuont": 2}}]}]})",
     nullptr, "bad.json", "object \"Hub\"", "field \"Probe.cuont\"", "unknown field"},
    {"wrong type", R"({"objects": [)" GOOD R"({"name": "Hub", "components": [
        {"type": "Probe", "fields": {"count": "many"}}]}]})",
     nullptr, "bad.json", "object \"Hub\"", "field \"Probe.count\"", "expected an integer"},
    {"wrong transform value", R"({"objects": [)" GOOD R"({"name": "Hub", "position": [1, 2]}]})", nullptr, "bad.json",
     "object \"Hub\"", "field \"position\"", "expected an array of 3"},
    {"dangling reference", R"({"objects": [)" GOOD R"({"name": "Hub", "children": [{"name": "Door",
        "components": [{"type": "Probe", "fields": {"target": "@/Hub/Nowhere"}}]}]}]})",
     nullptr, "bad.json", "object \"Hub/Door\"", "field \"Probe.target\"", "dangling reference '@/Hub/Nowhere'"},
    {"prefab reference outside a prefab", R"({"objects": [)" GOOD R"({"name": "Hub",
        "components": [{"type": "Probe", "fields": {"target": "@./Leaf"}}]}]})",
     nullptr, "bad.json", "object \"Hub\"", "field \"Probe.target\"", "not in one"},
    {"unreadable file", nullptr, nullptr, "missing.json", "", "", "cannot read"},
    {"JSON syntax", "{\"objects\": [\n  {\"name\": \"Hub\",}\n]}", nullptr, "bad.json", "", "", "line 2"},
    // Found by the scene-file fuzzer: a number beyond a double once ended the program.
    {"number too large", R"({"objects": [{"name": "Hub", "position": [1e999, 0, 0]}]})", nullptr, "bad.json", "", "",
     "number overflow"},
    {"unknown prefab", R"({"objects": [)" GOOD R"({"name": "Hub", "children": [
        {"name": "Door", "prefab": "gate"}]}]})",
     nullptr, "bad.json", "object \"Hub/Door\"", "field \"prefab\"", "unknown prefab 'gate'"},
    {"bad value inside a prefab", R"({"prefabs": ["prefabs/extra.json"], "objects": [)" GOOD R"({"prefab": "extra"}]})",
     R"({"name": "extra", "object": {"name": "Extra", "components": [{"type": "Probe", "fields": {"speed": "fast"}}]}})",
     "prefabs/extra.json", "object \"Extra\"", "field \"Probe.speed\"", "expected a number"},
    {"prefab cycle", R"({"prefabs": ["prefabs/extra.json"], "objects": [)" GOOD R"({"prefab": "extra"}]})",
     R"({"name": "extra", "object": {"name": "Extra", "children": [{"name": "Inner", "prefab": "extra"}]}})",
     "prefabs/extra.json", "object \"Extra/Inner\"", "field \"prefab\"", "prefab cycle extra -> extra"},
    {"unreadable prefab file", R"({"prefabs": ["prefabs/none.json"], "objects": [)" GOOD R"({"name": "Hub"}]})",
     nullptr, "prefabs/none.json", "", "", "cannot read"},
    {"model that is no glTF binary", R"({"objects": [)" GOOD R"({"name": "Dog",
        "mesh": {"shape": "box", "model": "models/dog.obj"}}]})",
     nullptr, "bad.json", "object \"Dog\"", "field \"mesh.model\"", "expected a .glb file"},
    {"model outside the assets", R"({"objects": [)" GOOD R"({"name": "Dog",
        "mesh": {"shape": "box", "model": "../../etc/dog.glb"}}]})",
     nullptr, "bad.json", "object \"Dog\"", "field \"mesh.model\"", "inside the assets folder"},
    {"model at an absolute path", R"({"objects": [)" GOOD R"({"name": "Dog",
        "mesh": {"shape": "box", "model": "/tmp/dog.glb"}}]})",
     nullptr, "bad.json", "object \"Dog\"", "field \"mesh.model\"", "inside the assets folder"},
    {"model not a string", R"({"objects": [)" GOOD R"({"name": "Dog", "mesh": {"shape": "box", "model": 3}}]})",
     nullptr, "bad.json", "object \"Dog\"", "field \"mesh.model\"", "expected a path"},
    {"children nested 20,000 deep", DEEP_CHILDREN.c_str(), nullptr, "bad.json", "", "", "nested deeper than 128"},
    {"a field nested 300,000 deep", DEEP_FIELD.c_str(), nullptr, "bad.json", "", "", "nested deeper than 128 levels"},
    // Out-of-range numbers were wrapped (99999999999 -> 1215752191, layer 2^32 -> 0) or became infinity.
    {"integer beyond an int", R"({"objects": [)" GOOD R"({"name": "Hub", "components": [
        {"type": "Probe", "fields": {"count": 99999999999}}]}]})",
     nullptr, "bad.json", "object \"Hub\"", "field \"Probe.count\"", "expected an integer from -2147483648 to"},
    {"layer beyond an int", R"({"objects": [)" GOOD R"({"name": "Hub", "layer": 4294967296}]})", nullptr, "bad.json",
     "object \"Hub\"", "field \"layer\"", "expected a layer number 0..31"},
    {"number beyond a float", R"({"objects": [)" GOOD R"({"name": "Hub", "components": [
        {"type": "Probe", "fields": {"speed": 1e300}}]}]})",
     nullptr, "bad.json", "object \"Hub\"", "field \"Probe.speed\"", "number out of range"},
    {"position beyond a float", R"({"objects": [)" GOOD R"({"name": "Hub", "position": [0, -1e300, 0]}]})", nullptr,
     "bad.json", "object \"Hub\"", "field \"position\"", "out of range"},
    {"unknown object key", R"({"objects": [)" GOOD R"({"name": "Hub", "positon": [0, 0, 0]}]})", nullptr, "bad.json",
     "object \"Hub\"", "field \"positon\"", "unknown key"},
};

// Adds nothing to the base; it only gives these tests a suite name of their own.
class SceneFileErrorTest : public SceneTestBase {};

TEST_F(SceneFileErrorTest, BadFilesGiveOneErrorAndLeaveNothingBehind) {
  // All rows share one fixture, so each pass has to clear the files, log, counter and objects of
  // the one before.
  for (const BadFile& bad : BAD_FILES) {
    SCOPED_TRACE(bad.what);
    // Made before the load, to show that a failed load takes down only what it added and not the
    // whole scene.
    GameObject& keeper = GameObject::Create("Keeper");
    // Otherwise a prefab file from an earlier row would still be there for later ones.
    std::filesystem::remove_all(dataFolder / "scenes");
    std::filesystem::remove_all(dataFolder / "prefabs");
    if (bad.scene) Write("scenes/bad.json", bad.scene);
    if (bad.prefab) Write("prefabs/extra.json", bad.prefab);
    log.Clear();
    // The counter is static, so Probes woken by other tests in the same process would show up in
    // it.
    Probe::awakes = 0;

    const LoadResult result = LoadFile(bad.scene ? "scenes/bad.json" : "scenes/missing.json");

    EXPECT_FALSE(result.ok);
    for (const char* part : {bad.file, bad.object, bad.field, bad.reason})
      EXPECT_NE(result.error.find(part), std::string::npos) << "missing '" << part << "' in: " << result.error;
    // Exactly one entry: a failure met deep inside nested objects must not be logged again on the
    // way out.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, result.error));
    // Has to be an ASSERT, because the next check calls front(), which needs a non-empty list.
    ASSERT_EQ(engine.activeScene().objects().size(), 1u) << "only the object made before the load is left";
    EXPECT_EQ(engine.activeScene().objects().front().get(), &keeper);
    // The Floor in GOOD carries a valid Probe and comes before the bad object. Waking objects as
    // they are built would make this 1, so waking has to wait until the whole file has proved
    // good.
    EXPECT_EQ(Probe::awakes, 0) << "nothing of a bad file wakes up";
    // No frame runs in this loop, so the keeper is destroyed at once; left in place, it would make
    // the next row count 2 objects.
    engine.DestroyImmediate(keeper);
  }
}

// /dev/zero never ends: reading it once ran until memory ran out.
TEST_F(SceneFileErrorTest, AFileWithoutEndStopsAtTheSizeCap) {
  // The link is made directly and not through Write, so its folder has to be created here.
  std::filesystem::create_directories(dataFolder / "scenes");
  std::filesystem::create_symlink("/dev/zero", dataFolder / "scenes/endless.json");
  const LoadResult result = LoadFile("scenes/endless.json");
  EXPECT_FALSE(result.ok);
  // A device file does not report its length, so a size asked for before reading would not reveal
  // the problem.
  EXPECT_NE(result.error.find("endless.json: larger than 64 MB"), std::string::npos) << result.error;
  EXPECT_TRUE(engine.activeScene().objects().empty());
}

// Just inside the depth limit a file still loads: the limit stops only what would overflow.
TEST_F(SceneFileErrorTest, NestingAtTheLimitStillLoads) {
  // With the limit of 128 this is a depth of 62, and 2 * 62 + 3 gives 127 levels. One step more
  // would make 129 and be refused.
  Write("scenes/deep.json", NestedChildren(JsonLimits::MAX_DEPTH / 2 - 2));
  EXPECT_TRUE(LoadFile("scenes/deep.json").ok);
}

}  // namespace
}  // namespace hush
