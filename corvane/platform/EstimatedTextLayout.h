#pragma once

// Text measured without any font: every character (code point) is CharWidth x font size
// wide and every line LineHeight x font size high; wrapped text breaks greedily at blanks
// and never inside a word, and lines are laid out from the left. The application uses it until a program installs a real text backend
// (corvane/render/RenderBackend.h), and tests use it with fixed factors so that expected
// numbers are exact (corvane/testing/FixedTextMetrics.h).

#include <corvane/platform/TextBoundaries.h>
#include <corvane/platform/TextLayout.h>

#include <vector>

namespace corvane {

struct TTextMetricFactors {
  float CharWidth = 0.5F;  // width of one character, in font sizes
  float LineHeight = 1.2F; // height of one line, in font sizes
};

class TEstimatedTextLayout : public TTextLayout {
public:
  explicit TEstimatedTextLayout(TTextMetricFactors Factors) : factors_(Factors) {}

  [[nodiscard]] TRectF CaretRect(std::size_t Index) const override;
  [[nodiscard]] std::size_t PositionAt(TPointF Point) const override;

protected:
  [[nodiscard]] TMeasuredText Measure() const override;

private:
  [[nodiscard]] float CharWidth() const;
  [[nodiscard]] float LineHeight() const;
  // The laid-out lines as byte ranges, line breaks and the blanks at wraps left out.
  [[nodiscard]] std::vector<TTextRange> Lines() const;

  TTextMetricFactors factors_;
};

class TEstimatedTextLayoutFactory : public TTextLayoutFactory {
public:
  explicit TEstimatedTextLayoutFactory(TTextMetricFactors Factors = {}) : factors_(Factors) {}
  [[nodiscard]] std::unique_ptr<TTextLayout> CreateTextLayout() const override {
    return std::make_unique<TEstimatedTextLayout>(factors_);
  }
  [[nodiscard]] TTextMetricFactors Factors() const { return factors_; }

private:
  TTextMetricFactors factors_;
};

} // namespace corvane
