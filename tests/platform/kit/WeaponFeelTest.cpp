// What a blow looks like from behind the fist: the held model punches out and
// comes back to rest, a landed blow kicks it back, shows the hit marker and
// flashes the whole struck character; a miss shows and flashes nothing.
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/kit/HealthComponent.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/WeaponFeel.h"
#include "platform/math/MathExpect.h"
#include "platform/render/MeshRenderer.h"

namespace hush {
namespace {

using mathtest::Near;

class WeaponFeelTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
    GameObject& hands = Make("Fists", camera->transform().position(), &camera->transform());
    weapon = &hands.AddComponent<KitWeapon>();
    weapon->haveWeapon = true;
    model = &Make("Model", {}, &hands.transform()).transform();
    model->SetLocalPosition(REST);
    marker = &Make("HitMarker");
    marker->SetActive(false);
    feel = &hands.AddComponent<WeaponFeel>();
    feel->hitMarker.Reset(marker);
    Step();
  }
  // A neighbour whose near face stands a metre ahead: a body with a collider, a head without.
  void Neighbour() {
    GameObject& body = Box("Neighbour", {0, 1, 1.25f}, {0.5f, 2, 0.5f});
    body.AddComponent<HealthComponent>();
    torso = &body.AddComponent<MeshRenderer>();
    head = &Make("Head", {0, 2.2f, 1.25f}, &body.transform()).AddComponent<MeshRenderer>();
    head->material().emission = {0.1f, 0, 0, 1};
  }

  static constexpr Vector3 REST{0.1f, -0.2f, 0.3f};
  KitWeapon* weapon = nullptr;
  WeaponFeel* feel = nullptr;
  Transform* model = nullptr;
  GameObject* marker = nullptr;
  MeshRenderer* torso = nullptr;
  MeshRenderer* head = nullptr;
};

TEST_F(WeaponFeelTest, TheOffsetPunchesOutAlongTheAimAndKicksBackOnAHit) {
  const struct {
    float t, sinceHit, z;
  } cases[] = {
      {-1, -1, 0},                             // at rest
      {0, -1, 0},                              // the swing starts from rest
      {feel->swingTime / 3, -1, feel->reach},  // furthest out a third of the way
      {feel->swingTime, -1, 0},                // and back
      {-1, 0, -feel->recoil},                  // the blow's kick, then it fades
      {-1, feel->recoilTime, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(feel->OffsetAt(c.t, c.sinceHit).position.z, c.z, 1e-4f) << c.t << " " << c.sinceHit;
}

TEST_F(WeaponFeelTest, ASwingMovesTheModelOutAndBackToRest) {
  Tap("attack");
  Seconds(feel->swingTime / 3);
  EXPECT_GT(model->localPosition().z, REST.z + feel->reach / 2);
  Seconds(feel->swingTime);
  EXPECT_TRUE(Near(model->localPosition(), REST, 1e-5f));
  EXPECT_FALSE(marker->activeSelf()) << "a swing at nothing marks nothing";
  EXPECT_EQ(feel->flashing(), 0);
}

TEST_F(WeaponFeelTest, ALandedBlowMarksAndFlashesTheWholeCharacterForAMoment) {
  Neighbour();
  Tap("attack");
  Seconds(weapon->hitDelay + 0.02f);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(feel->flashing(), 2);
  EXPECT_GT(torso->material().emission.g, 0.3f);
  EXPECT_GT(head->material().emission.r, 0.5f);
  Seconds(std::max(feel->markerTime, feel->flashTime) + 0.05f);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(torso->material().emission, Color::black());
  EXPECT_EQ(head->material().emission, (Color{0.1f, 0, 0, 1}));
}

TEST_F(WeaponFeelTest, PuttingTheWeaponAwayMidBlowLeavesNothingLitOrOutOfPlace) {
  Neighbour();
  Tap("attack");
  Seconds(weapon->hitDelay + 0.02f);
  ASSERT_EQ(feel->flashing(), 2);
  weapon->gameObject().SetActive(false);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(head->material().emission, (Color{0.1f, 0, 0, 1}));
  EXPECT_TRUE(Near(model->localPosition(), REST, 1e-5f));
}

}  // namespace
}  // namespace hush
