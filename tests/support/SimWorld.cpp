#include "support/SimWorld.h"

#include <random>

#include "platform/engine/StaticState.h"
#include "platform/services/PrefStore.h"

namespace hush {

namespace {
std::filesystem::path FreshTempFolder() {
  static std::mt19937_64 rng{std::random_device{}()};
  auto folder = std::filesystem::temp_directory_path() / ("hush-test-" + std::to_string(rng()));
  std::filesystem::create_directories(folder);
  return folder;
}
}  // namespace

SimWorld::SimWorld() : dataFolder(FreshTempFolder()) {
  StaticState::ResetAll();
  PrefStore::SetDataFolder(dataFolder);
  _prefListener = PrefStore::Instance().AddListener(
      [this](const std::string& key, const std::string& value) { prefWrites.push_back(key + "=" + value); });
}

SimWorld::~SimWorld() {
  PrefStore::Instance().RemoveListener(_prefListener);
  std::error_code ec;
  std::filesystem::remove_all(dataFolder, ec);
}

GameObject& SimWorld::Make(const std::string& name, Vector3 position, Transform* parent) {
  GameObject& object = GameObject::Create(name, parent);
  object.transform().SetPosition(position);
  return object;
}

void SimWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine.Frame(dt);
}

void SimWorld::Seconds(float seconds, float dt) {
  const int frames = static_cast<int>(seconds / dt + 0.5f);
  Step(frames, dt);
}

}  // namespace hush
