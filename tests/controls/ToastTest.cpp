// The toast: the parts it is built from, its height from the message (fixed text metrics:
// a character is half the font size wide, a line 1.2 x the font size high), its colours,
// the fades and the auto-hide timer on the virtual clock, the order of its events, freeing
// it at awkward moments, ShowToast's placement and what a form file keeps of it.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/Toast.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Animation.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Shapes.h>
#include <corvane/platform/Timer.h>
#include <corvane/testing.h>
#include <corvane/types/CorvaneCSS.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

// The default message (38 characters of 7 px) fits one line of 16.8 px.
constexpr float DefaultMessageHeight = 16.8F;

// With no owner and no parent, each value checked here comes from the constructor alone.
TEST(Toast, StartsHiddenAt350WideWithItsDefaults) {
  TFixedTextMetrics metrics;
  TCorvaneToast toast(nullptr);
  EXPECT_FALSE(toast.Visible());
  EXPECT_TRUE(toast.HitTest());
  EXPECT_EQ(toast.Width(), 350);
  // 26 for the header, 16.8 for one line and 18 for the body's padding above and below make 60.8.
  EXPECT_FLOAT_EQ(toast.Height(), 26 + DefaultMessageHeight + 18);
  EXPECT_EQ(toast.Title(), "Corvane");
  EXPECT_EQ(toast.Message(), "Hello, world! This is a toast message.");
  EXPECT_EQ(toast.TimeText(), "just now");
  EXPECT_TRUE(toast.ShowHeader());
  EXPECT_TRUE(toast.ShowCloseButton());
  EXPECT_TRUE(toast.AutoHide());
  EXPECT_EQ(toast.Delay(), 5000);
  EXPECT_EQ(toast.ToastStyle(), TToastStyle::tsDefault);
  EXPECT_EQ(toast.MaxWidth(), 350);
  EXPECT_TRUE(toast.Translucent());
  EXPECT_FALSE(toast.CompactMode());
  EXPECT_EQ(toast.IconType(), TToastIconType::itNone);
  EXPECT_EQ(toast.CloseButtonImageIndex(), -1);
  // The timer is armed by showing the toast, not by building it, although AutoHide is already on.
  EXPECT_FALSE(toast.AutoHideTimer().Enabled());
}

TEST(Toast, BuildsItsCardFromFrameworkControls) {
  TFixedTextMetrics metrics;
  TCorvaneToast toast(nullptr);
  struct TPart {
    const char* Name;
    TControl* Part;
    TFmxObject* Parent;
    TAlignLayout Align;
    bool Visible;
  };
  // Each row holds a part, the parent and alignment it must have, and its own Visible flag. The
  // icon label is marked visible inside a hidden icon panel, because the panel alone is switched
  // to show or hide the icon.
  const TPart parts[] = {
      {"container", &toast.Container(), &toast, TAlignLayout::Client, true},
      {"icon panel", &toast.IconPanel(), &toast.Container(), TAlignLayout::Left, false},
      {"icon label", &toast.IconLabel(), &toast.IconPanel(), TAlignLayout::Client, true},
      {"close layout", &toast.CloseLayout(), &toast.Container(), TAlignLayout::Right, true},
      {"close button", &toast.CloseButton(), &toast.CloseLayout(), TAlignLayout::Top, true},
      {"header layout", &toast.HeaderLayout(), &toast.Container(), TAlignLayout::Top, true},
      {"header label", &toast.HeaderLabel(), &toast.HeaderLayout(), TAlignLayout::Left, true},
      {"time label", &toast.TimeLabel(), &toast.HeaderLayout(), TAlignLayout::Client, true},
      {"body layout", &toast.BodyLayout(), &toast.Container(), TAlignLayout::Client, true},
      {"body label", &toast.BodyLabel(), &toast.BodyLayout(), TAlignLayout::Client, true},
  };
  for (const TPart& p : parts) {
    SCOPED_TRACE(p.Name);
    EXPECT_EQ(p.Part->Parent(), p.Parent);
    EXPECT_EQ(p.Part->Align(), p.Align);
    EXPECT_EQ(p.Part->Visible(), p.Visible);
    EXPECT_FALSE(p.Part->Stored()) << "built in code, never written to a form file";
  }
  EXPECT_EQ(toast.Container().XRadius(), 6);
  EXPECT_EQ(toast.Container().Stroke().Thickness(), 1);
  EXPECT_TRUE(toast.Container().ClipChildren());
  EXPECT_EQ(toast.IconPanel().Width(), 48);
  EXPECT_EQ(toast.CloseLayout().Width(), 36);
  EXPECT_EQ(toast.HeaderLayout().Height(), 26);
  EXPECT_EQ(toast.HeaderLayout().Padding().Rect(), TRectF(12, 6, 4, 2));
  // The top and bottom values, 8 and 10, are the 18 that the height checks in the other tests add
  // to the message.
  EXPECT_EQ(toast.BodyLayout().Padding().Rect(), TRectF(12, 8, 8, 10));
  EXPECT_EQ(toast.HeaderLabel().Text(), "Corvane");
  // The title has a fixed width at the left, and the time label, aligned to the client area, takes
  // what is left of the header.
  EXPECT_EQ(toast.HeaderLabel().Width(), 150);
  EXPECT_TRUE(toast.HeaderLabel().TextSettings().Font().Style().contains(TFontStyle::fsBold));
  EXPECT_EQ(toast.HeaderLabel().TextSettings().Font().Size(), 13);
  EXPECT_EQ(toast.TimeLabel().Text(), "just now");
  EXPECT_EQ(toast.TimeLabel().TextSettings().Font().Size(), 11);
  EXPECT_EQ(toast.TimeLabel().Margins().Left(), 8);
  EXPECT_EQ(toast.BodyLabel().Text(), "Hello, world! This is a toast message.");
  EXPECT_EQ(toast.BodyLabel().TextSettings().Font().Size(), 14);
  EXPECT_TRUE(toast.BodyLabel().TextSettings().WordWrap());
  EXPECT_TRUE(toast.BodyLabel().AutoSize());
  EXPECT_EQ(toast.IconLabel().TextSettings().Font().Size(), 22);
  EXPECT_EQ(toast.IconLabel().Margins().Top(), 10);

  // The size rules of bsSmall win over the 28 x 28 and font size 20 given first.
  TCorvaneAdvancedButton& close = toast.CloseButton();
  EXPECT_EQ(close.Text(), "\u00D7");
  EXPECT_EQ(close.ButtonStyle(), TCorvaneButtonStyle::bsLight);
  EXPECT_EQ(close.ButtonSize(), TCorvaneButtonSize::bsSmall);
  EXPECT_EQ(close.Height(), 32);
  EXPECT_EQ(close.Font().Size(), 12);
  EXPECT_EQ(close.Width(), 30) << "the close strip less the margins 2 and 4";
  EXPECT_EQ(close.Margins().Top(), 6);
  EXPECT_FALSE(close.KeepGroupTogether());

  // Both fades are children of the toast and drive its Opacity by property name. Only their stop
  // values are checked here; where a fade-out starts depends on the opacity reached, which
  // HidingDuringTheFadeInFadesOutFromWhereItGot covers.
  for (TFloatAnimation* fade : {&toast.FadeInAnimation(), &toast.FadeOutAnimation()}) {
    EXPECT_EQ(fade->Parent(), &toast);
    EXPECT_EQ(fade->PropertyName(), "Opacity");
    EXPECT_FLOAT_EQ(fade->Duration(), 0.3F);
  }
  EXPECT_EQ(toast.FadeInAnimation().StopValue(), 1);
  EXPECT_EQ(toast.FadeOutAnimation().StopValue(), 0);
}

TEST(Toast, ItsColoursFollowTheStyle) {
  struct TCase {
    TToastStyle Style;
    bool Translucent;
    // Colours are written as alpha, red, green, blue. Time is the text colour with alpha 0x99,
    // which is 153 / 255 or 60 percent, and the translucent default fill has alpha 0xD9, about 85
    // percent.
    TAlphaColor Fill, Stroke, Text, Time, Strip, Glyph;
  };
  // The first row sets only default values, so it checks the colours a new toast starts with. In
  // the warning row the glyph takes the dark text colour instead of white.
  const TCase cases[] = {
      {TToastStyle::tsDefault, true, 0xD9FFFFFF, 0xFFD5D5D5, 0xFF212529, 0x99212529, 0xFF6C757D, 0xFFFFFFFF},
      {TToastStyle::tsDefault, false, 0xFFFFFFFF, 0xFFD5D5D5, 0xFF212529, 0x99212529, 0xFF6C757D, 0xFFFFFFFF},
      // Only the default style turns translucent.
      {TToastStyle::tsPrimary, true, 0xFFCFE2FF, 0xFFB6D4FE, 0xFF084298, 0x99084298, 0xFF0D6EFD, 0xFFFFFFFF},
      {TToastStyle::tsWarning, true, 0xFFFFF3CD, 0xFFFFECB5, 0xFF664D03, 0x99664D03, 0xFFFFC107, 0xFF664D03},
      {TToastStyle::tsDark, false, 0xFFD3D3D4, 0xFFBCBEBF, 0xFF141619, 0x99141619, 0xFF212529, 0xFFFFFFFF},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(TEnumNames<TToastStyle>::Values[static_cast<int>(c.Style)]);
    TCorvaneToast toast(nullptr);
    toast.SetTranslucent(c.Translucent);
    toast.SetToastStyle(c.Style);
    EXPECT_EQ(toast.Container().Fill().Color(), c.Fill);
    EXPECT_EQ(toast.Container().Stroke().Color(), c.Stroke);
    EXPECT_EQ(toast.HeaderLabel().TextSettings().FontColor(), c.Text);
    EXPECT_EQ(toast.BodyLabel().TextSettings().FontColor(), c.Text);
    EXPECT_EQ(toast.TimeLabel().TextSettings().FontColor(), c.Time);
    EXPECT_EQ(toast.IconPanel().Fill().Color(), c.Strip);
    EXPECT_EQ(toast.IconLabel().TextSettings().FontColor(), c.Glyph);
    // The close button keeps its light style whichever style the toast has.
    EXPECT_EQ(toast.CloseButton().ButtonStyle(), TCorvaneButtonStyle::bsLight);
  }
}

// Each block starts from a new toast, so the settings of one cannot reach the next. The height is
// the sum of the visible header, the laid-out lines and the padding, with a lower limit when an
// icon is shown.
TEST(Toast, TheHeightFollowsTheMessageHeaderAndIcon) {
  TFixedTextMetrics metrics;
  {
    TCorvaneToast toast(nullptr);
    toast.SetCompactMode(true);
    // Compact mode outranks ShowHeader: asking for the header while compact is on must not bring
    // it back.
    toast.SetShowHeader(true);
    EXPECT_FALSE(toast.HeaderLayout().Visible()) << "compact mode hides the header";
    EXPECT_FLOAT_EQ(toast.Height(), DefaultMessageHeight + 18);
    // ShowHeader is still true underneath, so leaving compact mode is enough to restore the header
    // and its 26.
    toast.SetCompactMode(false);
    EXPECT_TRUE(toast.HeaderLayout().Visible());
    EXPECT_FLOAT_EQ(toast.Height(), 26 + DefaultMessageHeight + 18);
  }
  {
    TCorvaneToast toast(nullptr);
    toast.SetShowHeader(false);
    // One line without a header would need 16.8 + 18 = 34.8, less than the icon's minimum, so the
    // 44 below can only come from the icon strip.
    toast.SetMessage("Saved.");
    toast.SetToastStyle(TToastStyle::tsWarning);
    toast.SetIconType(TToastIconType::itWarning);
    EXPECT_TRUE(toast.IconPanel().Visible());
    EXPECT_EQ(toast.IconLabel().Text(), "!");
    EXPECT_EQ(toast.IconLabel().TextSettings().FontColor(), 0xFF664D03u);
    EXPECT_EQ(toast.IconPanel().Fill().Color(), 0xFFFFC107u);
    EXPECT_EQ(toast.Height(), 44) << "the icon strip needs at least 44";
    // An empty icon text hides the whole strip, and with it goes the minimum of 44: the height
    // falls back to 34.8.
    toast.SetIconText("");
    EXPECT_FALSE(toast.IconPanel().Visible());
    EXPECT_FLOAT_EQ(toast.Height(), DefaultMessageHeight + 18);
    EXPECT_EQ(toast.IconType(), TToastIconType::itWarning) << "the text replaced the glyph, not the type";
  }
  {
    // Lines break at blanks: "aaaa bbbb" is 63 px wide at 7 px a character.
    TCorvaneToast toast(nullptr);
    // With the header and the close button gone, only the lines and the padding count, and the
    // full width less the padding is left for the text.
    toast.SetShowHeader(false);
    toast.SetShowCloseButton(false);
    toast.SetMessage("aaaa bbbb");
    toast.SetWidth(50); // text width 50 - 22 = 28, raised to 50: two lines
    EXPECT_FLOAT_EQ(toast.Height(), 2 * DefaultMessageHeight + 18);
  }
  {
    TCorvaneToast toast(nullptr);
    // A carriage return with a line feed counts as one break and a lone carriage return as
    // another, which gives three lines. Only the label receives the normalised text; the Message
    // property returns what was set.
    toast.SetMessage("one\r\ntwo\rthree");
    EXPECT_EQ(toast.BodyLabel().Text(), "one\ntwo\nthree");
    EXPECT_EQ(toast.Message(), "one\r\ntwo\rthree");
    EXPECT_FLOAT_EQ(toast.Height(), 26 + 3 * DefaultMessageHeight + 18);
  }
  {
    TCorvaneToast toast(nullptr);
    toast.SetWidth(500);
    EXPECT_EQ(toast.Width(), 350) << "snapped back to MaxWidth";
    // Lowering the limit narrows the toast at once, without another call to SetWidth.
    toast.SetMaxWidth(200);
    EXPECT_EQ(toast.Width(), 200);
  }
}

TEST(Toast, IconGlyphsByType) {
  // The tick is followed by U+FE0E, the variation selector that asks for text presentation, so
  // that it is drawn in the label's font colour and not as an emoji. The row without an icon comes
  // last on purpose of the check: it must clear the glyph left by the row before it and hide the
  // panel again.
  const std::pair<TToastIconType, std::string> glyphs[] = {
      {TToastIconType::itSuccess, "\u2713\uFE0E"}, {TToastIconType::itError, "\u00D7"},
      {TToastIconType::itWarning, "!"},            {TToastIconType::itInfo, "i"},
      {TToastIconType::itQuestion, "?"},           {TToastIconType::itNone, ""},
  };
  TCorvaneToast toast(nullptr);
  for (const auto& [type, glyph] : glyphs) {
    toast.SetIconType(type);
    EXPECT_EQ(toast.IconText(), glyph);
    EXPECT_EQ(toast.IconLabel().Text(), glyph);
    EXPECT_EQ(toast.IconPanel().Visible(), !glyph.empty());
  }
}

// A form to show toasts in, and a record of the toast's events.
struct ToastStage : ::testing::Test {
  // Members are destroyed in reverse order, so the form and the toasts it owns go while the clock
  // and the metrics still exist.
  TFixedTextMetrics metrics;
  TScopedVirtualClock clock;
  TForm form{nullptr};
  std::vector<std::string> events;
  // The time reached so far, kept in step with the clock by AdvanceTo. Moving the clock directly
  // in a test would leave this value behind and shift each later step.
  TMilliseconds now = 0;

  ToastStage() {
    form.SetWidth(800);
    form.SetHeight(600);
  }
  // Returns a toast that is owned by the form and shown nowhere yet. The form frees it in the end,
  // but a test may delete it earlier.
  TCorvaneToast& MakeToast() {
    auto* toast = new TCorvaneToast(&form);
    toast->SetParent(&form);
    Record(*toast);
    return *toast;
  }
  // The hide and close entries carry a suffix if the toast is still visible when the event
  // arrives. A plain "hide" in an expected list therefore also proves that the toast had already
  // disappeared by then.
  void Record(TCorvaneToast& toast) {
    toast.SetOnShow([this](TObject*) { events.push_back("show"); });
    toast.SetOnHide([this, &toast](TObject*) { events.push_back(toast.Visible() ? "hide (visible)" : "hide"); });
    toast.SetOnClose([this, &toast](TObject*) { events.push_back(toast.Visible() ? "close (visible)" : "close"); });
  }
  // Takes a time counted from the start of the test and advances the clock by the difference: from
  // 150, AdvanceTo(600) moves it by 450. Times must not go backwards.
  void AdvanceTo(TMilliseconds Time) {
    clock->Advance(Time - now);
    now = Time;
  }
};

TEST_F(ToastStage, FadesInWaitsTheDelayAndFadesOutOnTheClock) {
  TCorvaneToast& toast = MakeToast();
  // The delay counts from Show, not from the end of the fade-in. The fade-out therefore begins at
  // 1000, and the step at 1100 expects 1 - 100 / 300 = 0.67.
  toast.SetDelay(1000);
  toast.Show();
  // Show places a toast that was parented by hand: centred at (800 - 350) / 2 = 225 and 10 below
  // the top.
  EXPECT_EQ(toast.Position().X(), (800 - 350) / 2.0F);
  EXPECT_EQ(toast.Position().Y(), 10);
  struct TStep {
    TMilliseconds At;
    float Opacity;
    bool Visible;
    std::vector<std::string> Events;
  };
  // Frames come every 1/60 s, so a value may lag by up to one frame's step (0.056), and a
  // fade ends at the first frame after its 300 ms.
  const TStep steps[] = {
      {0, 0.0F, true, {}},
      {100, 0.33F, true, {}},
      {200, 0.67F, true, {}},
      {320, 1.0F, true, {"show"}},
      {999, 1.0F, true, {"show"}},
      {1100, 0.67F, true, {"show"}},
      {1200, 0.33F, true, {"show"}},
      {1320, 0.0F, false, {"show", "hide", "close"}},
      {3000, 0.0F, false, {"show", "hide", "close"}},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.At);
    AdvanceTo(s.At);
    EXPECT_NEAR(toast.Opacity(), s.Opacity, 0.06);
    EXPECT_EQ(toast.Visible(), s.Visible);
    // The list is cumulative, so each step also checks that no event came early or twice. "show"
    // arrives when the fade-in is complete, not when Show is called.
    EXPECT_EQ(events, s.Events);
  }
}

TEST_F(ToastStage, TheCloseButtonHidesTheToast) {
  TCorvaneToast& toast = MakeToast();
  toast.Show();
  AdvanceTo(400);
  toast.CloseButton().Click();
  // The click stops the auto-hide timer at once, before the fade-out has run.
  EXPECT_FALSE(toast.AutoHideTimer().Enabled());
  AdvanceTo(800);
  EXPECT_FALSE(toast.Visible());
  EXPECT_EQ(events, (std::vector<std::string>{"show", "hide", "close"}));
  // Well past the default delay of 5000, when a timer left running would have fired.
  AdvanceTo(10'000);
  EXPECT_EQ(events.size(), 3u) << "the stopped timer never fires";
}

TEST_F(ToastStage, ADelayOfZeroOrLessNeverHides) {
  // The last value is close to the lower end of a 32-bit integer, so arithmetic on the delay would
  // be likely to overflow if it were not rejected first.
  for (int delay : {0, -1, -2'000'000'000}) {
    SCOPED_TRACE(delay);
    TCorvaneToast& toast = MakeToast();
    toast.SetDelay(delay);
    toast.Show();
    EXPECT_FALSE(toast.AutoHideTimer().Enabled());
    // Relative to now, because the clock keeps running from one pass of the loop to the next.
    AdvanceTo(now + 60'000);
    EXPECT_TRUE(toast.Visible());
    EXPECT_EQ(toast.Opacity(), 1);
    delete &toast;
  }
  TCorvaneToast& manual = MakeToast();
  // The delay is still the default 5000 here, so it is AutoHide alone that keeps the timer off.
  manual.SetAutoHide(false);
  manual.Show();
  EXPECT_FALSE(manual.AutoHideTimer().Enabled());
}

TEST_F(ToastStage, ShowAndHideIgnoreCallsThatChangeNothing) {
  TCorvaneToast& toast = MakeToast();
  toast.Hide();
  AdvanceTo(1000);
  EXPECT_TRUE(events.empty()) << "hiding a hidden toast does nothing";
  toast.Show();
  AdvanceTo(1100);
  toast.Show(); // visible already: the fade-in goes on from where it is
  // 400 ms after the first Show the fade-in is over. A restart by the second call could have
  // raised a second "show" or delayed the first.
  AdvanceTo(1400);
  EXPECT_EQ(events, std::vector<std::string>{"show"});
  toast.Hide();
  AdvanceTo(1500);
  toast.Show(); // still visible while fading out: ignored
  // The fade-out started at 1400 and ends soon after 1700, so the Show at 1500 has neither stopped
  // it nor queued a new appearance.
  AdvanceTo(2000);
  EXPECT_FALSE(toast.Visible());
  EXPECT_EQ(events, (std::vector<std::string>{"show", "hide", "close"}));
}

TEST_F(ToastStage, HidingDuringTheFadeInFadesOutFromWhereItGot) {
  TCorvaneToast& toast = MakeToast();
  toast.Show();
  AdvanceTo(150);
  // Halfway through the 300 ms, so the opacity is near 0.5. The fade-out has to start from this
  // value, not from 1, or the toast would flash.
  const float reached = toast.Opacity();
  toast.Hide();
  EXPECT_NEAR(toast.Opacity(), reached, 0.001) << "no jump to full opacity";
  AdvanceTo(600);
  EXPECT_FALSE(toast.Visible());
  EXPECT_EQ(events, (std::vector<std::string>{"hide", "close"})) << "the fade-in never finished";
}

// The four blocks share one clock and one event list, hence the times relative to now. After each
// deletion the clock runs on, so that an animation or timer still pointing at the freed toast
// would get its chance to fire.
TEST_F(ToastStage, FreeingTheToastOrItsParentMidFadeIsSafe) {
  {
    TCorvaneToast& toast = MakeToast();
    toast.Show();
    AdvanceTo(now + 100);
    delete &toast; // during the fade-in
    AdvanceTo(now + 1000);
  }
  {
    TCorvaneToast& toast = MakeToast();
    toast.Show();
    AdvanceTo(now + 400);
    toast.Hide();
    AdvanceTo(now + 100);
    delete &toast; // during the fade-out
    AdvanceTo(now + 1000);
  }
  {
    auto parent = std::make_unique<TLayout>(&form);
    parent->SetParent(&form);
    parent->SetBounds(0, 0, 400, 300);
    // ShowToast makes the panel the toast's parent, so freeing the panel must free the toast too.
    // This toast is not passed to Record and adds nothing to the event list.
    TCorvaneToast* toast = TCorvaneToast::ShowToast(parent.get(), "Parent", "goes first");
    ASSERT_NE(toast, nullptr);
    AdvanceTo(now + 100);
    parent.reset();
    // Longer than the default delay of 5000, so the auto-hide timer is covered as well as the
    // fade.
    AdvanceTo(now + 10'000);
  }
  {
    // Owned by the form but shown in a panel that goes first and takes it along.
    auto panel = std::make_unique<TLayout>(nullptr);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 400, 300);
    TCorvaneToast& toast = MakeToast();
    // The toast now has the form as owner and the panel as parent. Freeing the panel must also
    // remove it from the form's components, or the form would free it a second time.
    toast.SetParent(panel.get());
    toast.Show();
    AdvanceTo(now + 100);
    panel.reset();
    AdvanceTo(now + 10'000);
  }
  // A freed toast must take its fades off the application's list of running animations, in
  // whichever phase it was.
  EXPECT_EQ(Application().RunningAnimationCount(), 0);
  EXPECT_EQ(events, std::vector<std::string>{"show"}) << "only the second toast finished its fade-in";
}

TEST_F(ToastStage, AHandlerMayFreeTheToastWhenItHides) {
  auto* toast = new TCorvaneToast(&form);
  toast->SetParent(&form);
  // The toast is freed inside its own event, so the code that raises hide must find out that the
  // toast is gone before it goes on to close. The delete comes last in the handler, because the
  // handler itself may go with the toast.
  toast->SetOnHide([&](TObject*) {
    events.push_back("hide");
    delete toast;
  });
  toast->SetOnClose([&](TObject*) { events.push_back("close"); });
  toast->Show();
  AdvanceTo(400);
  toast->Hide();
  AdvanceTo(1000);
  EXPECT_EQ(events, std::vector<std::string>{"hide"}) << "no close event from a freed toast";
}

TEST_F(ToastStage, ToastsShownTogetherStackAndHideOnTheirOwnDelays) {
  std::vector<TCorvaneToast*> toasts;
  // The toasts differ only in their delays, so all have the same height and the places below can
  // be computed from the first one.
  for (int delay : {1000, 2000, 3000})
    toasts.push_back(TCorvaneToast::ShowToast(&form, "Toast", "shown together", TToastPosition::tpTopCenter,
                                              TToastStyle::tsInfo, true, delay));
  const float height = toasts[0]->Height();
  // Each toast sits below the earlier ones: the third is expected at 10 + 2 * (height + 10).
  for (std::size_t i = 0; i < toasts.size(); ++i)
    EXPECT_FLOAT_EQ(toasts[i]->Position().Y(), 10 + static_cast<float>(i) * (height + 10)) << i;
  // The first toast begins to fade at 1000 and is gone soon after 1300, while the second still has
  // 500 ms to wait.
  AdvanceTo(1500);
  EXPECT_FALSE(toasts[0]->Visible());
  EXPECT_TRUE(toasts[1]->Visible());
  // The third begins to fade at 3000 and needs about 300 ms, so all three are hidden by now.
  AdvanceTo(3500);
  for (TCorvaneToast* toast : toasts) EXPECT_FALSE(toast->Visible());
  EXPECT_EQ(toasts[2]->Owner(), &form) << "a hidden toast stays a component of its owner";
}

TEST_F(ToastStage, ShowToastPlacesTheToastAtTheGivenPosition) {
  struct TCase {
    TToastPosition Position;
    float X;
    float Y;
  };
  // Never shown; it only supplies the height of a card with a header and one line, which is also
  // what the short message below produces.
  TCorvaneToast probe(nullptr);
  const float w = 350;
  const float h = probe.Height();
  // With a width of 350 in a form of 800, the three columns begin at 10, 225 and 440.
  const TCase cases[] = {
      {TToastPosition::tpTopLeft, 10, 10},
      {TToastPosition::tpTopCenter, (800 - w) / 2, 10},
      {TToastPosition::tpTopRight, 800 - w - 10, 10},
      {TToastPosition::tpMiddleLeft, 10, (600 - h) / 2},
      {TToastPosition::tpMiddleCenter, (800 - w) / 2, (600 - h) / 2},
      {TToastPosition::tpBottomRight, 800 - w - 10, 600 - h - 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(TEnumNames<TToastPosition>::Values[static_cast<int>(c.Position)]);
    TCorvaneToast* toast = TCorvaneToast::ShowToast(&form, "Where", "here", c.Position);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->Parent(), &form);
    EXPECT_EQ(toast->Title(), "Where");
    EXPECT_FLOAT_EQ(toast->Position().X(), c.X);
    EXPECT_FLOAT_EQ(toast->Position().Y(), c.Y);
    // Removed before the next case, so that no toast is stacked against an earlier one.
    delete toast;
  }
  // A timer can own components but cannot be a visual parent. ShowToast answers that, like a null
  // owner, with a null pointer and not with an exception.
  TTimer notAnFmxObject(nullptr);
  EXPECT_EQ(TCorvaneToast::ShowToast(&notAnFmxObject, "No", "parent"), nullptr);
  EXPECT_EQ(TCorvaneToast::ShowToast(nullptr, "No", "owner"), nullptr);
}

TEST_F(ToastStage, AHundredThousandCharacterMessageGivesABoundedCard) {
  TCorvaneToast& toast = MakeToast();
  std::string message;
  // 20,000 times five characters. At 7 px each, eight words fit on a line of the card, so the
  // uncut text would need about 2500 lines or 42,000 px, far above the limit checked below.
  for (int i = 0; i < 20'000; ++i) message += "word ";
  toast.SetMessage(message);
  EXPECT_TRUE(std::isfinite(toast.Height()));
  EXPECT_LE(toast.Height(), 26 + 10'000 + 18) << "the laid-out message is cut at 10000";
  toast.Show();
  // A card of this size still goes through the default delay and both fades as usual.
  AdvanceTo(10'000);
  EXPECT_FALSE(toast.Visible());
}

// The classes are kept by the layout the toast sits in, not by the toast, which is why the toast
// is given a layout as parent before any class is added.
TEST(Toast, ClassOperationsWorkOnTheRecordItsLayoutKeeps) {
  TCorvaneLayout layout(nullptr);
  auto* toast = new TCorvaneToast(&layout);
  toast->SetParent(&layout);
  toast->AddCSSClass("btn");
  // Names are compared without regard to case, while the list returns "btn".
  EXPECT_TRUE(toast->HasCSSClass("BTN"));
  EXPECT_EQ(toast->GetCSSClasses(), std::vector<std::string>{"btn"});
  toast->RemoveCSSClass("BTN");
  EXPECT_FALSE(toast->HasCSSClass("btn"));
  EXPECT_THROW(toast->AddCSSClass("no-such-class"), Exception);

  // Without a layout there is no record to write to: adding a class is silently dropped and the
  // list stays empty.
  TCorvaneToast loose(nullptr);
  loose.AddCSSClass("btn");
  EXPECT_FALSE(loose.HasCSSClass("btn")) << "outside a layout nothing happens";
  EXPECT_TRUE(loose.GetCSSClasses().empty());
}

TEST(ToastForm, WritesOnlyWhatDiffersAndNoneOfItsParts) {
  TFixedTextMetrics metrics;
  // Each property set here differs from its default, so each has a reason to be written out again;
  // width, height and the remaining properties are left alone.
  auto root = ReadForm("object Root: TForm\n"
                       "  object Note: TCorvaneToast\n"
                       "    Title = 'Saved'\n"
                       "    Message = 'All changes are saved.'\n"
                       "    ToastStyle = tsSuccess\n"
                       "    IconType = itSuccess\n"
                       "    Delay = 2500\n"
                       "    Visible = True\n"
                       "  end\n"
                       "end\n",
                       "toast.fmx");
  auto* toast = dynamic_cast<TCorvaneToast*>(root->FindComponent("Note"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->IconLabel().Text(), "\u2713\uFE0E");
  EXPECT_EQ(toast->Container().Fill().Color(), 0xFFD1E7DDu);
  const std::string text = WriteForm(*root);
  // The width is the default and the height is computed from the message, so no size belongs in
  // the file.
  EXPECT_EQ(text.find("Size."), std::string::npos) << text;
  // Searching from the toast's class name onwards finds any nested object, which is how a built-in
  // part would appear if it were written.
  EXPECT_EQ(text.find("object", text.find("TCorvaneToast")), std::string::npos) << "no parts: " << text;
  EXPECT_NE(text.find("Delay = 2500"), std::string::npos) << text;
  // Reading the written text and writing it once more must give the same text, so nothing is lost
  // or added by the round trip.
  auto again = ReadForm(text, "written.fmx");
  EXPECT_EQ(WriteForm(*again), text);
}

TEST(ToastForm, ADelayThatIsNoIntegerIsRefusedWithItsPosition) {
  // One value that is not a number, one with a fraction and one beyond the range of a 32-bit
  // integer. Each must be refused, not rounded or cut to fit.
  for (const char* value : {"NaN", "1.5", "99999999999"}) {
    SCOPED_TRACE(value);
    const std::string form = std::string("object Root: TForm\n  object Note: TCorvaneToast\n    Delay = ") + value +
                             "\n  end\nend\n";
    EXPECT_THROW((void)ReadForm(form, "delay.fmx"), EFormError);
  }
}

} // namespace
} // namespace corvane::testing
