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
#include <corvane/render/RenderBackend.h>
#include <corvane/window/FormWindow.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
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
constexpr int ResizedWidth = 420;
constexpr int ResizedHeight = 640;

// Where the driver points and clicks, in window coordinates.
struct TTargets {
  TPointF Name;
  TPointF Email;
  TPointF Book;
  TPointF Heading;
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
// succeed; the first that fails is kept.
void Drive(const TTargets& At, std::string& Failure) {
  const std::string window = Output("xdotool search --sync --name '^Book a room$' | head -n 1");
  if (window.empty()) {
    Failure = "the window was not found";
    return;
  }
  const auto point = [&](TPointF P) { return fmt::format("mousemove --window {} {} {}", window, P.X, P.Y); };
  const std::vector<std::string> steps = {
      fmt::format("windowfocus --sync {}", window),
      point(At.Name) + " click 1",
      "type --delay 30 'Ada Lovelace'",
      point(At.Email) + " click 1",
      "type --delay 30 'ada@example.org'",
      point(At.Book) + " click 1",
      "key F9",
      point(At.Heading) + " click 5 click 5",
      fmt::format("windowsize --sync {} {} {}", window, ResizedWidth, ResizedHeight),
      "key F10",
  };
  for (const std::string& step : steps) {
    if (std::system(("xdotool " + step).c_str()) != 0) {
      Failure = "xdotool " + step + " failed";
      return;
    }
  }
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
  const auto& page = dynamic_cast<TCorvaneLayout&>(*form.FindComponent("Page"));
  int wheelDelta = 0;
  dynamic_cast<TCorvaneLayout&>(*form.FindComponent("Page"))
      .SetOnMouseWheel([&](TObject*, TShiftState, int Delta, bool&) { wheelDelta += Delta; });

  std::thread driver;
  std::string driverFailure;
  bool booked = false;
  bool finishing = false;
  std::string nameTyped, emailTyped, status;
  int toasts = 0;
  int wheelAtFirstMarker = 0;
  float nameTopBefore = 0, emailTopBefore = 0, nameTopAfter = 0, emailTopAfter = 0, nameWidthAfter = 0;
  int widthAfter = 0, heightAfter = 0;

  TFormWindowHooks hooks;
  hooks.KeyPreview = [&](const TWindowEvent& Event) {
    if (Event.Key == vk::F9) {
      booked = true;
      nameTyped = TextOf(form, "GuestName");
      emailTyped = TextOf(form, "Email");
      status = TextOf(form, "Status");
      toasts = ToastsOn(form);
      wheelAtFirstMarker = wheelDelta;
      return true;
    }
    if (Event.Key == vk::F10) finishing = true;
    return Event.Key == vk::F10;
  };
  const TMilliseconds start = Application().Clock().Now();
  hooks.Turn = [&] {
    if (!driver.joinable() && Settled(page)) {
      nameTopBefore = CentreOf(form, "GuestName").Y;
      emailTopBefore = CentreOf(form, "Email").Y;
      const TTargets targets{CentreOf(form, "GuestName"), CentreOf(form, "Email"), CentreOf(form, "Book"),
                             CentreOf(form, "Heading")};
      driver = std::thread([targets, &driverFailure] { Drive(targets, driverFailure); });
    }
    if (finishing && Settled(page)) {
      widthAfter = form.Width();
      heightAfter = form.Height();
      nameTopAfter = CentreOf(form, "GuestName").Y;
      emailTopAfter = CentreOf(form, "Email").Y;
      nameWidthAfter = dynamic_cast<const TControl&>(*form.FindComponent("GuestName")).Width();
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
  EXPECT_EQ(wheelDelta, -2 * WheelNotch) << "two notches towards the user";
  ASSERT_TRUE(finishing) << "the second marker key never came through";
  EXPECT_EQ(widthAfter, ResizedWidth);
  EXPECT_EQ(heightAfter, ResizedHeight);
  // At 860 points (md) the name and the e-mail share a row; at 420 (xs) each has its own.
  EXPECT_EQ(nameTopBefore, emailTopBefore);
  EXPECT_LT(nameTopAfter, emailTopAfter);
  EXPECT_GT(nameWidthAfter, ResizedWidth * 0.8F);
}

} // namespace
} // namespace corvane::test
