// Event identity: subscriber lists find a handler again by (object, method).

#include <corvane/platform/Event.h>
#include <corvane/platform/Object.h>

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct THandler : TObject {
  int calls = 0;
  void OnA(TObject*) { ++calls; }
  void OnB(TObject*) { calls += 10; }
};

TEST(Event, IdentityOfMethodBoundEvents) {
  THandler h1, h2;
  const TNotifyEvent a1(&h1, &THandler::OnA);
  EXPECT_EQ(a1, TNotifyEvent(&h1, &THandler::OnA)) << "same object and method";
  EXPECT_FALSE(a1 == TNotifyEvent(&h1, &THandler::OnB)) << "other method";
  EXPECT_FALSE(a1 == TNotifyEvent(&h2, &THandler::OnA)) << "other object";
  EXPECT_EQ(a1.BoundObject(), &h1);
}

TEST(Event, LambdasAreUniqueAndEmptyEventsAreUnassigned) {
  int n = 0;
  auto body = [&n](TObject*) { ++n; };
  const TNotifyEvent l1(body), l2(body);
  EXPECT_FALSE(l1 == l2);
  const TNotifyEvent copy = l1;
  EXPECT_EQ(copy, l1);
  TNotifyEvent empty;
  EXPECT_FALSE(empty);
  empty(nullptr); // calling an unassigned event does nothing
  copy(nullptr);
  EXPECT_EQ(n, 1);
}

TEST(Event, HandlerMayReassignTheEventThatCallsIt) {
  TNotifyEvent slot;
  int calls = 0;
  slot = TNotifyEvent([&](TObject*) {
    ++calls;
    slot = TNotifyEvent(); // drops the callable while it runs
  });
  slot(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(slot);
}

} // namespace
} // namespace corvane
