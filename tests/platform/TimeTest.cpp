// Timers, animations, messages and dialogs on the application's replaceable services.

#include <corvane/platform/Animation.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Timer.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using testing::TScopedScriptedDialogs;
using testing::TScopedVirtualClock;

class Time : public ::testing::Test {
protected:
  TScopedVirtualClock clock;
  std::vector<std::string> log;
  // Prefixes the virtual time in whole milliseconds, so one log entry such as "100 tick" checks
  // both the moment and the order.
  std::string At(const char* what) const { return std::to_string(int(clock->Now())) + " " + what; }
};

TEST_F(Time, PeriodicTimerTicksAtEachInterval) {
  TTimer timer(nullptr);
  timer.SetInterval(100);
  timer.SetOnTimer([&](TObject*) { log.push_back(At("tick")); });
  // Stops between two ticks: the third is due at 300 and the fourth at 400.
  clock->Advance(350);
  EXPECT_EQ(log, (std::vector<std::string>{"100 tick", "200 tick", "300 tick"}));
}

TEST_F(Time, OneShotHandlersSwitchInsideTheirTick) {
  // A handler that disables the timer and re-arms it with another handler and interval,
  // the way a container walks through its after-press states.
  TTimer timer(nullptr);
  // Defined before first, which captures it by reference.
  TNotifyEvent second = [&](TObject*) {
    log.push_back(At("second"));
    timer.SetEnabled(false);
  };
  TNotifyEvent first = [&](TObject*) {
    log.push_back(At("first"));
    timer.SetEnabled(false);
    timer.SetInterval(300);
    // Replaces the handler while the old one is still being called, so the timer must be able to
    // finish that call. The new wait counts from this tick: 100 + 300 gives 400.
    timer.SetOnTimer(second);
    timer.SetEnabled(true);
  };
  timer.SetInterval(100);
  timer.SetOnTimer(first);
  // Leaves 600 ms after the last expected tick, enough for a timer that had not stopped to show up
  // in the log.
  clock->Advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"100 first", "400 second"}));
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(Time, ChangingTheIntervalWhileRunningRestartsTheWait) {
  TTimer timer(nullptr);
  timer.SetInterval(100);
  timer.SetOnTimer([&](TObject*) { log.push_back(At("tick")); });
  clock->Advance(80);
  // The new wait starts at 80 and ends at 130, and the tick once due at 100 is dropped. The clock
  // then stops at 140, before the next one at 180.
  timer.SetInterval(50);
  clock->Advance(60);
  EXPECT_EQ(log, (std::vector<std::string>{"130 tick"}));
}

TEST_F(Time, TimerWithoutHandlerOrDisabledDoesNotRun) {
  TTimer timer(nullptr);
  EXPECT_FALSE(timer.IsRunning()) << "no handler";
  timer.SetOnTimer([&](TObject*) { log.push_back("tick"); });
  // Setting a handler is enough to start it: a timer is enabled from the start and waits only for
  // something to call.
  EXPECT_TRUE(timer.IsRunning());
  timer.SetEnabled(false);
  clock->Advance(5000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Application().RunningTimerCount(), 0);
}

TEST_F(Time, TimerDeletedByAnotherTimersHandlerNeverFires) {
  auto* victim = new TTimer(nullptr);
  victim->SetInterval(100);
  victim->SetOnTimer([&](TObject*) { log.push_back("victim"); });
  TTimer killer(nullptr);
  killer.SetInterval(100);
  killer.SetOnTimer([&](TObject*) {
    // Happens at 99, one millisecond before the victim is due and inside the same Advance call, so
    // the clock must not go on using timers it picked out earlier. The pointer is cleared to prove
    // below that this handler ran.
    delete victim;
    victim = nullptr;
    killer.SetEnabled(false);
  });
  // Both are due at 100; the one created first fires first, so make the killer due earlier.
  killer.SetInterval(99);
  clock->Advance(500);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(victim, nullptr);
}

// Timers due at the same moment fire in the order they started; a restart counts as a new
// start, a tick does not.
TEST_F(Time, TimersDueTogetherFireInTheOrderTheyStarted) {
  TTimer a(nullptr);
  TTimer b(nullptr);
  TTimer c(nullptr);
  for (auto [timer, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}, std::pair{&c, "c"}}) {
    timer->SetInterval(100);
    // The name is captured by value because the loop variable is gone by the time the timer fires.
    timer->SetOnTimer([this, name](TObject*) { log.push_back(At(name)); });
  }
  // Stopping and starting moves a behind b and c. The round at 200 keeps that order, as ticking
  // does not move a timer to the back.
  a.SetEnabled(false);
  a.SetEnabled(true);
  clock->Advance(200);
  EXPECT_EQ(log, (std::vector<std::string>{"100 b", "100 c", "100 a", "200 b", "200 c", "200 a"}));
}

TEST_F(Time, OwnedTimerDiesWithItsOwner) {
  auto* owner = new TControl(nullptr);
  auto* timer = new TTimer(owner);
  timer->SetInterval(10);
  timer->SetOnTimer([&](TObject*) { log.push_back("tick"); });
  // Frees the timer too, so it must not be deleted separately. A timer still registered would have
  // ticked at 10.
  delete owner;
  clock->Advance(100);
  EXPECT_TRUE(log.empty());
}

TEST_F(Time, AnimationReachesItsStopValueAndRunsOnFinishOnce) {
  TControl target(nullptr);
  auto* animation = new TFloatAnimation(&target);
  animation->SetParent(&target);
  animation->SetPropertyName("Opacity");
  animation->SetStartValue(0);
  animation->SetStopValue(1);
  // Durations are in seconds while the clock counts milliseconds, so this is 200 on the clock.
  animation->SetDuration(0.2f);
  int finished = 0;
  animation->SetOnFinish([&](TObject*) { ++finished; });
  animation->Start();
  // The start value is applied by Start itself, before the clock moves.
  EXPECT_FLOAT_EQ(target.Opacity(), 0);
  clock->Advance(100);
  // Half of the duration has passed. The tolerance allows for the value changing in steps, not
  // continuously.
  EXPECT_NEAR(target.Opacity(), 0.5, 0.1);
  clock->Advance(150);
  EXPECT_FLOAT_EQ(target.Opacity(), 1);
  EXPECT_FALSE(animation->Running());
  // Extra time, in which a second call of OnFinish would be counted.
  clock->Advance(500);
  EXPECT_EQ(finished, 1);
}

TEST_F(Time, AutoReverseComesBackAndLoopNeverFinishes) {
  TControl target(nullptr);
  auto* pulse = new TFloatAnimation(&target);
  pulse->SetParent(&target);
  pulse->SetPropertyName("Position.X");
  pulse->SetStopValue(100);
  // With the way back the whole run takes 200 ms: the peak is near 100 and at 250 the value is
  // back at 0 and the animation has ended.
  pulse->SetDuration(0.1f);
  pulse->SetAutoReverse(true);
  pulse->Start();
  clock->Advance(100);
  EXPECT_NEAR(target.Position().X(), 100, 20);
  clock->Advance(150);
  EXPECT_FLOAT_EQ(target.Position().X(), 0);
  EXPECT_FALSE(pulse->Running());

  pulse->SetLoop(true);
  pulse->Start();
  // Fifty rounds of 200 ms, after which a looping animation must still be running. StopAtCurrent
  // is what takes it out of the application's count.
  clock->Advance(10000);
  EXPECT_TRUE(pulse->Running());
  pulse->StopAtCurrent();
  EXPECT_EQ(Application().RunningAnimationCount(), 0);
}

TEST_F(Time, AnimationDeletedWhileRunningLeavesTheLoop) {
  TControl target(nullptr);
  auto* animation = new TFloatAnimation(&target);
  animation->SetParent(&target);
  animation->SetPropertyName("Opacity");
  animation->SetDuration(1);
  animation->Start();
  // The animation has to take itself out of the application's running list here, or the next
  // Advance would step a deleted object.
  delete animation;
  clock->Advance(2000);
  EXPECT_EQ(Application().RunningAnimationCount(), 0);
}

TEST(Messages, SubscribersReceiveTheirTypeInOrderAndMayUnsubscribeWhileCalled) {
  TMessageManager manager;
  std::vector<std::string> log;
  // Declared first so that the first subscriber can capture it. It gets its real value below,
  // before a message is sent.
  int second = 0;
  manager.SubscribeToMessage<TVKStateChangeMessage>([&](TObject*, const TVKStateChangeMessage& m) {
    log.push_back(m.KeyboardVisible() ? "first shown" : "first hidden");
    // Removes a subscriber later in the same send. It must be skipped at once, although it was
    // still subscribed when the send began.
    manager.Unsubscribe(second);
  });
  second = manager.SubscribeToMessage<TVKStateChangeMessage>(
      [&](TObject*, const TVKStateChangeMessage&) { log.push_back("second"); });
  manager.SendMessage(nullptr, TVKStateChangeMessage(true, {0, 300, 400, 500}));
  // Another message type, so the remaining subscriber is not called and the log keeps its single
  // entry.
  manager.SendMessage(nullptr, TMessageBase());
  EXPECT_EQ(log, (std::vector<std::string>{"first shown"}));
  EXPECT_EQ(manager.SubscriberCount(), 1);
}

TEST(Dialogs, ScriptedAnswersAndRecordedQuestions) {
  TScopedScriptedDialogs dialogs;
  dialogs->MessageAnswers.push_back(mrYes);
  // A modal answer is a function: it receives the form, can fill it in as a user would, and
  // returns the modal result.
  dialogs->ModalAnswers.push_back([](TForm& form) {
    form.SetCaption("filled");
    return mrOk;
  });
  dialogs->OpenFileAnswers.push_back(std::string("/tmp/picture.png"));

  EXPECT_EQ(Application().Dialogs().MessageDialog("Save?", TMsgDlgType::mtConfirmation), mrYes);
  // The one scripted message answer is used up, so this gets the default, mrOk. Modal forms fall
  // back to mrCancel and file dialogs to no value.
  EXPECT_EQ(Application().Dialogs().MessageDialog("Again?", TMsgDlgType::mtConfirmation), mrOk);
  TForm editor(nullptr);
  EXPECT_EQ(editor.ShowModal(), mrOk);
  EXPECT_EQ(editor.Caption(), "filled");
  EXPECT_EQ(editor.ShowModal(), mrCancel) << "unscripted modal forms are cancelled";
  EXPECT_EQ(Application().Dialogs().OpenFile("Open", "*.png"), "/tmp/picture.png");
  EXPECT_EQ(Application().Dialogs().OpenFile("Open", "*.png"), std::nullopt);
  // Unscripted questions are recorded as well, hence two. The ASSERT guards the indexing that
  // follows.
  ASSERT_EQ(dialogs->Messages.size(), 2u);
  EXPECT_EQ(dialogs->Messages[0].Text, "Save?");
}

} // namespace
} // namespace corvane
