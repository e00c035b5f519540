// Work owed until a form has run every Loaded: done once per subject after the last Loaded,
// in the order first asked, skipped for a subject freed meanwhile, dropped when the load
// fails, and left by a form read inside a Loaded to the form around it.

#include <corvane/platform/Component.h>
#include <corvane/platform/FormLoading.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane {
namespace {

class FinishingLoad : public ::testing::Test {
protected:
  // Asks for work on Subject that notes Label when it runs.
  bool Owe(TComponent& Subject, const std::string& Label) {
    return DeferUntilFormLoaded(Subject, [this, Label] { Ran.push_back(Label); });
  }

  TComponent First{nullptr};
  TComponent Second{nullptr};
  std::vector<std::string> Ran;
};

TEST_F(FinishingLoad, OutsideALoadTheCallerDoesTheWork) {
  EXPECT_FALSE(Owe(First, "first"));
  EXPECT_TRUE(Ran.empty());
}

TEST_F(FinishingLoad, WorkRunsOncePerSubjectAfterTheLastLoadedInTheOrderFirstAsked) {
  TFinishingFormLoad finishing;
  EXPECT_TRUE(Owe(Second, "second"));
  EXPECT_TRUE(Owe(First, "first"));
  EXPECT_TRUE(Owe(Second, "second again"));
  EXPECT_TRUE(Ran.empty());
  finishing.Finish();
  EXPECT_EQ(Ran, (std::vector<std::string>{"second", "first"}));
}

TEST_F(FinishingLoad, AFreedSubjectsWorkIsSkipped) {
  TFinishingFormLoad finishing;
  auto going = std::make_unique<TComponent>(nullptr);
  Owe(*going, "freed");
  Owe(First, "first");
  going.reset();
  finishing.Finish();
  EXPECT_EQ(Ran, (std::vector<std::string>{"first"}));
}

TEST_F(FinishingLoad, AFailedLoadDropsItsWork) {
  {
    TFinishingFormLoad failed;
    Owe(First, "from the failed load");
  }
  TFinishingFormLoad next;
  Owe(Second, "second");
  next.Finish();
  EXPECT_EQ(Ran, (std::vector<std::string>{"second"}));
}

TEST_F(FinishingLoad, AFormReadInsideALoadedLeavesItsWorkToTheFormAround) {
  TFinishingFormLoad outer;
  {
    TFinishingFormLoad inner;
    Owe(First, "first");
    inner.Finish();
  }
  EXPECT_TRUE(Ran.empty());
  outer.Finish();
  EXPECT_EQ(Ran, (std::vector<std::string>{"first"}));
}

TEST_F(FinishingLoad, WorkThatOwesMoreWorkRunsItTheSameFinish) {
  TFinishingFormLoad finishing;
  DeferUntilFormLoaded(First, [this] {
    Ran.emplace_back("first");
    Owe(Second, "second");
  });
  finishing.Finish();
  EXPECT_EQ(Ran, (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace corvane
