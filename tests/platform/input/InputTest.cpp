/*
 * Checks how raw input calls become the state a script reads during a frame. Tests feed actions,
 * movement and look through InputSystem, advance a frame, and read the result back through Input,
 * since a change counts from the next frame on. Actions and movement are kept per holder, so
 * several sources can act on the same input without cancelling each other. The last test does
 * without the shared fixture, because it needs two engines one after the other.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

class InputTest : public SimWorld {
 protected:
  struct Reading {
    bool held, down, up;
    // Comparing all three flags at once also catches a flag that is set when it should not be.
    bool operator==(const Reading&) const = default;
  };
  static Reading Read(const char* action) {
    return {Input::GetAction(action), Input::GetActionDown(action), Input::GetActionUp(action)};
  }
};

TEST_F(InputTest, ActionIsDownOnlyInTheFrameItIsPressed) {
  InputSystem::SetAction(Input::YELL, true);
  EXPECT_EQ(Read(Input::YELL), (Reading{false, false, false}));  // counts from the next frame
  Step();
  EXPECT_EQ(Read(Input::YELL), (Reading{true, true, false}));
  Step();
  EXPECT_EQ(Read(Input::YELL), (Reading{true, false, false}));
  InputSystem::SetAction(Input::YELL, true);  // a key repeat is no new press
  Step();
  EXPECT_EQ(Read(Input::YELL), (Reading{true, false, false}));
  InputSystem::SetAction(Input::YELL, false);
  Step();
  EXPECT_EQ(Read(Input::YELL), (Reading{false, false, true}));
  Step();
  EXPECT_EQ(Read(Input::YELL), (Reading{false, false, false}));
}

TEST_F(InputTest, HoldAndReleaseWithinOneFrameIsOnePress) {
  int downs = 0, ups = 0, heldFrames = 0;
  InputSystem::SetAction(Input::ATTACK, true);
  // Press and release both arrive before a frame has run. The press is still shown for one frame
  // and the release in a later one, so a quick tap is not lost. The loop adds the flags up as 0 or
  // 1 over five frames.
  InputSystem::SetAction(Input::ATTACK, false);
  for (int i = 0; i < 5; ++i) {
    Step();
    downs += Input::GetActionDown(Input::ATTACK);
    ups += Input::GetActionUp(Input::ATTACK);
    heldFrames += Input::GetAction(Input::ATTACK);
  }
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(heldFrames, 1);
}

TEST_F(InputTest, ActionStaysHeldUntilItsLastHolderLetsGo) {
  // A holder number stands for one source of input; calls that name none share a default holder.
  // The second holder joining is no new press, and the first one letting go is no release while
  // the other still holds.
  const uint32_t touch = InputSystem::Current().NewHolder();
  InputSystem::SetAction("use", true);
  Step();
  InputSystem::SetAction("use", true, touch);
  Step();
  EXPECT_EQ(Read("use"), (Reading{true, false, false}));
  InputSystem::SetAction("use", false);
  Step();
  EXPECT_EQ(Read("use"), (Reading{true, false, false}));
  InputSystem::SetAction("use", false, touch);
  Step();
  EXPECT_EQ(Read("use"), (Reading{false, false, true}));
}

TEST_F(InputTest, AnyNameIsAnActionAndUnknownOnesReadAsIdle) {
  EXPECT_EQ(Read("neverHeld"), (Reading{false, false, false}));
  InputSystem::SetAction("dance", true);
  Step();
  EXPECT_TRUE(Input::GetActionDown("dance"));
  EXPECT_FALSE(Input::GetAction(Input::JUMP));
}

TEST_F(InputTest, MoveSumsItsHoldersInsideTheUnitCircle) {
  const uint32_t stick = InputSystem::Current().NewHolder();
  InputSystem::SetMove({0, 1});
  // The holders add up to (1, 1), which is about 1.41 long, so the sum is scaled back to length 1
  // and each part becomes 0.7071.
  InputSystem::SetMove({1, 0}, stick);
  Step();
  EXPECT_NEAR(Input::GetMove().Magnitude(), 1, 1e-5f);
  EXPECT_NEAR(Input::GetMove().x, 0.7071f, 1e-4f);
  // Replaces this holder's earlier value instead of adding to it. The new sum of 0.3 is already
  // inside the circle, so it is passed on unscaled.
  InputSystem::SetMove({0.3f, 0}, stick);
  InputSystem::SetMove({0, 0});
  Step();
  EXPECT_FLOAT_EQ(Input::GetMove().x, 0.3f);
  EXPECT_FLOAT_EQ(Input::GetMove().y, 0);
}

TEST_F(InputTest, WalkingActionsMoveLikeAStick) {
  InputSystem::SetAction(Input::MOVE_FORWARD, true, InputSystem::SCRIPT);
  Step();
  EXPECT_FLOAT_EQ(Input::GetMove().y, 1);
  // Forward and left come from different holders and still combine: (-1, 1) is cut to length 1,
  // which makes x -0.7071. Each must be released by the holder that pressed it.
  InputSystem::SetAction(Input::MOVE_LEFT, true);
  Step();
  EXPECT_NEAR(Input::GetMove().x, -0.7071f, 1e-4f);
  EXPECT_NEAR(Input::GetMove().Magnitude(), 1, 1e-5f);
  InputSystem::SetAction(Input::MOVE_FORWARD, false, InputSystem::SCRIPT);
  InputSystem::SetAction(Input::MOVE_LEFT, false);
  Step();
  EXPECT_EQ(Input::GetMove().Magnitude(), 0);
}

TEST_F(InputTest, LookIsWhatWasAddedSinceTheLastFrame) {
  // Look is a sum of movements and not a held value: 2 + 3 and 1 - 1 give (5, 0). The frame that
  // reports it uses it up, so the next one reads zero.
  InputSystem::AddLook({2, 1});
  InputSystem::AddLook({3, -1});
  Step();
  EXPECT_EQ(Input::GetLook(), (Vector2{5, 0}));
  Step();
  EXPECT_EQ(Input::GetLook(), Vector2::zero());
}

// Each test builds its own engine; what one left held must not leak into the next.
TEST(InputResetTest, FreshEngineStartsWithNothingHeld) {
  {
    // The inner block destroys this engine before the second one is built. RUN and the movement
    // are deliberately never released, and the assertion first makes sure the action really was
    // held.
    Engine first;
    InputSystem::SetAction(Input::RUN, true);
    InputSystem::SetMove({1, 0});
    first.Frame(1.0f / 60);
    ASSERT_TRUE(Input::GetAction(Input::RUN));
  }
  Engine second;
  second.Frame(1.0f / 60);
  EXPECT_FALSE(Input::GetAction(Input::RUN));
  EXPECT_EQ(Input::GetMove(), Vector2::zero());
}

}  // namespace
}  // namespace hush
