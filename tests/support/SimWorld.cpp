/*
 * Gives a test its world and moves it forward. The constructor resets static state, points the
 * PrefStore at an empty folder and then starts recording writes. Time advances only through Step,
 * which Seconds, Enter and Leave also use.
 */
#include "support/SimWorld.h"

#include <random>

#include "platform/engine/StaticState.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/UISystem.h"

namespace hush {

namespace {
std::filesystem::path FreshTempFolder() {
  // Seeded once per process, so each call gives another name and parallel test processes do not
  // share folders.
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
  // The listener captures this fixture and must be gone before the fixture is.
  PrefStore::Instance().RemoveListener(_prefListener);
  std::error_code ec;
  // With an error code, a failed delete cannot throw out of the destructor.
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
  // Rounds to the nearest frame: 1.1 seconds at 1/60 is 66 frames, which plain truncation could
  // turn into 65.
  const int frames = static_cast<int>(seconds / dt + 0.5f);
  Step(frames, dt);
}

GameObject& SimWorld::Player() {
  if (GameObject* player = FindWithTag("Player")) return *player;
  GameObject& player = Make("Player", FAR_AWAY);
  player.SetTag("Player");
  CapsuleCollider& body = player.AddComponent<CapsuleCollider>();
  body.radius = 0.4f;
  body.height = 1.8f;
  return player;
}

// One frame of exactly one physics step, so trigger callbacks have run after it.
void SimWorld::Enter(GameObject& trigger) {
  const Collider* volume = trigger.GetComponent<Collider>();
  // A failed assertion leaves only this helper, and the calling test goes on.
  ASSERT_NE(volume, nullptr) << trigger.name() << " has no collider";
  Player().transform().SetPosition(volume->bounds().center);
  Step(1, Time::fixedDeltaTime());
}

void SimWorld::Leave(GameObject&) {
  Player().transform().SetPosition(FAR_AWAY);
  Step(1, Time::fixedDeltaTime());
}

void SimWorld::Press(GameObject& button) {
  EXPECT_TRUE(UISystem::Press(button)) << button.name() << " has nothing to press";
}

}  // namespace hush
