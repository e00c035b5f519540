// The link a control keeps to its style controller: it hears the controller it points at
// and no other, stops hearing when it moves or dies, and forgets a controller that is
// destroyed, telling its holder (run under AddressSanitizer: a late touch is a failure).

#include <corvane/theme/StyleController.h>
#include <corvane/theme/StyleControllerLink.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace corvane {
namespace {

using TS = TCorvaneGridColorScheme;

class StyleControllerLinkTest : public ::testing::Test {
protected:
  std::unique_ptr<TCorvaneStyleController> first = std::make_unique<TCorvaneStyleController>(nullptr);
  std::unique_ptr<TCorvaneStyleController> second = std::make_unique<TCorvaneStyleController>(nullptr);
  std::vector<TObject*> heard; // the senders, in order
  std::unique_ptr<TStyleControllerLink> link =
      std::make_unique<TStyleControllerLink>(TNotifyEvent([this](TObject* Sender) { heard.push_back(Sender); }));
};

TEST_F(StyleControllerLinkTest, HearsOnlyTheControllerItPointsAt) {
  link->Set(first.get());
  EXPECT_TRUE(heard.empty()) << "setting tells nothing";
  first->SetColorScheme(TS::gcsDark);
  link->Set(second.get());
  first->SetColorScheme(TS::gcsPrimary);
  second->SetColorScheme(TS::gcsDark);
  EXPECT_EQ(heard, (std::vector<TObject*>{first.get(), second.get()}));
  EXPECT_EQ(link->Get(), second.get());
}

TEST_F(StyleControllerLinkTest, ForgetsADestroyedControllerAndSaysSo) {
  link->Set(first.get());
  first.reset();
  EXPECT_EQ(link->Get(), nullptr);
  EXPECT_EQ(heard, (std::vector<TObject*>{link.get()}));
}

TEST_F(StyleControllerLinkTest, ADestroyedLinkLeavesItsController) {
  link->Set(first.get());
  link.reset();
  first->SetColorScheme(TS::gcsDark); // would call into the freed link
  EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace corvane
