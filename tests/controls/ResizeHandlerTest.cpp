// A control freed by its own OnResize handler: the handler runs inside the control's resize,
// and nothing of the control may be touched after it (AddressSanitizer watches).

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/AdvancedImage.h>
#include <corvane/controls/Badge.h>
#include <corvane/controls/FamilyControls.h>
#include <corvane/controls/Toast.h>
#include <corvane/platform/Label.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace corvane::testing {
namespace {

struct TResizeCase {
  const char* Name;
  std::function<TControl*(TComponent*)> Create;
};

template <class T>
TControl* Make(TComponent* Owner) {
  return new T(Owner);
}

// A wrapped label sizes its height to its text as its width changes, after the handler ran.
TControl* MakeWrappedLabel(TComponent* Owner) {
  auto* label = new TLabel(Owner);
  label->SetText("some words that wrap");
  label->SetWordWrap(true);
  label->SetAutoSize(true);
  return label;
}

const TResizeCase CResizeCases[] = {
    {"WrappedLabel", MakeWrappedLabel},
    {"FamilyLabel", Make<TCorvaneLabel>},
    {"AdvancedButton", Make<TCorvaneAdvancedButton>},
    {"Badge", Make<TCorvaneBadge>},
    {"Toast", Make<TCorvaneToast>},
    {"AdvancedImage", Make<TCorvaneAdvancedImage>},
    {"RichTextLabel", Make<TCorvaneAdvancedHTMLLabel>},
};

class ResizeHandler : public ::testing::TestWithParam<TResizeCase> {};

TEST_P(ResizeHandler, ThatFreesTheControlEndsItsResize) {
  auto owner = std::make_unique<TComponent>(nullptr);
  TControl* control = GetParam().Create(owner.get());
  bool freed = false;
  control->SetOnResize(TNotifyEvent([&](TObject*) {
    if (freed) return;
    freed = true;
    delete control;
  }));
  control->SetWidth(control->Width() + 37);
  EXPECT_TRUE(freed);
}

INSTANTIATE_TEST_SUITE_P(Controls, ResizeHandler, ::testing::ValuesIn(CResizeCases),
                         [](const ::testing::TestParamInfo<TResizeCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace corvane::testing
