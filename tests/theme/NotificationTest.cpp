/*
 * Records the callbacks of a style controller in one string log and compares it with the expected
 * sequence. The fixture supplies the controller, the log and three recorders, whose Reaction lets
 * a test subscribe, unsubscribe, destroy or throw in the middle of a round. Change starts a round
 * by moving to a different scheme. The tests at the end start rounds by writing to the
 * controller's style sets, or show which writes start none.
 */
#include <corvane/theme/StyleController.h>

#include <corvane/platform/Exception.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Who is called, how often and in which order when the theme changes; subscription by
// handler identity; subscribers that leave, arrive or die while a notification runs.

namespace corvane {
namespace {

using TS = TCorvaneGridColorScheme;

// A subscriber that writes its name to a shared log; Reaction runs after logging.
class TRecorder {
public:
  // The log is held by reference, so it must outlive the recorder.
  TRecorder(std::string AName, std::vector<std::string>& ALog) : Name(std::move(AName)), Log(ALog) {}
  void StyleChanged(TObject* Sender) {
    Log.push_back(Name);
    LastSender = Sender;
    // Must stay the last step: a Reaction may destroy this recorder, so no member may be touched
    // after it returns.
    if (Reaction) Reaction();
  }
  // Handlers compare by object and method, so each call returns an equal one and callers need not
  // keep the handler they subscribed.
  [[nodiscard]] TNotifyEvent Handler() { return TNotifyEvent(this, &TRecorder::StyleChanged); }

  std::string Name;
  std::vector<std::string>& Log;
  TObject* LastSender = nullptr;
  std::function<void()> Reaction;
};

// A subscriber that leaves the controller when it dies, as controls do.
class TLeavingRecorder : public TRecorder {
public:
  TLeavingRecorder(std::string AName, std::vector<std::string>& ALog, TCorvaneStyleController& AController)
      : TRecorder(std::move(AName), ALog), Controller(AController) {
    Controller.Subscribe(Handler());
  }
  // Uses a freshly built equal handler. The controller must still exist here, because it is held
  // by reference.
  ~TLeavingRecorder() { Controller.Unsubscribe(Handler()); }
  // A copy would not be subscribed, since the constructor that subscribes would not run for it.
  TLeavingRecorder(const TLeavingRecorder&) = delete;
  TLeavingRecorder& operator=(const TLeavingRecorder&) = delete;

  TCorvaneStyleController& Controller;
};

class StyleNotification : public ::testing::Test {
protected:
  StyleNotification() {
    controller.SetOnStyleChanged([this](TObject*) { log.push_back("OnStyleChanged"); });
  }
  // Alternates so that the target differs from the current scheme: from the initial gcsLight it
  // goes to gcsDark, then gcsInfo, then gcsDark again. Setting the current scheme would start no
  // round.
  void Change() { controller.SetColorScheme(controller.ColorScheme() == TS::gcsDark ? TS::gcsInfo : TS::gcsDark); }

  // Declared first and so destroyed last, after the log and the recorders that its handlers refer
  // to. This relies on the controller calling nobody while it is destroyed, which a test below
  // checks.
  TCorvaneStyleController controller{nullptr};
  std::vector<std::string> log;
  TRecorder a{"a", log};
  TRecorder b{"b", log};
  TRecorder c{"c", log};
};

using TLog = std::vector<std::string>;

TEST_F(StyleNotification, SubscribersInOrderThenTheEvent) {
  controller.Subscribe(b.Handler());
  controller.Subscribe(a.Handler());
  controller.Subscribe(c.Handler());
  controller.SetColorScheme(TS::gcsDanger);
  EXPECT_EQ(log, (TLog{"b", "a", "c", "OnStyleChanged"}));
  EXPECT_EQ(a.LastSender, &controller);
}

TEST_F(StyleNotification, SettingTheCurrentSchemeCallsNobody) {
  controller.Subscribe(a.Handler());
  controller.SetColorScheme(TS::gcsLight);
  EXPECT_TRUE(log.empty());
}

TEST_F(StyleNotification, ASchemeOutsideTheEnumerationIsRefused) {
  controller.Subscribe(a.Handler());
  // The schemes are numbered 0 to 9, so 10 is the first value outside. The refusal must come
  // before the scheme is stored or anyone is called.
  EXPECT_THROW(controller.SetColorScheme(static_cast<TS>(10)), Exception);
  EXPECT_EQ(controller.ColorScheme(), TS::gcsLight);
  EXPECT_TRUE(log.empty());
}

TEST_F(StyleNotification, TheSameHandlerSubscribedTwiceIsCalledOnce) {
  controller.Subscribe(a.Handler());
  controller.Subscribe(TNotifyEvent(&a, &TRecorder::StyleChanged));
  controller.Subscribe(b.Handler()); // same method, another object: a second subscriber
  Change();
  EXPECT_EQ(log, (TLog{"a", "b", "OnStyleChanged"}));
}

TEST_F(StyleNotification, UnsubscribeRemovesAnEqualHandlerOnly) {
  // Kept in a variable because a lambda can be removed only through a copy of the event that was
  // subscribed; writing the same lambda again makes a different handler.
  const TNotifyEvent lambda = [this](TObject*) { log.push_back("lambda"); };
  controller.Subscribe(a.Handler());
  controller.Subscribe(lambda);
  controller.Subscribe(b.Handler());
  controller.Unsubscribe(TNotifyEvent(&a, &TRecorder::StyleChanged)); // a fresh copy of a's handler
  controller.Unsubscribe([this](TObject*) { log.push_back("lambda"); }); // a different lambda
  controller.Unsubscribe(c.Handler());                                    // never subscribed
  controller.Unsubscribe(TNotifyEvent{});
  Change();
  EXPECT_EQ(log, (TLog{"lambda", "b", "OnStyleChanged"}));
  log.clear();
  controller.Unsubscribe(lambda);
  Change();
  EXPECT_EQ(log, (TLog{"b", "OnStyleChanged"}));
}

TEST_F(StyleNotification, AnUnassignedHandlerIsNeverCalled) {
  controller.Subscribe(TNotifyEvent{});
  controller.Subscribe(a.Handler());
  Change();
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged"}));
}

TEST_F(StyleNotification, ResubscribingMovesAHandlerToTheEnd) {
  controller.Subscribe(a.Handler());
  controller.Subscribe(b.Handler());
  controller.Unsubscribe(a.Handler());
  controller.Subscribe(a.Handler());
  Change();
  EXPECT_EQ(log, (TLog{"b", "a", "OnStyleChanged"}));
}

TEST_F(StyleNotification, WithoutSubscribersOnlyTheEventRuns) {
  Change();
  EXPECT_EQ(log, (TLog{"OnStyleChanged"}));
  controller.SetOnStyleChanged(nullptr);
  Change();
  // The log was not cleared, so the single entry comes from the first change and the second added
  // nothing.
  EXPECT_EQ(log, (TLog{"OnStyleChanged"}));
}

// ---- Changes made from inside a notification ----

TEST_F(StyleNotification, ASubscriberThatLeavesIsNotCalledAgain) {
  controller.Subscribe(a.Handler());
  controller.Subscribe(b.Handler());
  controller.Subscribe(c.Handler());
  b.Reaction = [this] { controller.Unsubscribe(b.Handler()); };
  Change();
  Change();
  // In the first round c is still called although b has just left, so removing the running
  // subscriber must not make the round skip its successor.
  EXPECT_EQ(log, (TLog{"a", "b", "c", "OnStyleChanged", "a", "c", "OnStyleChanged"}));
}

TEST_F(StyleNotification, ASubscriberRemovedByAnEarlierOneIsSkipped) {
  controller.Subscribe(a.Handler());
  controller.Subscribe(b.Handler());
  controller.Subscribe(c.Handler());
  a.Reaction = [this] { controller.Unsubscribe(b.Handler()); };
  Change();
  EXPECT_EQ(log, (TLog{"a", "c", "OnStyleChanged"}));
}

TEST_F(StyleNotification, ASubscriberDestroyedByAnEarlierOneIsSkipped) {
  controller.Subscribe(a.Handler());
  auto doomed = std::make_unique<TLeavingRecorder>("doomed", log, controller);
  controller.Subscribe(c.Handler());
  // Destroying the recorder unsubscribes it before its turn. In the second round this reaction
  // runs again and resets an empty pointer, which does nothing.
  a.Reaction = [&doomed] { doomed.reset(); };
  Change();
  EXPECT_EQ(log, (TLog{"a", "c", "OnStyleChanged"}));
  log.clear();
  Change();
  EXPECT_EQ(log, (TLog{"a", "c", "OnStyleChanged"}));
}

TEST_F(StyleNotification, ASubscriberThatDestroysItselfIsSafe) {
  auto self = std::make_unique<TLeavingRecorder>("self", log, controller);
  controller.Subscribe(a.Handler());
  self->Reaction = [&self] { self.reset(); };
  Change();
  Change();
  EXPECT_EQ(log, (TLog{"self", "a", "OnStyleChanged", "a", "OnStyleChanged"}));
}

TEST_F(StyleNotification, ASubscriberAddedDuringANotificationWaitsForTheNextOne) {
  controller.Subscribe(a.Handler());
  // The reaction runs in both rounds, but b is already subscribed by the second one and is
  // therefore called once.
  a.Reaction = [this] { controller.Subscribe(b.Handler()); };
  Change();
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged"}));
  log.clear();
  Change();
  EXPECT_EQ(log, (TLog{"a", "b", "OnStyleChanged"}));
}

TEST_F(StyleNotification, AChangeMadeByASubscriberNotifiesEveryoneAgain) {
  controller.Subscribe(a.Handler());
  controller.Subscribe(b.Handler());
  controller.Subscribe(c.Handler());
  // b leaves during the inner round; the outer round must not call it afterwards either.
  a.Reaction = [this] {
    a.Reaction = nullptr;
    b.Reaction = [this] { controller.Unsubscribe(b.Handler()); };
    controller.LayoutColors().SetStandardColor(0xFF000001);
  };
  Change();
  // The outer round calls a, whose colour write starts the inner round: a, b, c and the event. The
  // outer round then resumes after a, passes over b, which has left, and ends with c and the
  // event.
  EXPECT_EQ(log, (TLog{"a", "a", "b", "c", "OnStyleChanged", "c", "OnStyleChanged"}));
  log.clear();
  Change();
  EXPECT_EQ(log, (TLog{"a", "c", "OnStyleChanged"}));
}

TEST_F(StyleNotification, AThrowingSubscriberLeavesTheControllerUsable) {
  controller.Subscribe(a.Handler());
  controller.Subscribe(b.Handler());
  a.Reaction = [this] {
    controller.Unsubscribe(b.Handler());
    throw Exception("handler failed");
  };
  EXPECT_THROW(Change(), Exception);
  a.Reaction = nullptr;
  log.clear();
  // Change chooses its target from the current scheme, so a round starts whichever scheme the
  // failed call left behind. The log also shows that b's removal before the throw lasted.
  Change();
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged"}));
}

TEST_F(StyleNotification, DestroyingTheControllerCallsNobody) {
  auto owned = std::make_unique<TCorvaneStyleController>(nullptr);
  owned->Subscribe(a.Handler());
  owned->SetOnStyleChanged([this](TObject*) { log.push_back("owned OnStyleChanged"); });
  owned.reset();
  EXPECT_TRUE(log.empty());
}

// ---- Colour sets ----

TEST_F(StyleNotification, NaNThicknessCountsAsAChangeEveryTime) {
  controller.Subscribe(a.Handler());
  auto& panel = controller.AdvancedPanelStyles();
  panel.SetStrokeThickness(std::nanf(""));
  // NaN is unequal even to itself, so the second write counts as a change. The three rounds come
  // from NaN, NaN and the first 1; the repeated 1 is equal and silent.
  panel.SetStrokeThickness(std::nanf(""));
  panel.SetStrokeThickness(1);
  panel.SetStrokeThickness(1);
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged", "a", "OnStyleChanged", "a", "OnStyleChanged"}));
}

TEST_F(StyleNotification, WritingASetCopiesItAndNotifiesOnce) {
  controller.Subscribe(a.Handler());
  TCorvaneAdvancedButtonColors source;
  source.SetBackgroundColor(0xFF010203);
  source.SetTextColor(0xFF040506);
  // The address is compared after the write to prove that values are copied into the existing set,
  // so references obtained earlier keep pointing to the controller's own set.
  TCorvaneAdvancedButtonColors* own = &controller.AdvancedButtonColors();
  controller.SetAdvancedButtonColors(source);
  EXPECT_EQ(&controller.AdvancedButtonColors(), own);
  EXPECT_EQ(own->BackgroundColor(), 0xFF010203u);
  EXPECT_EQ(own->TextColor(), 0xFF040506u);
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged"}));
  log.clear();
  // Unlike writing a single value, replacing a whole set is reported without a check for
  // differences.
  controller.SetAdvancedButtonColors(source); // equal values: still one notification
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged"}));
  source.SetBackgroundColor(0xFF000000); // the source stays the caller's own
  EXPECT_EQ(own->BackgroundColor(), 0xFF010203u);
}

TEST_F(StyleNotification, AssigningIntoAnOwnedSetNotifiesOnceWhenSomethingDiffers) {
  controller.Subscribe(a.Handler());
  TCorvaneLayoutColors source;
  // A fresh source holds the same initial values as the controller's set, so nothing differs and
  // nobody is called. After two values change, the second Assign reports once and not once per
  // value.
  controller.LayoutColors().Assign(source);
  EXPECT_TRUE(log.empty());
  source.SetEvenRowColor(0xFFEEEEEE);
  source.SetOddRowColor(0xFFDDDDDD);
  controller.LayoutColors().Assign(source);
  EXPECT_EQ(log, (TLog{"a", "OnStyleChanged"}));
  EXPECT_EQ(controller.GetEffectiveLayoutEvenRowColor(), 0xFFEEEEEEu);
  EXPECT_EQ(controller.GetEffectiveLayoutOddRowColor(), 0xFFDDDDDDu);
}

TEST_F(StyleNotification, ASetOfAnotherKindCannotBeAssigned) {
  TCorvaneLayoutColors layout;
  try {
    controller.AdvancedSwitchColors().Assign(layout);
    FAIL() << "expected an exception";
  } catch (const Exception& e) {
    // The message names the source class first and the destination second.
    EXPECT_STREQ(e.what(), "Cannot assign a TCorvaneLayoutColors to a TCorvaneAdvancedSwitchColors");
  }
}

TEST_F(StyleNotification, ASetOwnedByAnotherComponentTellsNobody) {
  controller.Subscribe(a.Handler());
  // One set has a plain component as its owner and the other has none. Neither belongs to the
  // fixture's controller, so their changes must not reach its subscribers.
  TComponent other(nullptr);
  TCorvaneAdvancedSwitchColors foreign(&other);
  TCorvaneAdvancedSwitchColors loose;
  foreign.SetOnColor(0xFF123456);
  loose.SetOnColor(0xFF123456);
  EXPECT_EQ(foreign.Owner(), &other);
  EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace corvane
