// corvane sheet FORM -o OUT.png [--widths 400,700,...] [--height H] [--design] [--show-indices]
//               [--set C.P=V ...] [--state NAME=STATE ...]
//
// A designer's contact sheet: the form at several widths side by side on one picture, each
// labelled with its breakpoint and width.

#include "Breakpoints.h"
#include "Commands.h"
#include "ControlStates.h"
#include "FormAdjustments.h"
#include "FormAtSize.h"
#include "FormSession.h"
#include "HostErrors.h"

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Exception.h>
#include <corvane/render/Scene.h>
#include <corvane/render/Surface.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace corvane::host {

namespace {

constexpr int SheetMargin = 24;  // around the sheet and between panels
constexpr int LabelHeight = 32;  // the band above each panel that names it
constexpr TAlphaColor SheetColor = 0xFFE9ECEF;
constexpr TAlphaColor LabelColor = 0xFF212529;
constexpr TAlphaColor FrameColor = 0xFFADB5BD;

struct TSheetOptions {
  std::string Form;
  std::vector<int> Widths;
  int Height = 0;
  bool Design = false;
  TFormAdjustments Adjustments;
  std::vector<std::string> States;
  TInputLimits Limits;
  std::string Output;
};

std::vector<int> DefaultWidths() {
  std::vector<int> widths;
  for (const int width : SheetWidths) widths.push_back(width);
  return widths;
}

void PaintLabel(TCanvas& Canvas, const TRectF& Band, int Width) {
  TCanvasStateSaver saver(Canvas);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  Canvas.Fill().SetColor(LabelColor);
  Canvas.Font().SetSize(15);
  Canvas.Font().SetStyle(TFontStyles{TFontStyle::fsBold});
  const std::string text = fmt::format("{} \u00b7 {} px", BreakpointForWidth(static_cast<float>(Width)), Width);
  Canvas.FillText(Band, text, false, 1, TTextAlign::Leading, TTextAlign::Center);
}

void PaintPanel(TCanvas& Canvas, TForm& Form, float Left, float Top) {
  TCanvasStateSaver saver(Canvas);
  const TRectF frame = TRectF::FromSize(Left - 1, Top - 1, static_cast<float>(Form.Width()) + 2,
                                        static_cast<float>(Form.Height()) + 2);
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetColor(FrameColor);
  Canvas.Stroke().SetThickness(1);
  Canvas.DrawRect(frame, 1);
  Canvas.Translate(Left, Top);
  Canvas.IntersectClipRect(Form.ClientRect());
  PaintForm(Canvas, Form);
}

// The form loaded, adjusted and laid out at one width; without a given height it grows to
// its content.
std::unique_ptr<TFormSession> OpenAtWidth(const TSheetOptions& Options, TFormMode Mode, int Width) {
  auto session = std::make_unique<TFormSession>(Options.Form, Mode, Options.Limits);
  ApplyFormAdjustments(session->Form(), Options.Adjustments);
  session->Settle(Width, Options.Height);
  ApplyControlStates(session->Form(), Options.States);
  return session;
}

int RunSheet(const TSheetOptions& Options) {
  const TFormMode mode = ChosenFormMode(Options.Design, Options.Adjustments);
  const std::vector<int> widths = Options.Widths.empty() ? DefaultWidths() : Options.Widths;
  // The sheet is as tall as its tallest panel; each panel is laid out once to find out (one
  // form at a time: each session runs on its own clock) and again to be painted.
  int height = 0;
  for (const int width : widths)
    height = std::max(height, static_cast<int>(std::ceil(OpenAtWidth(Options, mode, width)->Form().Height())));
  const int total = std::accumulate(widths.begin(), widths.end(), 0) +
                    SheetMargin * static_cast<int>(widths.size() + 1);
  try {
    TImageSurface surface(total, height + LabelHeight + 2 * SheetMargin);
    surface.Clear(SheetColor);
    TCanvas& canvas = surface.Canvas();
    canvas.BeginScene();
    float left = SheetMargin;
    for (const int width : widths) {
      const std::unique_ptr<TFormSession> opened = OpenAtWidth(Options, mode, width);
      TFormSession& session = *opened;
      PaintLabel(canvas, TRectF::FromSize(left, SheetMargin, static_cast<float>(width), LabelHeight), width);
      PaintPanel(canvas, session.Form(), left, SheetMargin + LabelHeight);
      left += static_cast<float>(width + SheetMargin);
    }
    canvas.EndScene();
    surface.SaveToPng(Options.Output);
  } catch (const Exception& error) {
    throw EInputProblem(error.what());
  }
  return ExitSuccess;
}

} // namespace

void AddSheetCommand(CLI::App& App, TCommandRun& Run) {
  auto options = std::make_shared<TSheetOptions>();
  CLI::App* command = App.add_subcommand("sheet", "Write one picture with the form at the width of every breakpoint");
  command->add_option("FORM", options->Form, "The form file")->required();
  command->add_option("--widths", options->Widths, "Widths in pixels (default: one per breakpoint)")
      ->delimiter(',')
      ->check(CLI::Range(1, 4096));
  command->add_option("--height", options->Height, "Height of every panel (default: the form's own, grown to show content that reaches lower)")
      ->check(CLI::Range(1, 8192));
  command->add_flag("--design", options->Design, "Load the form as on a designer's surface");
  AddShowIndicesOption(*command, options->Adjustments);
  AddPropertySettingOption(*command, options->Adjustments);
  AddControlStateOption(*command, options->States);
  AddInputLimitOptions(*command, options->Limits);
  command->add_option("-o,--output", options->Output, "The PNG file to write")->required();
  command->callback([options, &Run] { Run = [options] { return RunSheet(*options); }; });
}

} // namespace corvane::host
