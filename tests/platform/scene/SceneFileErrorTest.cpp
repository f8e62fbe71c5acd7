// Bad scene content: one error naming the file, the object and the field,
// and nothing of the bad file left in the scene.
#include "SceneTestBase.h"

namespace hush {
namespace {

struct BadFile {
  const char* what;
  const char* scene;   // written to scenes/bad.json, unless null (then nothing is written)
  const char* prefab;  // written to prefabs/extra.json when set
  const char* file;    // each of these must appear in the error
  const char* object;
  const char* field;
  const char* reason;
};

// Every scene starts with a good object, so the test also sees it taken down again.
#define GOOD R"({"name": "Floor", "components": [{"type": "Probe", "fields": {"count": 1}}]}, )"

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
    {"unknown object key", R"({"objects": [)" GOOD R"({"name": "Hub", "positon": [0, 0, 0]}]})", nullptr, "bad.json",
     "object \"Hub\"", "field \"positon\"", "unknown key"},
};

class SceneFileErrorTest : public SceneTestBase {};

TEST_F(SceneFileErrorTest, BadFilesGiveOneErrorAndLeaveNothingBehind) {
  for (const BadFile& bad : BAD_FILES) {
    SCOPED_TRACE(bad.what);
    GameObject& keeper = GameObject::Create("Keeper");
    std::filesystem::remove_all(dataFolder / "scenes");
    std::filesystem::remove_all(dataFolder / "prefabs");
    if (bad.scene) Write("scenes/bad.json", bad.scene);
    if (bad.prefab) Write("prefabs/extra.json", bad.prefab);
    log.Clear();
    Probe::awakes = 0;

    const LoadResult result = LoadFile(bad.scene ? "scenes/bad.json" : "scenes/missing.json");

    EXPECT_FALSE(result.ok);
    for (const char* part : {bad.file, bad.object, bad.field, bad.reason})
      EXPECT_NE(result.error.find(part), std::string::npos) << "missing '" << part << "' in: " << result.error;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, result.error));
    ASSERT_EQ(engine.activeScene().objects().size(), 1u) << "only the object made before the load is left";
    EXPECT_EQ(engine.activeScene().objects().front().get(), &keeper);
    EXPECT_EQ(Probe::awakes, 0) << "nothing of a bad file wakes up";
    engine.DestroyImmediate(keeper);
  }
}

}  // namespace
}  // namespace hush
