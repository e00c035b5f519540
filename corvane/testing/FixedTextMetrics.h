#pragma once

// TFixedTextMetrics: while it lives, every text layout and canvas measures text with fixed
// metrics (by default each character 0.5 x the font size wide, each line 1.2 x the font
// size high; wrapping breaks at blanks), so that tests of layout and painting can expect
// exact numbers whatever fonts are installed. The previous text layouts come back when it
// is destroyed.

#include <corvane/platform/Application.h>
#include <corvane/platform/EstimatedTextLayout.h>

#include <memory>

namespace corvane::testing {

class TFixedTextMetrics {
public:
  explicit TFixedTextMetrics(TTextMetricFactors Factors = {0.5F, 1.2F})
      : previous_(Application().SetTextLayouts(std::make_unique<TEstimatedTextLayoutFactory>(Factors))) {}
  ~TFixedTextMetrics() { Application().SetTextLayouts(std::move(previous_)); }
  TFixedTextMetrics(const TFixedTextMetrics&) = delete;
  TFixedTextMetrics& operator=(const TFixedTextMetrics&) = delete;

private:
  std::unique_ptr<TTextLayoutFactory> previous_;
};

} // namespace corvane::testing
