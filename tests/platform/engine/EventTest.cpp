// Events and their subscriptions: either side may go first without a dangling call.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Event.h"

namespace hush {
namespace {

// Raises events and counts which handlers ran, to pin down how a Subscription ties a handler to
// its Event. The subscription owns the registration: destroying, resetting or replacing it removes
// the handler, and moving it passes the handler on. The later tests change the handler list from
// inside a handler, where the rule is that a raise calls the handlers registered when it began.
TEST(EventTest, ASubscriptionHearsUntilItGoesOutOfScope) {
  Event<int> changed;
  std::vector<int> heard;
  {
    Subscription<int> listen(changed, [&](int v) { heard.push_back(v); });
    changed.Invoke(1);
  }
  changed.Invoke(2);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(changed.Count(), 0u);
}

TEST(EventTest, ASubscriptionOutlivingItsPublisherLetsGoQuietly) {
  auto publisher = std::make_unique<Event<>>();
  int heard = 0;
  Subscription<> listen(*publisher, [&] { ++heard; });
  publisher->Invoke();
  publisher.reset();  // a HUD's service destroyed first
  listen.Reset();     // must not touch the freed event (the address sanitizer checks)
  EXPECT_EQ(heard, 1);
}

TEST(EventTest, AMovedSubscriptionKeepsOneHandlerAndResetsOnce) {
  Event<> raised;
  int heard = 0;
  Subscription<> first(raised, [&] { ++heard; });
  Subscription<> second = std::move(first);
  first.Reset();  // moved-from: owns nothing
  raised.Invoke();
  EXPECT_EQ(heard, 1);
  // The right side registers before the old handler is removed, so the event briefly holds two.
  // Only the new one hears the next raise: 1 + 10 = 11.
  second = Subscription<>(raised, [&] { heard += 10; });  // replaces, removing the old handler
  raised.Invoke();
  EXPECT_EQ(heard, 11);
  EXPECT_EQ(raised.Count(), 1u);
}

TEST(EventTest, ACopiedPublisherStartsWithoutSubscribers) {
  Event<> original;
  int heard = 0;
  Subscription<> listen(original, [&] { ++heard; });
  // The subscription stays tied to the original, so a handler copied along would have nothing to
  // remove it from the copy.
  Event<> copy = original;
  copy.Invoke();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(original.Count(), 1u);
}

TEST(EventTest, AHandlerRemovedWhileRaisingStillRunsThisTimeOnly) {
  Event<> raised;
  int later = 0;
  // Declared first so that the other handler can capture it, but registered second so that its
  // turn comes after the removal.
  Subscription<> second;
  Subscription<> first(raised, [&] { second.Reset(); });
  second = Subscription<>(raised, [&] { ++later; });
  raised.Invoke();
  raised.Invoke();
  EXPECT_EQ(later, 1);
}

TEST(EventTest, AHandlerAddedWhileRaisingRunsFromTheNextRaise) {
  Event<> raised;
  std::vector<Subscription<>> added;
  int late = 0;
  // The vector may move its subscriptions as it grows, so this also relies on a moved one keeping
  // its handler registered.
  Subscription<> adder(raised, [&] { added.emplace_back(raised, [&] { ++late; }); });
  raised.Invoke();  // adds one, which waits
  EXPECT_EQ(late, 0);
  raised.Invoke();  // the first added runs; another is added
  EXPECT_EQ(late, 1);
  // The adder itself and one handler from each of the two raises.
  EXPECT_EQ(raised.Count(), 3u);
}

TEST(EventTest, ANestedRaiseSkipsAHandlerRemovedBeforeItButTheOuterRaiseStillCallsIt) {
  Event<int> raised;
  std::vector<int> heard;
  Subscription<int> second;
  Subscription<int> first(raised, [&](int depth) {
    heard.push_back(10 + depth);
    // The depth check stops the recursion: the inner raise passes 1 and so raises nothing further.
    if (depth == 0) {
      second.Reset();
      raised.Invoke(1);
    }
  });
  second = Subscription<int>(raised, [&](int depth) { heard.push_back(20 + depth); });
  raised.Invoke(0);
  // The outer raise gives 10, the inner one 11, then the outer one goes on to the removed handler
  // for 20. A 21 would mean the inner raise had used the old list.
  EXPECT_EQ(heard, (std::vector<int>{10, 11, 20})) << "removed during the outer raise, skipped by the inner one";
  EXPECT_EQ(raised.Count(), 1u);
}

}  // namespace
}  // namespace hush
