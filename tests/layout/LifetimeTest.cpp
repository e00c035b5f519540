// Handlers that free controls while the container lays out: a child's OnResize (raised while
// the pass sets its width) freeing a later sibling, the child itself or the container; a
// family control's own OnResize freeing itself; an auto-sized label freeing itself, the
// member before it or the container as row finishing fits it to its text; a nested AutoHeight container's
// OnAutoHeight freeing a sibling of the outer container or the outer container; a child
// moving itself or a later sibling to another parent during the pass; an application timer
// freeing the container while the container's own timer is due too. A freed control is never
// touched again (AddressSanitizer watches), the running pass skips it, and what is left goes
// on working.

#include "ModelTestSupport.h"

#include <corvane/controls/FamilyControls.h>
#include <corvane/platform/Timer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace corvane::testing {
namespace {

// The controls a case arranges, and what it frees. Freed pointers are set to nullptr by the
// handler that frees them, so the test knows what is left.
struct TScene {
  TComponent* Owner = nullptr;
  TCorvaneLayout* Layout = nullptr;
  TControl* First = nullptr;
  TControl* Later = nullptr;
  TCorvaneLayout* Inner = nullptr;
  // Another container on the same owner, for children that move during a pass.
  TCorvaneLayout* Elsewhere = nullptr;
};

template <class T>
T* Added(TScene& Scene, const std::string& Classes, TFmxObject* Parent) {
  auto* control = new T(Scene.Owner);
  control->CorvaneCSS().SetCSSClasses(Classes);
  control->SetHeight(40);
  control->SetParent(Parent);
  return control;
}

// Deletes the control and blanks every pointer of the scene to it or to its children.
void Free(TScene& Scene, TControl*& Control) {
  TControl* going = Control;
  const auto within = [going](const TControl* candidate) {
    for (const TFmxObject* node = candidate; node != nullptr; node = node->Parent())
      if (node == going) return true;
    return false;
  };
  if (within(Scene.First)) Scene.First = nullptr;
  if (within(Scene.Later)) Scene.Later = nullptr;
  if (within(Scene.Inner)) Scene.Inner = nullptr;
  if (within(Scene.Layout)) Scene.Layout = nullptr;
  Control = nullptr;
  delete going;
}

void FreeLayout(TScene& Scene) {
  TControl* layout = Scene.Layout;
  Free(Scene, layout);
}

// A probe child whose OnResize runs Action once.
TProbeItem* ProbeThatRunsOnce(TScene& Scene, std::function<void()> Action) {
  auto* probe = Added<TProbeItem>(Scene, "col-6", Scene.Layout);
  probe->OnOwnResize = [Action = std::move(Action), done = false]() mutable {
    if (done) return;
    done = true;
    Action();
  };
  return probe;
}

// An AutoHeight container with one child inside the outer one, and a later sibling of it.
void AddAutoHeightInnerAndLaterSibling(TScene& Scene) {
  Scene.Inner = NewLoadedLayout(*Scene.Owner, 400, 100, Scene.Layout);
  Scene.Inner->CorvaneCSS().SetCSSClasses("col-6");
  Scene.Inner->SetAutoHeight(true);
  Added<TGridItem>(Scene, "col-12", Scene.Inner);
  Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
}

// Moves Control into the scene's other container.
void MoveElsewhere(TScene& Scene, TControl* Control) {
  if (Scene.Elsewhere == nullptr) Scene.Elsewhere = NewLoadedLayout(*Scene.Owner, 300, 300);
  Control->SetParent(Scene.Elsewhere);
}

// An auto-sized wrapped label whose OnResize runs Action once its height shrinks. Its own
// auto size counts its padding and grows it when the pass sets its width; row finishing fits
// it to its text alone, which shrinks it.
TCorvaneLabel* AddLabelThatActsWhenItFitsItsText(TScene& Scene, std::function<void()> Action) {
  auto* label = Added<TCorvaneLabel>(Scene, "col-6 text-wrap", Scene.Layout);
  label->Padding().SetTop(10);
  label->SetText("aaaa bbbb cccc dddd");
  label->SetAutoSize(true);
  label->SetHeight(1);
  label->SetOnResize(TNotifyEvent([label, Action = std::move(Action), last = 1.0F, done = false](TObject*) mutable {
    if (done) return;
    const bool shrank = label->Height() < last - 1;
    last = label->Height();
    if (!shrank) return;
    done = true;
    Action();
  }));
  return label;
}

struct TLifetimeCase {
  const char* Name;
  std::function<void(TScene&)> Arrange;
};

const TLifetimeCase CLifetimeCases[] = {
    {"ChildResizeFreesLaterSibling",
     [](TScene& Scene) {
       Scene.First = ProbeThatRunsOnce(Scene, [&Scene] { Free(Scene, Scene.Later); });
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
       Added<TGridItem>(Scene, "col-6", Scene.Layout);
     }},
    {"ChildResizeFreesItself",
     [](TScene& Scene) {
       Scene.First = ProbeThatRunsOnce(Scene, [&Scene] { Free(Scene, Scene.First); });
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
     }},
    {"ChildResizeFreesTheContainer",
     [](TScene& Scene) {
       Scene.First = ProbeThatRunsOnce(Scene, [&Scene] { FreeLayout(Scene); });
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
     }},
    {"FamilyControlsOnResizeFreesItself",
     [](TScene& Scene) {
       auto* rectangle = Added<TCorvaneRectangle>(Scene, "col-6", Scene.Layout);
       Scene.First = rectangle;
       rectangle->SetOnResize(TNotifyEvent([&Scene](TObject*) {
         if (Scene.First != nullptr) Free(Scene, Scene.First);
       }));
       Scene.Later = Added<TCorvaneRectangle>(Scene, "col-6", Scene.Layout);
     }},
    {"FamilyControlsOnResizeFreesTheContainer",
     [](TScene& Scene) {
       auto* rectangle = Added<TCorvaneRectangle>(Scene, "col-6", Scene.Layout);
       Scene.First = rectangle;
       rectangle->SetOnResize(TNotifyEvent([&Scene](TObject*) {
         if (Scene.Layout != nullptr) FreeLayout(Scene);
       }));
       Scene.Later = Added<TCorvaneRectangle>(Scene, "col-6", Scene.Layout);
     }},
    {"AutoSizedLabelFreesItselfAsItFitsItsText",
     [](TScene& Scene) {
       Scene.First = AddLabelThatActsWhenItFitsItsText(Scene, [&Scene] { Free(Scene, Scene.First); });
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
     }},
    {"AutoSizedLabelFreesTheMemberBeforeIt",
     [](TScene& Scene) {
       Scene.First = Added<TGridItem>(Scene, "col-4", Scene.Layout);
       AddLabelThatActsWhenItFitsItsText(Scene, [&Scene] { Free(Scene, Scene.First); });
       Scene.Later = Added<TGridItem>(Scene, "col-2", Scene.Layout);
     }},
    {"AutoSizedLabelFreesTheContainerAsItFitsItsText",
     [](TScene& Scene) {
       Scene.First = AddLabelThatActsWhenItFitsItsText(Scene, [&Scene] { FreeLayout(Scene); });
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
     }},
    {"InnerAutoHeightFreesSiblingOfTheOuter",
     [](TScene& Scene) {
       AddAutoHeightInnerAndLaterSibling(Scene);
       Scene.Inner->SetOnAutoHeight(TAutoHeightEvent([&Scene](TObject*, float) {
         if (Scene.Later != nullptr) Free(Scene, Scene.Later);
       }));
     }},
    {"InnerAutoHeightFreesTheOuter",
     [](TScene& Scene) {
       AddAutoHeightInnerAndLaterSibling(Scene);
       Scene.Inner->SetOnAutoHeight(TAutoHeightEvent([&Scene](TObject*, float) {
         if (Scene.Layout != nullptr) FreeLayout(Scene);
       }));
     }},
    {"ChildResizeMovesLaterSiblingElsewhere",
     [](TScene& Scene) {
       Scene.First = ProbeThatRunsOnce(Scene, [&Scene] { MoveElsewhere(Scene, Scene.Later); });
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
       Added<TGridItem>(Scene, "col-6", Scene.Layout);
     }},
    {"ChildResizeMovesItselfElsewhere",
     [](TScene& Scene) {
       Scene.First = ProbeThatRunsOnce(Scene, [&Scene] { MoveElsewhere(Scene, Scene.First); });
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
     }},
    {"TimerFreesTheContainerWhileItsTimerIsDue",
     [](TScene& Scene) {
       Scene.Later = Added<TGridItem>(Scene, "col-6", Scene.Layout);
       auto* timer = new TTimer(Scene.Owner);
       timer->SetInterval(100);
       timer->SetOnTimer(TNotifyEvent([&Scene, timer](TObject*) {
         timer->SetEnabled(false);
         if (Scene.Layout != nullptr) FreeLayout(Scene);
       }));
     }},
};

class Lifetime : public ::testing::TestWithParam<TLifetimeCase> {
protected:
  TScopedVirtualClock Clock;
  std::unique_ptr<TComponent> Owner = std::make_unique<TComponent>(nullptr);
};

TEST_P(Lifetime, FreedControlIsNeverTouchedAndTheRestGoesOn) {
  TScene scene{Owner.get(), NewLoadedLayout(*Owner, 800, 600)};
  GetParam().Arrange(scene);
  // Each step runs only while the container lives; every width change lays it out.
  for (float width : {500.0F, 900.0F, 700.0F}) {
    if (scene.Layout == nullptr) break;
    scene.Layout->SetWidth(width);
  }
  if (scene.Layout != nullptr) scene.Layout->ForceRefresh();
  if (scene.Layout != nullptr) scene.Layout->RefreshLayout();
  Clock->Advance(1000);
  if (scene.Layout == nullptr) return;
  const std::vector<TControl*> children = scene.Layout->ValidControls();
  for (TControl* child : children) {
    EXPECT_EQ(child->Parent(), scene.Layout);
    EXPECT_FALSE(child->IsDestroying());
  }
  if (scene.Later != nullptr && scene.Later->Parent() == scene.Layout) {
    EXPECT_NE(std::find(children.begin(), children.end(), scene.Later), children.end());
  }
  if (scene.Elsewhere != nullptr) {
    for (TFmxObject* moved : scene.Elsewhere->Children()) {
      EXPECT_EQ(std::find(children.begin(), children.end(), moved), children.end()) << "a moved child is still laid out";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, Lifetime, ::testing::ValuesIn(CLifetimeCases),
                         [](const ::testing::TestParamInfo<TLifetimeCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace corvane::testing
