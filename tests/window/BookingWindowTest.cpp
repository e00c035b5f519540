// The booking example in a real window on a virtual display, driven through the window
// system as a user would (xdotool): typing a name and an e-mail address (capitals through
// Shift, '@' through Shift+2), clicking Book, turning the wheel and resizing the window. The
// test's own hook notes the form's state when a marker key it sends after each part comes
// through, so that it checks the form after the window system's events before it.

#include "VirtualDisplay.h"

#include "Booking.h"

#include <corvane/controls/Toast.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/ScrollBox.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/window/FormWindow.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// SDL2's D-Bus connection is never freed by libdbus, and its blocks reach the leak checker
// without a stack to suppress them by: this program, which opens real windows, runs without
// it (tests_window, with the component's other tests, keeps it).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace corvane::test {
namespace {

constexpr TMilliseconds GiveUpAfter = 60000;
// Small enough that the page reaches below the window and the scroll box scrolls.
constexpr int ResizedWidth = 420;
constexpr int ResizedHeight = 320;
// Over the page after the resize, where the wheel is turned.
constexpr TPointF WheelAt{200, 150};

// Where the driver points and clicks, in window coordinates.
struct TTargets {
  TPointF Name;
  TPointF Email;
  TPointF Book;
};

TPointF CentreOf(const TForm& Form, const char* Name) {
  const auto* control = dynamic_cast<const TControl*>(Form.FindComponent(Name));
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + Name);
  const TRectF rect = control->AbsoluteRect();
  return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

std::string Output(const std::string& Command) {
  std::string out;
  if (FILE* pipe = popen(Command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// The user's part, on its own thread while the window's loop runs: every command must
// succeed; the first that fails is kept. The wheel is turned only once the form has been
// measured after the resize (Measured), so that the measure sees the top of the page.
void Drive(const TTargets& At, const std::atomic<bool>& Measured, std::string& Failure) {
  const std::string window = Output("xdotool search --sync --name '^Book a room$' | head -n 1");
  if (window.empty()) {
    Failure = "the window was not found";
    return;
  }
  const auto point = [&](TPointF P) { return fmt::format("mousemove --window {} {} {}", window, P.X, P.Y); };
  const auto run = [&](const std::vector<std::string>& Steps) {
    for (const std::string& step : Steps) {
      if (std::system(("xdotool " + step).c_str()) == 0) continue;
      Failure = "xdotool " + step + " failed";
      return false;
    }
    return true;
  };
  const bool typedAndResized = run({
      fmt::format("windowfocus --sync {}", window),
      point(At.Name) + " click 1",
      "type --delay 30 'Ada Lovelace'",
      point(At.Email) + " click 1",
      "type --delay 30 'ada@example.org'",
      point(At.Book) + " click 1",
      "key F9",
      fmt::format("windowsize --sync {} {} {}", window, ResizedWidth, ResizedHeight),
      "key F10",
  });
  if (!typedAndResized) return;
  for (int waited = 0; !Measured; waited += 50) {
    if (waited > GiveUpAfter) {
      Failure = "the form was never measured after the resize";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  run({point(WheelAt) + " click 5 click 5", "key F11"});
}

bool Settled(const TCorvaneLayout& Page) { return !Page.IsLayoutUpdatePending() && !Page.IsPerformingGridLayout(); }

const std::string& TextOf(const TForm& Form, const char* Name) {
  if (const auto* edit = dynamic_cast<const TEdit*>(Form.FindComponent(Name))) return edit->Text();
  return dynamic_cast<const TLabel&>(*Form.FindComponent(Name)).Text();
}

int ToastsOn(const TForm& Form) {
  int toasts = 0;
  for (const TFmxObject* child : Form.Children()) toasts += dynamic_cast<const TCorvaneToast*>(child) != nullptr ? 1 : 0;
  return toasts;
}

TEST(BookingWindow, TypingClickingTheWheelAndAResizeComeThroughTheWindowSystem) {
  if (!HasProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps installs it)";
  TVirtualDisplay display;
  if (!display.Running()) GTEST_SKIP() << display.Problem() << " (scripts/install-deps installs Xvfb)";
  UseRenderBackend();
  booking::RegisterHandlers();
  const std::unique_ptr<TComponent> root = ReadFormFile(BOOKING_FORM_FILE);
  TForm& form = dynamic_cast<TForm&>(*root);
  auto& page = dynamic_cast<TCorvaneLayout&>(*form.FindComponent("Page"));
  const auto& scroller = dynamic_cast<const TVertScrollBox&>(*form.FindComponent("Scroller"));
  int wheelDelta = 0;
  page.SetOnMouseWheel([&](TObject*, TShiftState, int Delta, bool&) { wheelDelta += Delta; });

  std::thread driver;
  std::string driverFailure;
  std::atomic<bool> measured = false;
  bool booked = false, resized = false, scrolled = false;
  std::string nameTyped, emailTyped, status;
  int toasts = 0;
  int wheelAtFirstMarker = 0;
  float nameTopBefore = 0, emailTopBefore = 0, nameTopAfter = 0, emailTopAfter = 0, nameWidthAfter = 0;
  float scrollRoomAfterResize = 0, scrolledTo = 0;
  int widthAfter = 0, heightAfter = 0;

  TFormWindowHooks hooks;
  hooks.KeyPreview = [&](const TWindowEvent& Event) {
    switch (Event.Key) {
    case vk::F9:
      booked = true;
      nameTyped = TextOf(form, "GuestName");
      emailTyped = TextOf(form, "Email");
      status = TextOf(form, "Status");
      toasts = ToastsOn(form);
      wheelAtFirstMarker = wheelDelta;
      return true;
    case vk::F10: resized = true; return true;
    case vk::F11: scrolled = true; return true;
    default: return false;
    }
  };
  const TMilliseconds start = Application().Clock().Now();
  hooks.Turn = [&] {
    if (!driver.joinable() && Settled(page)) {
      nameTopBefore = CentreOf(form, "GuestName").Y;
      emailTopBefore = CentreOf(form, "Email").Y;
      const TTargets targets{CentreOf(form, "GuestName"), CentreOf(form, "Email"), CentreOf(form, "Book")};
      driver = std::thread([targets, &measured, &driverFailure] { Drive(targets, measured, driverFailure); });
    }
    if (resized && !measured && Settled(page)) {
      widthAfter = form.Width();
      heightAfter = form.Height();
      nameTopAfter = CentreOf(form, "GuestName").Y;
      emailTopAfter = CentreOf(form, "Email").Y;
      nameWidthAfter = dynamic_cast<const TControl&>(*form.FindComponent("GuestName")).Width();
      scrollRoomAfterResize = scroller.MaxViewportPosition().Y;
      measured = true;
    }
    if (scrolled) {
      scrolledTo = scroller.ViewportPosition().Y;
      form.Close();
    }
    if (Application().Clock().Now() - start > GiveUpAfter) form.Close();
  };
  hooks.NextDueTime = [&] { return Application().Clock().Now() + 200; };
  TFormWindow(form, {}, std::move(hooks)).Run();
  if (driver.joinable()) driver.join();

  ASSERT_EQ(driverFailure, "");
  ASSERT_TRUE(booked) << "the first marker key never came through";
  EXPECT_EQ(nameTyped, "Ada Lovelace");
  EXPECT_EQ(emailTyped, "ada@example.org");
  EXPECT_EQ(status, "Booked: Single room for Ada Lovelace, 2027-05-03 to 2027-05-07. A confirmation goes to "
                    "ada@example.org.");
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(wheelAtFirstMarker, 0);
  ASSERT_TRUE(resized) << "the second marker key never came through";
  EXPECT_EQ(widthAfter, ResizedWidth);
  EXPECT_EQ(heightAfter, ResizedHeight);
  // At 860 points (md) the name and the e-mail share a row; at 420 (xs) each has its own.
  EXPECT_EQ(nameTopBefore, emailTopBefore);
  EXPECT_LT(nameTopAfter, emailTopAfter);
  EXPECT_GT(nameWidthAfter, ResizedWidth * 0.8F);
  // The page reaches below the smaller window; two notches towards the user bring its lower part.
  ASSERT_TRUE(scrolled) << "the third marker key never came through";
  EXPECT_EQ(wheelDelta, -2 * WheelNotch) << "the page saw the wheel before its scroll box";
  EXPECT_GT(scrollRoomAfterResize, 0);
  EXPECT_FLOAT_EQ(scrolledTo, std::min(scrollRoomAfterResize, 2 * TCustomScrollBox::WheelNotchDistance));
}

} // namespace
} // namespace corvane::test
