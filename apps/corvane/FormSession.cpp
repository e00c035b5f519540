#include "FormSession.h"

#include "HostErrors.h"
#include "LayoutFacts.h"

#include <corvane/platform/Control.h>
#include <corvane/platform/EventHandlers.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvane::host {

namespace {

// Settling runs at least past the container's longest one-shot timer (500 ms) and at most
// SettleLimit virtual milliseconds: a form that still owes passes by then keeps asking for
// them, and is pictured as it is.
constexpr TMilliseconds SettleMinimum = 600;
constexpr TMilliseconds SettleLimit = 5000;
constexpr TMilliseconds SettleStep = 100;

// The lowest bottom edge (margin included) of the form's own children.
float ContentBottom(const TForm& Form) {
  float bottom = 0;
  for (TFmxObject* object : Form.Children()) {
    const TControl* control = corvane::AsControl(object);
    if (control == nullptr || !control->Visible()) continue;
    bottom = std::max(bottom, control->Position().Y() + control->Height() + control->Margins().Bottom());
  }
  return bottom;
}

std::function<void(const std::string&)>& HandlerFiredListener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}

THandlerReports& HandlerReports() {
  static THandlerReports reports = THandlerReports::Quiet;
  return reports;
}

void ReportFiredHandler(const std::string& HandlerName, TObject* Sender) {
  if (HandlerReports() == THandlerReports::Quiet && !HandlerFiredListener()) return;
  // An unnamed sender is told by its class.
  const auto* component = dynamic_cast<const TComponent*>(Sender);
  const std::string on = component != nullptr && !component->Name().empty() ? component->Name()
                         : Sender != nullptr                                 ? std::string(Sender->ClassName())
                                                                             : std::string("nothing");
  const std::string report = fmt::format("handler {} on {}", HandlerName, on);
  if (HandlerReports() == THandlerReports::OnStandardOutput) {
    fmt::print("{}\n", report);
    std::fflush(stdout);
  }
  if (HandlerFiredListener()) HandlerFiredListener()(report);
}

} // namespace

void KeepApplicationHandlerNames(THandlerReports Reports) {
  HandlerReports() = Reports;
  ApplicationEventHandlers().SetUnknownHandlerNames(TUnknownHandlerNames::Keep, &ReportFiredHandler);
}

void SetHandlerFiredListener(std::function<void(const std::string& Report)> Listener) {
  HandlerFiredListener() = std::move(Listener);
}

std::unique_ptr<TForm> LoadFormFile(const std::filesystem::path& Path, TFormMode Mode, const TInputLimits& Limits) {
  const std::string text = ReadFormText(Path, Limits);
  TFormReadOptions options;
  options.Designing = Mode == TFormMode::fmDesign;
  options.MaxStringBytes = Limits.MaxStringBytes;
  options.BaseFolder = std::filesystem::absolute(Path).parent_path().string();
  std::unique_ptr<TComponent> root;
  try {
    root = ReadForm(text, Path.string(), options);
  } catch (const EFormError& error) {
    throw EInputProblem(error.what());
  } catch (const Exception& error) {
    throw EInputProblem(fmt::format("{}: {}", Path.string(), error.what()));
  }
  auto* form = dynamic_cast<TForm*>(root.get());
  if (form == nullptr)
    throw EInputProblem(
        fmt::format("{}: the root object is a {}, not a form", Path.string(), std::string(root->ClassName())));
  root.release();
  return std::unique_ptr<TForm>(form);
}

TFormSession::TFormSession(const std::filesystem::path& Path, TFormMode Mode, const TInputLimits& Limits)
    : path_(Path), form_(LoadFormFile(Path, Mode, Limits)) {}

TFormSession::~TFormSession() = default;

void TFormSession::Settle(int Width, int Height) {
  form_->SetSize(Width, Height > 0 ? Height : form_->Height());
  RunTimersUntilSettled();
  if (Height > 0) return;
  // A page that grows with its content (a top-aligned container with AutoHeight, say) may
  // reach below the form's own height at narrow widths; the form grows to show all of it.
  const float bottom = std::ceil(ContentBottom(*form_));
  if (bottom <= form_->Height()) return;
  form_->SetSize(Width, bottom);
  RunTimersUntilSettled();
}

void TFormSession::RunTimersUntilSettled() {
  for (TMilliseconds waited = SettleStep; waited <= SettleLimit; waited += SettleStep) {
    clock_->Advance(SettleStep);
    if (waited >= SettleMinimum && !IsLayoutOwed(*form_)) return;
  }
}

} // namespace corvane::host
