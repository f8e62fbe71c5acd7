// The HUD's companions: the yes/no dialog, which gives back the time scale it
// found, and the button that pulses while the fuel is low.
#include "fuel/ButtonScale.h"
#include "fuel/ConfirmDialog.h"
#include "fuel/FuelService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Wakes a dialog with its fields already set, asks through it, presses its buttons and checks the
// answer, the time scale and the listeners left behind. The second fixture drives FuelService by
// hand and samples the button's scale frame by frame, since the pulse follows the service's events
// and level. Both rely on static state, the time scale and the tank, so the order of setup
// matters.
class FuelDialogTest : public SimWorld {
 protected:
  ConfirmDialog& Dialog() {
    engine.BeginBatch();
    ConfirmDialog& dialog = Make<ConfirmDialog>("Dialog");
    dialog.root = &Make("Panel", {}, &dialog.transform());
    dialog.yesButton = &Make<Button>("Yes", {}, &dialog.root->transform());
    dialog.noButton = &Make<Button>("No", {}, &dialog.root->transform());
    engine.EndBatch();
    return dialog;
  }
  // The time scale is static and outlives the world. The test that gives back 0.5 last would
  // otherwise hand half speed to whatever runs next.
  ~FuelDialogTest() override { Time::SetTimeScale(1); }
};

TEST_F(FuelDialogTest, EitherButtonClosesAndAnswersOnce) {
  ConfirmDialog& dialog = Dialog();
  EXPECT_FALSE(dialog.root->activeSelf()) << "hidden until asked";
  for (bool yes : {true, false}) {
    std::vector<bool> answers;
    dialog.Ask("", "", [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(dialog.IsOpen());
    Press(yes ? dialog.yesButton->gameObject() : dialog.noButton->gameObject());
    EXPECT_FALSE(dialog.IsOpen());
    // Closing must drop the stored callback: after No, this Close(true) would otherwise add a
    // second answer, and a later call would write to a vector that is gone.
    dialog.Close(true);
    EXPECT_EQ(answers, std::vector<bool>{yes}) << "a second close has no one to answer";
  }
}

TEST_F(FuelDialogTest, ClosingGivesBackTheTimeScaleItFound) {
  // Opened over the pause menu or an end screen, closing must not restart the world.
  for (float scale : {1.0f, Time::PAUSED, 0.5f}) {
    ConfirmDialog& dialog = Dialog();
    Time::SetTimeScale(scale);
    // Asking without a callback is allowed, so closing has to cope with having nobody to tell.
    dialog.Ask("", "", nullptr);
    Time::SetTimeScale(0.25f);  // whatever happens while it shows
    Press(dialog.noButton->gameObject());
    EXPECT_EQ(Time::timeScale(), scale);
    Destroy(dialog.gameObject());
    Step(1);
  }
}

TEST_F(FuelDialogTest, ADestroyedDialogLeavesItsButtonsHarmless) {
  Button& elsewhere = Make<Button>("Elsewhere");
  engine.BeginBatch();
  ConfirmDialog& dialog = Make<ConfirmDialog>("Dialog");
  // This button lies outside the dialog and outlives it. A listener left on it would call into a
  // destroyed dialog at the press below.
  dialog.yesButton = &elsewhere;
  engine.EndBatch();
  EXPECT_EQ(elsewhere.onClick.Count(), 1u);
  Destroy(dialog.gameObject());
  Step(1);
  EXPECT_EQ(elsewhere.onClick.Count(), 0u);
  Press(elsewhere.gameObject());
}

class ButtonScaleTest : public SimWorld {
 protected:
  ButtonScaleTest() {
    // Starts the model before the button listens, so the first fill is not among the events it
    // hears.
    FuelService::Fuel01();
    button.AddComponent<RectTransform>();
    pulse = &button.AddComponent<ButtonScale>();
    Step(1);
  }
  float Scale() const { return button.transform().localScale().x; }
  // The smallest and largest scale over some seconds of frames.
  std::pair<float, float> Range(float seconds) {
    float low = Scale(), high = Scale();
    for (int i = 0; i < int(seconds * 60); ++i) {
      Step(1);
      low = std::min(low, Scale());
      high = std::max(high, Scale());
    }
    return {low, high};
  }

  GameObject& button = Make("FuelButton");
  ButtonScale* pulse = nullptr;
};

TEST_F(ButtonScaleTest, PulsesFromTheWarningUntilTheTankIsMoreThanHalfFull) {
  EXPECT_EQ(Range(1), std::make_pair(1.0f, 1.0f)) << "still";
  // 31 s are left, and two seconds of ticks bring that to about 29, past the warning at 30.
  // Setting the level alone would not raise the warning.
  FuelService::SetFuel01(31.0f / 180);
  for (int i = 0; i < 120; ++i) FuelService::Tick(1.0f / 60);  // into the warning
  const auto [low, high] = Range(5);
  EXPECT_NEAR(low, 1.0f, 0.01f);
  EXPECT_NEAR(high, 1.1f, 0.01f);
  FuelService::AddFuel01(0.5f - FuelService::Fuel01());
  EXPECT_GT(Range(1).second, 1.0f) << "exactly half full still pulses";
  FuelService::AddFuel01(0.1f);
  Step(1);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonScaleTest, ThePulseRunsWhilePaused) {
  FuelService::SetFuel01(0);
  // A tank set straight to zero gives no warning, so here the pulse has to start from the empty
  // event.
  FuelService::Tick(1);  // the empty event
  Time::SetTimeScale(Time::PAUSED);
  const auto [low, high] = Range(3);
  Time::SetTimeScale(1);
  EXPECT_GT(high, 1.05f);
}

TEST_F(ButtonScaleTest, ADestroyedButtonHearsNoMore) {
  // Taken while the button is alive, so its own handler is included and must be the one that goes.
  const size_t before = FuelService::OnWarn.Count();
  Destroy(button);
  Step(1);
  EXPECT_EQ(FuelService::OnWarn.Count(), before - 1);
  EXPECT_EQ(FuelService::OnEmpty.Count(), 0u);
}

}  // namespace
}  // namespace hush
