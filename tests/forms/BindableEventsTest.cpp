// Every event a form file can bind, on every class a form file can create: for each class a
// form names a handler for each of its events, the handlers are the application's own, and
// raising each event the way a user or a program does calls its handler. The table below
// says how each event is raised; an event without a row fails, so a new event cannot go
// unbound or untested.

#include <corvane/controls/AdvancedPanel.h>
#include <corvane/controls/Badge.h>
#include <corvane/controls/CheckBox.h>
#include <corvane/controls/Grid.h>
#include <corvane/controls/RadioButton.h>
#include <corvane/controls/RangeControl.h>
#include <corvane/controls/Switch.h>
#include <corvane/controls/Toast.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Actions.h>
#include <corvane/platform/Animation.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/ScrollBox.h>
#include <corvane/platform/Shapes.h>
#include <corvane/platform/TextInput.h>
#include <corvane/platform/TabControl.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/testing.h>
#include <corvane/theme/StyleController.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace corvane::testing {
namespace {

// ---- Handlers that note their own name when called ----

std::vector<std::string>& Calls() {
  // A function-local static, so the list exists from the first call on and is shared by the
  // recording handlers and the test. It outlives a single raise, so it has to be cleared before
  // each one that is judged.
  static std::vector<std::string> calls;
  return calls;
}

// The general template is only declared. The specialization below takes the argument types out of
// TEvent, so one lambda fits each signature, and a type that is not a TEvent does not compile
// here.
template <class E>
struct TRecorder;
template <class... Args>
struct TRecorder<TEvent<Args...>> {
  // The lambda keeps its own copy of Name, since the registry holds it long after this call
  // returns. The arguments are ignored, so one passed by reference stays as the caller set it: a
  // close query is not refused, and the closing can go on.
  static void Register(const std::string& Name) {
    ApplicationEventHandlers().Register(Name, TEvent<Args...>([Name](Args...) { Calls().push_back(Name); }));
  }
};

// One line per kind of handler a bindable event has.
const std::map<std::type_index, void (*)(const std::string&)>& Recorders() {
  // The kind of an event is known only at run time, through the HandlerType of its property, so
  // the matching Register is found by type_index instead of by a template argument.
  static const std::map<std::type_index, void (*)(const std::string&)> recorders = {
      {typeid(TNotifyEvent), &TRecorder<TNotifyEvent>::Register},
      {typeid(TMouseEvent), &TRecorder<TMouseEvent>::Register},
      {typeid(TMouseMoveEvent), &TRecorder<TMouseMoveEvent>::Register},
      {typeid(TMouseWheelEvent), &TRecorder<TMouseWheelEvent>::Register},
      {typeid(TTapEvent), &TRecorder<TTapEvent>::Register},
      {typeid(TKeyEvent), &TRecorder<TKeyEvent>::Register},
      {typeid(TOnPaintEvent), &TRecorder<TOnPaintEvent>::Register},
      {typeid(TCloseQueryEvent), &TRecorder<TCloseQueryEvent>::Register},
      {typeid(TLinkClickEvent), &TRecorder<TLinkClickEvent>::Register},
      {typeid(TAutoHeightEvent), &TRecorder<TAutoHeightEvent>::Register},
  };
  return recorders;
}

// ---- How each event is raised ----

struct TScene {
  // The form that holds the subject. Raisers use it to move focus and pass it to the constructors
  // of the children they add.
  TForm& Form;
  // The object whose event is raised. For a form class it is the same object as Form.
  TComponent& Subject;
  TVirtualClock& Clock;
};

// The cast is to a reference, so a subject that is not a control throws std::bad_cast instead of
// giving a null that the raiser would have to check.
TControl& ControlOf(const TScene& Scene) { return dynamic_cast<TControl&>(Scene.Subject); }
// T may be a base of the class the row names: ChangeValue asks for TCorvaneRangeControl while its
// rows name the progress bar and the progress circle. A subject that is not a T throws
// std::bad_cast.
template <class T>
T& SubjectAs(const TScene& Scene) {
  return dynamic_cast<T&>(Scene.Subject);
}

// One call serves the rows for OnMouseDown, OnMouseUp and OnClick. Both halves use the point (2,
// 2), which lies inside the 120 by 40 bounds the test gives the control.
void PressAndRelease(const TScene& Scene) {
  TControl& control = ControlOf(Scene);
  control.MouseDown(TMouseButton::mbLeft, {}, 2, 2);
  control.MouseUp(TMouseButton::mbLeft, {}, 2, 2);
}
void PressKey(const TScene& Scene) {
  std::uint16_t key = vk::Return;
  char32_t keyChar = 0;
  ControlOf(Scene).KeyDown(key, keyChar, {});
  // KeyDown takes the key by reference and a handler may set it to 0, so it is set again before
  // the release.
  key = vk::Return;
  ControlOf(Scene).KeyUp(key, keyChar, {});
}
// A press before may have focused it already.
void FocusAndLeave(const TScene& Scene) {
  // Dropping focus first makes the next call a real change of focus, which OnEnter depends on.
  Scene.Form.SetFocused(nullptr);
  Scene.Form.SetFocused(&ControlOf(Scene));
  // Raises OnExit, so the rows for both focus events can share this function.
  Scene.Form.SetFocused(nullptr);
}
void Paint(const TScene& Scene) {
  TRecordingCanvas canvas;
  ControlOf(Scene).PaintTo(canvas);
}
// The form is shown first so that there is an open window to close. Close asks OnCloseQuery and
// then raises OnClose, so both rows use this.
void ShowAndClose(const TScene& Scene) {
  Scene.Form.Show();
  Scene.Form.Close();
}
void ClickLink(const TScene& Scene) {
  auto& label = SubjectAs<TCorvaneAdvancedHTMLLabel>(Scene);
  label.SetMarkupText("see <a href='docs'>the docs</a>");
  // The link rectangles are read only after a paint, with the new markup already set.
  Paint(Scene);
  // Guards the [0] below. ASSERT leaves only this helper, not the test, which then also reports
  // that the handler was not called.
  ASSERT_FALSE(label.LinkAreas().empty());
  // The middle of the link's rectangle, so the point does not depend on how its edges are counted.
  const TPointF onLink = label.LinkAreas()[0].Rect.CenterPoint();
  label.MouseUp(TMouseButton::mbLeft, {}, onLink.X, onLink.Y);
}
void ChangeTab(const TScene& Scene) {
  auto& tabs = SubjectAs<TTabControl>(Scene);
  // Two tabs are needed, because index 1 is the second one and has to exist before it can become
  // active.
  for (int i = 0; i < 2; ++i) (new TTabItem(&Scene.Form))->SetParent(&tabs);
  tabs.SetTabIndex(1);
}
void ShowAndHideToast(const TScene& Scene) {
  auto& toast = SubjectAs<TCorvaneToast>(Scene);
  toast.Show();
  // Lets the fade-in run out before Hide starts the fade-out; the second advance does the same for
  // the fade-out. The clock is virtual, so nothing waits in real time.
  Scene.Clock.Advance(2000);
  toast.Hide();
  Scene.Clock.Advance(2000);
}
void RunAnimation(const TScene& Scene) {
  auto& animation = SubjectAs<TFloatAnimation>(Scene);
  animation.Start();
  // The form text sets no duration, so this one advance has to cover the default one from the
  // first step to the end: OnProcess and OnFinish are both expected from it.
  Scene.Clock.Advance(1000);
}
void ChangeLayoutStyle(const TScene& Scene) {
  auto* theme = new TCorvaneStyleController(&Scene.Form);
  auto& layout = SubjectAs<TCorvaneLayout>(Scene);
  // The controller is attached before its scheme changes, so that the change can reach the layout.
  layout.SetStyleController(theme);
  theme->SetColorScheme(TCorvaneGridColorScheme::gcsDark);
}
void GrowToContent(const TScene& Scene) {
  auto& layout = SubjectAs<TCorvaneLayout>(Scene);
  layout.SetAutoHeight(true);
  auto* child = new TRectangle(&Scene.Form);
  child->SetBounds(0, 0, 50, 40);
  child->SetParent(&layout);
  // A height of 300 is far from the child's 40, which leaves the recalculation something to
  // correct.
  layout.SetHeight(300);
  layout.RecalculateAutoHeight();
}

void ScrollDown(const TScene& Scene) {
  auto& box = SubjectAs<TCustomScrollBox>(Scene);
  auto* tall = new TRectangle(&Scene.Form);
  // Larger than the box both at the test's 120 by 40 and at the 160 by 60 of the OnResize row, so
  // there is room to scroll to (20, 20).
  tall->SetBounds(0, 0, 400, 400);
  tall->SetParent(&box);
  box.SetViewportPosition({20, 20});
}
void TypeAndCommit(const TScene& Scene) {
  auto& input = SubjectAs<TCustomTextInput>(Scene);
  Scene.Form.SetFocused(&input);
  // A typed character travels in keyChar with key 0, and Return travels in key with keyChar 0.
  // Both go by reference, so both are set again before the second KeyDown.
  std::uint16_t key = 0;
  char32_t keyChar = U'a';
  input.KeyDown(key, keyChar, {});
  key = vk::Return;
  keyChar = 0;
  input.KeyDown(key, keyChar, {});
  Scene.Form.SetFocused(nullptr);
}
void ChangeValue(const TScene& Scene) { SubjectAs<TCorvaneRangeControl>(Scene).SetValue(42); }
void FillGridAndSelect(const TScene& Scene) {
  auto& grid = SubjectAs<TCorvaneGrid>(Scene);
  // The rows go in first, because index 1 selects the second of them.
  grid.SetRows({{"a"}, {"b"}});
  grid.SetSelectedRow(1);
}

// A container passes presses to its children unless it acts as a button.
void PressAsButton(const TScene& Scene) {
  // Set before the press, which would otherwise not count as a click on the layout. The object is
  // reused for the other events of its class and keeps this behaviour.
  SubjectAs<TCorvaneLayout>(Scene).SetBehaviour(TBehaviour::bhButton);
  PressAndRelease(Scene);
}

// One way to raise one event. Raise is a plain function pointer, so a lambda in the table cannot
// capture anything and gets all it needs from the scene.
struct TRaiser {
  std::string_view Class; // the class or a base class it applies to
  std::string_view Event;
  // Completes the failure text "not called when ...", so it reads as a clause.
  std::string_view How;
  void (*Raise)(const TScene&);
};

// Looked up most derived class first: a row of a class wins over a row of its base.
const TRaiser Raisers[] = {
    {"TControl", "OnClick", "a left press and release over it", &PressAndRelease},
    {"TControl", "OnMouseDown", "a press over it", &PressAndRelease},
    {"TControl", "OnMouseUp", "a release over it", &PressAndRelease},
    {"TControl", "OnMouseMove", "the pointer moves over it",
     [](const TScene& s) { ControlOf(s).MouseMove({}, 3, 3); }},
    {"TControl", "OnMouseEnter", "the pointer comes over it", [](const TScene& s) { ControlOf(s).DoMouseEnter(); }},
    {"TControl", "OnMouseLeave", "the pointer leaves it", [](const TScene& s) { ControlOf(s).DoMouseLeave(); }},
    {"TControl", "OnMouseWheel", "a wheel turn over it",
     [](const TScene& s) {
       bool handled = false;
       ControlOf(s).MouseWheel({}, -120, handled);
     }},
    {"TControl", "OnTap", "a tap on it", [](const TScene& s) { ControlOf(s).Tap({2, 2}); }},
    {"TControl", "OnKeyDown", "a key pressed while it has focus", &PressKey},
    {"TControl", "OnKeyUp", "a key released while it has focus", &PressKey},
    {"TControl", "OnEnter", "focus arrives", &FocusAndLeave},
    {"TControl", "OnExit", "focus leaves", &FocusAndLeave},
    {"TControl", "OnResize", "its size changes", [](const TScene& s) { ControlOf(s).SetBounds(0, 0, 160, 60); }},
    {"TControl", "OnPaint", "it is painted", &Paint},
    {"TControl", "OnPainting", "it is painted", &Paint},
    {"TForm", "OnShow", "Show", [](const TScene& s) { s.Form.Show(); }},
    {"TForm", "OnCloseQuery", "Close asks first", &ShowAndClose},
    {"TForm", "OnClose", "Close", &ShowAndClose},
    {"TForm", "OnResize", "the window is resized", [](const TScene& s) { s.Form.SetSize(900, 700); }},
    {"TTimer", "OnTimer", "its interval passes", [](const TScene& s) { s.Clock.Advance(1100); }},
    {"TBasicAction", "OnExecute", "Execute (a linked control's click)",
     [](const TScene& s) { SubjectAs<TBasicAction>(s).Execute(); }},
    {"TBasicAction", "OnUpdate", "Update (the application's idle time)",
     [](const TScene& s) { SubjectAs<TBasicAction>(s).Update(); }},
    {"TFloatAnimation", "OnProcess", "each step of a running animation", &RunAnimation},
    {"TFloatAnimation", "OnFinish", "the animation ends", &RunAnimation},
    {"TTabControl", "OnChange", "another tab becomes active", &ChangeTab},
    {"TCorvaneAdvancedHTMLLabel", "OnLinkClick", "a click on a link", &ClickLink},
    {"TCorvaneBadge", "OnTextChange", "its text changes", [](const TScene& s) { SubjectAs<TCorvaneBadge>(s).SetText("7"); }},
    {"TCorvaneToast", "OnShow", "the fade-in ends", &ShowAndHideToast},
    {"TCorvaneToast", "OnHide", "the fade-out ends", &ShowAndHideToast},
    {"TCorvaneToast", "OnClose", "the fade-out ends", &ShowAndHideToast},
    {"TCorvaneStyleController", "OnStyleChanged", "its colour scheme changes",
     [](const TScene& s) { SubjectAs<TCorvaneStyleController>(s).SetColorScheme(TCorvaneGridColorScheme::gcsDark); }},
    {"TCorvaneLayout", "OnClick", "a press on it when its Behaviour is bhButton", &PressAsButton},
    {"TCorvaneLayout", "OnTap", "a tap on it when its Behaviour is bhButton",
     [](const TScene& s) {
       SubjectAs<TCorvaneLayout>(s).SetBehaviour(TBehaviour::bhButton);
       ControlOf(s).Tap({2, 2});
     }},
    {"TCorvaneSwitch", "OnSwitch", "it is switched",
     [](const TScene& s) { SubjectAs<TCorvaneSwitch>(s).SetIsChecked(true); }},
    {"TCorvaneCheckBox", "OnChange", "it is checked",
     [](const TScene& s) { SubjectAs<TCorvaneCheckBox>(s).SetIsChecked(true); }},
    {"TCorvaneRadioButton", "OnChange", "it is unchecked or checked (a click before may have checked it)",
     [](const TScene& s) {
       SubjectAs<TCorvaneRadioButton>(s).SetIsChecked(false);
       SubjectAs<TCorvaneRadioButton>(s).SetIsChecked(true);
     }},
    {"TCorvaneProgressBar", "OnChange", "its value changes", &ChangeValue},
    {"TCorvaneProgressCircle", "OnChange", "its value changes", &ChangeValue},
    {"TCorvaneAdvancedPanel", "OnCollapse", "it collapses",
     [](const TScene& s) {
       SubjectAs<TCorvaneAdvancedPanel>(s).SetIsExpanded(false);
       s.Clock.Advance(1000);
     }},
    {"TCorvaneAdvancedPanel", "OnExpand", "it expands again",
     [](const TScene& s) {
       auto& panel = SubjectAs<TCorvaneAdvancedPanel>(s);
       // Collapsing first makes the later expanding a change. Each step gets its own advance of
       // the clock, so the first is over before the second begins.
       panel.SetIsExpanded(false);
       s.Clock.Advance(1000);
       panel.SetIsExpanded(true);
       s.Clock.Advance(1000);
     }},
    {"TCorvaneGrid", "OnSelectionChange", "another row is selected", &FillGridAndSelect},
    {"TCustomScrollBox", "OnViewportPositionChange", "it scrolls", &ScrollDown},
    {"TCustomTextInput", "OnChange", "typing, then Return", &TypeAndCommit},
    {"TCustomTextInput", "OnChangeTracking", "typing", &TypeAndCommit},
    {"TCustomTextInput", "OnTyping", "typing", &TypeAndCommit},
    {"TCorvaneLayout", "OnStyleChanged", "its style controller changes", &ChangeLayoutStyle},
    {"TCorvaneLayout", "OnAutoHeight", "AutoHeight fits it to its content", &GrowToContent},
};

// The outer loop climbs the classes and the inner one scans the whole table, so the place of a row
// does not matter. OnClick of TCorvaneLayout finds PressAsButton at the first class, although the
// TControl row stands earlier in the table. Null means that neither the class nor a base has a
// row.
const TRaiser* RaiserFor(const TClassInfo& Class, std::string_view Event) {
  for (const TClassInfo* c = &Class; c != nullptr; c = c->Parent())
    for (const TRaiser& raiser : Raisers)
      if (raiser.Class == c->Name() && raiser.Event == Event) return &raiser;
  return nullptr;
}

std::vector<const TPropertyInfo*> EventsOf(const TClassInfo& Class) {
  std::vector<const TPropertyInfo*> events;
  for (const TPropertyInfo* p : Class.Properties())
    if (p->Kind == TPropertyKind::Event) events.push_back(p);
  return events;
}

// Class and event together make the name unique: TCorvaneBadge and OnTextChange give
// TCorvaneBadgeOnTextChange. One press can call several handlers, and the name tells which.
// Registering, the form text, the check and the unregistering must all use this same name.
std::string HandlerName(const TClassInfo& Class, const TPropertyInfo& Event) {
  return fmt::format("{}{}", Class.Name(), Event.Name);
}

// The form: the class itself when it is a form, else one object of it on a form.
std::string FormNamingEveryHandler(const TClassInfo& Class) {
  // Events of a form stand directly under Main, indented by two; those of another class stand
  // inside the Subject block, indented by four.
  const bool isForm = Class.InheritsFrom("TForm");
  std::string lines;
  for (const TPropertyInfo* event : EventsOf(Class))
    lines += fmt::format("{}{} = {}\n", isForm ? "  " : "    ", event->Name, HandlerName(Class, *event));
  if (isForm) return "object Main: TForm\n" + lines + "end\n";
  return fmt::format("object Main: TForm\n  object Subject: {}\n{}  end\nend\n", Class.Name(), lines);
}

class BindableEvents : public ::testing::Test {
protected:
  // The list is static and would otherwise carry names over from an earlier test.
  void SetUp() override { Calls().clear(); }
  TFixedTextMetrics metrics_;
  TScopedVirtualClock clock_;
};

// Takes one class at a time: registers a recorder for each event, reads a form that names them
// all, checks that writing gives the names back, then raises each event on the same object and
// looks for its name among the calls.
TEST_F(BindableEvents, EveryEventOfEveryClassFiresTheHandlerAFormNames) {
  int checked = 0;
  for (const TClassInfo* cls : ClassRegistry().Classes()) {
    const auto events = EventsOf(*cls);
    if (events.empty()) continue;
    for (const TPropertyInfo* event : events) {
      SCOPED_TRACE(fmt::format("{}.{}", cls->Name(), event->Name));
      const auto recorder = Recorders().find(std::type_index(*event->HandlerType));
      // Ends the whole test, because without a registered handler the form text below could not be
      // read.
      ASSERT_NE(recorder, Recorders().end()) << "no recording handler for this kind of event: add one";
      // Must come before ReadForm, which binds the names while reading and refuses one that is not
      // registered.
      recorder->second(HandlerName(*cls, *event));
    }
    const std::string text = FormNamingEveryHandler(*cls);
    SCOPED_TRACE(text);
    // The references form and subject point into what root holds, so root has to live until the
    // end of the loop body.
    auto root = ReadForm(text, "every-event.fmx");
    auto& form = dynamic_cast<TForm&>(*root);
    TComponent* subject = cls->InheritsFrom("TForm") ? &form : form.FindComponent("Subject");
    ASSERT_NE(subject, nullptr);
    // Gives the points used by the raisers something to hit, and a size that the OnResize rows
    // then change. Components that are not controls have no bounds and are passed over.
    if (auto* control = dynamic_cast<TControl*>(subject)) control->SetBounds(0, 0, 120, 40);
    // Written before anything is raised, since raisers change properties and add children to the
    // form.
    const std::string written = WriteForm(form);
    for (const TPropertyInfo* event : events) {
      const std::string name = HandlerName(*cls, *event);
      SCOPED_TRACE(name);
      // The line break is part of the search, so a longer handler name that merely begins with
      // this one does not match.
      EXPECT_NE(written.find(fmt::format("{} = {}\n", event->Name, name)), std::string::npos)
          << "the handler is written back:\n"
          << written;
      const TRaiser* raiser = RaiserFor(*cls, event->Name);
      if (raiser == nullptr) {
        ADD_FAILURE() << "no row says how " << cls->Name() << "." << event->Name << " is raised";
        // Goes on with the next event, so one run lists all the events without a row.
        continue;
      }
      // Drops the names left by earlier raises. A press for OnMouseDown may already have recorded
      // the click, which must not count for OnClick.
      Calls().clear();
      raiser->Raise({form, *subject, *clock_});
      // Looks for the name among the calls instead of comparing the whole list, since one raise
      // may call other handlers too.
      EXPECT_NE(std::find(Calls().begin(), Calls().end(), name), Calls().end())
          << "not called when " << raiser->How;
      ++checked;
    }
    // The registry belongs to the application and outlives the test, so the names are taken out
    // once the class is done.
    for (const TPropertyInfo* event : events) ApplicationEventHandlers().Unregister(HandlerName(*cls, *event));
  }
  // Without this, a registry with no classes would pass, because the loop would have nothing to
  // check.
  EXPECT_GT(checked, 100) << "every control has the input, focus, size and paint events";
}

} // namespace
} // namespace corvane::testing
