// A view marked modal counts while it is live, whichever way it goes: closed
// itself, its parent switched off, or destroyed with its scene.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/ModalView.h"

namespace hush {
namespace {

TEST(ModalViewTest, CountsWhileLiveHoweverItCloses) {
  Engine engine;
  GameObject& hud = GameObject::Create("HUD");
  GameObject& keypad = GameObject::Create("Keypad");
  keypad.transform().SetParent(&hud.transform());
  keypad.AddComponent<ModalView>();
  GameObject& paper = GameObject::Create("Paper");
  paper.AddComponent<ModalView>();
  paper.SetActive(false);
  EXPECT_TRUE(ModalView::AnyOpen());
  keypad.SetActive(false);
  EXPECT_FALSE(ModalView::AnyOpen()) << "the paper is closed too";
  paper.SetActive(true);
  keypad.SetActive(true);
  hud.SetActive(false);
  EXPECT_TRUE(ModalView::AnyOpen()) << "the paper is not under the HUD";
  paper.SetActive(false);
  EXPECT_FALSE(ModalView::AnyOpen());
  hud.SetActive(true);
  Destroy(hud);
  engine.Frame(0.01f);
  EXPECT_FALSE(ModalView::AnyOpen());
}

}  // namespace
}  // namespace hush
