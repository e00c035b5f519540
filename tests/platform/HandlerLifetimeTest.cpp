// A click or timer handler frees a control: the one that raised the event, its parent or a
// sibling. The code that raised the event must not touch the freed control afterwards (run
// under AddressSanitizer, any touch is a failure), and the form stays usable.

#include <corvane/platform/Form.h>
#include <corvane/platform/Panel.h>
#include <corvane/platform/Timer.h>
#include <corvane/testing/VirtualClock.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace corvane {
namespace {

using testing::TScopedVirtualClock;

enum class TVictim : std::uint8_t { vSelf, vParent, vSibling };

// A form with a panel holding two controls side by side: Clicked (where a click at 50,30
// lands) and Sibling.
struct TTree {
  TTree() {
    form.SetSize(400, 300);
    panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 400, 300);
    clicked = new TControl(&form);
    clicked->SetParent(panel);
    clicked->SetBounds(10, 10, 100, 40);
    sibling = new TControl(&form);
    sibling->SetParent(panel);
    sibling->SetBounds(200, 10, 100, 40);
  }
  // Frees the victim once; the pointers of freed controls become null.
  void Free(TVictim Victim) {
    switch (Victim) {
    case TVictim::vSelf:
      delete std::exchange(clicked, nullptr);
      break;
    case TVictim::vParent: // the controls go with it
      delete std::exchange(panel, nullptr);
      clicked = sibling = nullptr;
      break;
    case TVictim::vSibling:
      delete std::exchange(sibling, nullptr);
      break;
    }
  }

  TForm form{nullptr};
  TPanel* panel = nullptr;
  TControl* clicked = nullptr;
  TControl* sibling = nullptr;
};

struct TCase {
  std::string Name;
  TVictim Victim;
};
const TCase Victims[] = {{"itself", TVictim::vSelf}, {"its parent", TVictim::vParent}, {"a sibling", TVictim::vSibling}};

TEST(HandlerLifetime, AClickHandlerFrees) {
  TScopedVirtualClock clock;
  for (const TCase& c : Victims) {
    SCOPED_TRACE(c.Name);
    TTree tree;
    int clicks = 0;
    tree.clicked->SetOnClick([&](TObject*) {
      if (++clicks == 1) tree.Free(c.Victim);
    });
    tree.form.MouseDown(TMouseButton::mbLeft, {}, 50, 30);
    tree.form.MouseUp(TMouseButton::mbLeft, {}, 50, 30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tree.form.ChildrenCount(), c.Victim == TVictim::vParent ? 0 : 1);
    // The form goes on: the mouse moves over where the control was, and clicks again.
    tree.form.MouseMove({}, 60, 30);
    tree.form.MouseDown(TMouseButton::mbLeft, {}, 50, 30);
    tree.form.MouseUp(TMouseButton::mbLeft, {}, 50, 30);
    tree.form.SetSize(300, 200);
    clock->Advance(100);
  }
}

TEST(HandlerLifetime, ATimerHandlerFrees) {
  TScopedVirtualClock clock;
  for (const TCase& c : Victims) {
    SCOPED_TRACE(c.Name);
    TTree tree;
    // The timer is owned by the control it frees (or by its parent), so it dies in its own tick.
    auto* timer = new TTimer(c.Victim == TVictim::vSibling ? tree.sibling : tree.clicked);
    int ticks = 0;
    timer->SetInterval(100);
    timer->SetOnTimer([&](TObject*) {
      ++ticks;
      tree.Free(c.Victim);
    });
    clock->Advance(1000);
    EXPECT_EQ(ticks, 1);
  }
}

} // namespace
} // namespace corvane
