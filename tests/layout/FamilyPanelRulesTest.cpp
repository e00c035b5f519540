// The layout's rules for the advanced panel and the progress circle, held against the real
// controls rather than stand-ins: a collapsed panel is as tall as its header, an AutoHeight
// panel sizes itself (its classes leave its height alone) and grows the AutoHeight
// container around it, and a progress circle is 120 high unless an alignment class lets it
// keep its own height.

#include "ModelTestSupport.h"

#include <corvane/controls/AdvancedPanel.h>
#include <corvane/controls/ProgressCircle.h>
#include <corvane/layout/Layout.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

using TRealPanel = ::corvane::TCorvaneAdvancedPanel;
using TRealCircle = ::corvane::TCorvaneProgressCircle;

class FamilyPanelRules : public LayoutFixture {
protected:
  TRealPanel* AddPanel(const std::string& Classes, float Height) {
    auto* panel = new TRealPanel(Owner.get());
    panel->SetHeight(Height);
    panel->SetParent(Layout);
    panel->CorvaneCSS().ParseCSSString(Classes);
    return panel;
  }
};

TEST_F(FamilyPanelRules, ACollapsedPanelTakesItsHeadersHeightWithEqualRowHeights) {
  Layout->SetEqualRowHeights(true);
  TRealPanel* panel = AddPanel("col-6 h-300px", 150);
  panel->SetHeaderHeight(44);
  AddItem("col-6", 120);
  panel->SetIsExpanded(false);
  Clock->Advance(1000);
  Layout->ForceRefresh();
  EXPECT_EQ(panel->Height(), 44);
}

TEST_F(FamilyPanelRules, AnAutoHeightPanelIsLeftAloneByItsHeightClasses) {
  TRealPanel* panel = AddPanel("col-12 h-300px", 150);
  auto* child = new TControl(Owner.get());
  child->SetParent(panel);
  child->SetAlign(TAlignLayout::Top);
  child->SetHeight(60);
  panel->SetAutoHeight(true);
  Layout->ForceRefresh();
  EXPECT_EQ(panel->Height(), 40 + 60);
}

TEST_F(FamilyPanelRules, AnAutoHeightPanelGrowsTheAutoHeightContainerAroundIt) {
  Layout->SetAutoHeight(true);
  TRealPanel* panel = AddPanel("col-12", 100);
  auto* child = new TControl(Owner.get());
  child->SetParent(panel);
  child->SetAlign(TAlignLayout::Top);
  child->SetHeight(60);
  panel->SetAutoHeight(true);
  Layout->ForceRefresh();
  const float before = Layout->Height();
  child->SetHeight(260);
  EXPECT_EQ(panel->Height(), 40 + 260);
  EXPECT_GE(Layout->Height(), panel->Position().Y() + panel->Height()) << "the container grew with it";
  EXPECT_GT(Layout->Height(), before);
}

TEST_F(FamilyPanelRules, AProgressCircleIs120HighUnlessAnAlignmentClassKeepsItsOwnHeight) {
  struct TCase {
    const char* Classes;
    float Expected;
  };
  const TCase cases[] = {{"col-6", 120}, {"col-6 align-middle", 64}, {"col-6 align-top", 64}};
  for (const TCase& c : cases) {
    auto* circle = new TRealCircle(Owner.get());
    circle->SetHeight(64);
    circle->SetParent(Layout);
    circle->CorvaneCSS().ParseCSSString(c.Classes);
    EXPECT_EQ(Layout->ResolveChildHeight(circle), c.Expected) << c.Classes;
    delete circle;
  }
}

} // namespace
} // namespace corvane::testing
