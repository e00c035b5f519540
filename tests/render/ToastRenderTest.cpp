// A toast drawn by Cairo while it fades in on the virtual clock: the whole card (icon strip,
// text, close button) is faded together, once, by the scene's layer.

#include "RenderTestSupport.h"

#include <corvane/controls/Toast.h>
#include <corvane/platform/Form.h>
#include <corvane/render/RenderToFile.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>
#include <corvane/testing/VirtualClock.h>

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

class ToastRenderTest : public RenderBackendTest {};

TEST_F(ToastRenderTest, MidFadeTheCardIsHalfwayBetweenTheFormAndItsColours) {
  TScopedVirtualClock clock;
  TForm form(nullptr);
  form.SetWidth(400);
  form.SetHeight(120);
  form.SetFillColor(0xFFFFFFFF);
  TCorvaneToast* toast = TCorvaneToast::ShowToast(&form, "Payment failed", "The card was declined.",
                                                  TToastPosition::tpTopCenter, TToastStyle::tsDanger);
  ASSERT_NE(toast, nullptr);
  toast->SetIconType(TToastIconType::itError);
  // A point on the icon strip, away from its glyph: #FFDC3545 when fully shown.
  const int x = static_cast<int>(toast->Position().X()) + 4;
  const int y = static_cast<int>(toast->Position().Y() + toast->Height()) - 4;
  auto stripChannel = [&](int Shift) {
    TImageSurface surface(400, 120);
    PaintForm(surface.Canvas(), form);
    return static_cast<int>((surface.Pixel(x, y) >> Shift) & 0xFF);
  };
  clock->Advance(150);
  const float opacity = toast->Opacity();
  EXPECT_NEAR(opacity, 0.5F, 0.06F);
  // Green: 0x35 over white 0xFF at the toast's opacity.
  EXPECT_NEAR(stripChannel(8), 255 - opacity * (255 - 0x35), 3);
  const auto dir = ScratchDir();
  RenderFormToPng(form, (dir / "toast-mid-fade.png").string(), 400, 120);
  clock->Advance(300);
  EXPECT_EQ(toast->Opacity(), 1);
  EXPECT_NEAR(stripChannel(16), 0xDC, 2);
  EXPECT_NEAR(stripChannel(8), 0x35, 2);
  RenderFormToPng(form, (dir / "toast-shown.png").string(), 400, 120);
}

} // namespace
} // namespace corvane::testing
