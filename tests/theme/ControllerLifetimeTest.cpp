// A handler run by a style notification may free the controller itself: the notification
// stops there, touching neither the freed controller nor its event (run under
// AddressSanitizer, any touch is a failure).

#include <corvane/layout/Layout.h>
#include <corvane/theme/StyleController.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane {
namespace {

using TLog = std::vector<std::string>;
using TS = TCorvaneGridColorScheme;

class ControllerLifetime : public ::testing::Test {
protected:
  ControllerLifetime() {
    controller->SetOnStyleChanged([this](TObject*) { log.push_back("OnStyleChanged"); });
  }
  // A subscriber that logs its name, then runs Reaction.
  void Subscribe(const std::string& Name, std::function<void()> Reaction = nullptr) {
    controller->Subscribe(TNotifyEvent([this, Name, Reaction](TObject*) {
      log.push_back(Name);
      if (Reaction) Reaction();
    }));
  }
  void Free() { controller.reset(); }

  std::unique_ptr<TCorvaneStyleController> controller = std::make_unique<TCorvaneStyleController>(nullptr);
  TLog log;
};

TEST_F(ControllerLifetime, FreedByASubscriberTheNotificationStops) {
  struct TCase {
    std::string Name;
    std::function<void(TCorvaneStyleController&)> Change;
  };
  const TCase changes[] = {
      {"a scheme", [](TCorvaneStyleController& c) { c.SetColorScheme(TS::gcsDark); }},
      {"a set's value", [](TCorvaneStyleController& c) { c.LayoutColors().SetStandardColor(0xFF102030); }},
      {"a whole set", [](TCorvaneStyleController& c) { c.SetLayoutColors(TCorvaneLayoutColors(nullptr)); }},
  };
  for (const TCase& change : changes) {
    SCOPED_TRACE(change.Name);
    controller = std::make_unique<TCorvaneStyleController>(nullptr);
    controller->SetOnStyleChanged([this](TObject*) { log.push_back("OnStyleChanged"); });
    log.clear();
    Subscribe("a");
    Subscribe("frees", [this] { Free(); });
    Subscribe("c");
    change.Change(*controller);
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(log, (TLog{"a", "frees"}));
  }
}

// The controller is freed during a notification started by a subscriber: both the inner and
// the outer round stop.
TEST_F(ControllerLifetime, FreedInANestedNotificationBothRoundsStop) {
  bool changedAgain = false;
  Subscribe("a", [this, &changedAgain] {
    if (changedAgain) return;
    changedAgain = true;
    controller->SetColorScheme(TS::gcsInfo);
  });
  Subscribe("frees", [this, &changedAgain] {
    if (changedAgain) Free();
  });
  Subscribe("c");
  controller->SetColorScheme(TS::gcsDark);
  EXPECT_EQ(controller, nullptr);
  EXPECT_EQ(log, (TLog{"a", "a", "frees"}));
}

TEST_F(ControllerLifetime, FreedByItsOwnEvent) {
  Subscribe("a");
  controller->SetOnStyleChanged([this](TObject*) {
    log.push_back("OnStyleChanged");
    Free();
  });
  controller->SetColorScheme(TS::gcsDark);
  EXPECT_EQ(controller, nullptr);
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged"}));
}

// A layout using the controller is told of its end and forgets it.
TEST_F(ControllerLifetime, ALayoutUsingTheFreedControllerForgetsIt) {
  TCorvaneLayout layout(nullptr);
  Subscribe("frees", [this] { Free(); });
  layout.SetStyleController(controller.get());
  controller->SetColorScheme(TS::gcsDark);
  EXPECT_EQ(layout.StyleController(), nullptr);
  layout.SetBounds(0, 0, 400, 300);
}

} // namespace
} // namespace corvane
