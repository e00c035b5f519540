#include "RelayoutWorkload.h"

#include <corvane/controls/FamilyControls.h>
#include <corvane/platform/Application.h>
#include <corvane/types/CorvaneCSS.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace corvane::bench {

namespace {

const char* ClassesOf(int K) { return K % 7 == 0 ? "col-12 m-1" : "col-12 col-md-6 col-lg-4 col-xl-3 m-1"; }
float HeightOf(int K) { return K % 5 == 0 ? 50.0F : 32.0F; }
int SpanOf(int K, double Width) {
  if (K % 7 == 0) return 12;
  return Width >= 1200 ? 3 : (Width >= 992 ? 4 : (Width >= 768 ? 6 : 12));
}

} // namespace

TRelayoutWorkload::TRelayoutWorkload(int Count, float Width) : root_(std::make_unique<TComponent>(nullptr)) {
  layout_ = new TCorvaneLayout(root_.get());
  layout_->BeginLoading();
  layout_->SetBounds(0, 0, Width, 600);
  layout_->SetEqualRowHeights(false);
  layout_->SetRowSpacing(4);
  // Adding children one by one to a live container lays it out after each one; the
  // workload is built suspended and laid out once when it is loaded, as a form file is.
  layout_->SuspendLayout();
  children_.reserve(static_cast<std::size_t>(Count));
  for (int k = 1; k <= Count; ++k) {
    auto* child = new TCorvaneRectangle(root_.get());
    child->SetName("Child" + std::to_string(k));
    child->CorvaneCSS().SetCSSClasses(ClassesOf(k));
    child->SetBounds(0, 0, 100, HeightOf(k));
    child->SetParent(layout_);
    children_.push_back(child);
  }
  layout_->EndReading();
  layout_->ResumeLayout();
  layout_->Loaded();
}

// The container goes first and takes its children with it: children removed one by one
// while the container lives would each make it lay out again.
TRelayoutWorkload::~TRelayoutWorkload() { delete layout_; }

void TRelayoutWorkload::Relayout(float Width) {
  layout_->SetWidth(Width);
  Application().ProcessMessages();
}

double TRelayoutWorkload::GeometryError() const {
  const double width = layout_->Width();
  double error = 0;
  int column = 0;
  double rowTop = 0;
  double rowHeight = 0;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const int span = SpanOf(k, width);
    if (column + span > 12) {
      rowTop += rowHeight + 8;
      column = 0;
      rowHeight = 0;
    }
    const TControl& child = *children_[i];
    const double expected[] = {column * width / 12 + 4, rowTop + 4, span * width / 12 - 8, HeightOf(k)};
    const double actual[] = {child.Position().X(), child.Position().Y(), child.Width(), child.Height()};
    for (int c = 0; c < 4; ++c) error = std::max(error, std::abs(expected[c] - actual[c]));
    rowHeight = std::max(rowHeight, static_cast<double>(HeightOf(k)));
    column += span;
  }
  return error;
}

} // namespace corvane::bench
