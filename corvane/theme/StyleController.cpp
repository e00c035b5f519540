#include <corvane/theme/StyleController.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Properties.h>

#include <fmt/format.h>

#include <algorithm>

namespace corvane {

namespace {
using C = TCorvaneStyleController;
} // namespace

const TClassInfo& TCorvaneStyleController::StaticClassInfo() {
  // The sets are written to form files as sub-properties ("LayoutColors.StandardColor").
  static const TClassInfo info =
      TClassInfoBuilder<C>("TCorvaneStyleController", &TComponent::StaticClassInfo())
          .Creatable()
          .Property("ColorScheme", &C::ColorScheme, &C::SetColorScheme, TCorvaneGridColorScheme::gcsLight)
          .SubObject("AdvancedPanelStyles",
                     static_cast<TCorvaneAdvancedPanelStyles& (C::*)()>(&C::AdvancedPanelStyles))
          .SubObject("LayoutColors", static_cast<TCorvaneLayoutColors& (C::*)()>(&C::LayoutColors))
          .SubObject("AdvancedProgressBarStyles",
                     static_cast<TCorvaneAdvancedProgressBarStyles& (C::*)()>(&C::AdvancedProgressBarStyles))
          .SubObject("AdvancedProgressCircleStyles",
                     static_cast<TCorvaneAdvancedProgressCircleStyles& (C::*)()>(&C::AdvancedProgressCircleStyles))
          .SubObject("AdvancedButtonColors",
                     static_cast<TCorvaneAdvancedButtonColors& (C::*)()>(&C::AdvancedButtonColors))
          .SubObject("AdvancedSwitchColors",
                     static_cast<TCorvaneAdvancedSwitchColors& (C::*)()>(&C::AdvancedSwitchColors))
          .Event("OnStyleChanged", &C::OnStyleChanged, &C::SetOnStyleChanged)
          .Build();
  return info;
}

TCorvaneStyleController::TCorvaneStyleController(TComponent* AOwner) : TComponent(AOwner) {}

// Subscribers are not called: they are told of the controller's end through free
// notification, not through a style change.
TCorvaneStyleController::~TCorvaneStyleController() {
  *FAlive = false;
  BeforeDestruction();
}

void TCorvaneStyleController::SetColorScheme(TCorvaneGridColorScheme Value) {
  const auto ordinal = static_cast<int>(Value);
  if (ordinal < 0 || ordinal >= CorvaneGridColorSchemeCount)
    throw Exception(fmt::format("Invalid color scheme value: {}", ordinal));
  if (Value == FColorScheme) return;
  FColorScheme = Value;
  NotifySubscribers();
}

template <class TSetClass>
void TCorvaneStyleController::AssignSet(TSetClass& Own, const TSetClass& Source) {
  // One notification for the whole set, even when nothing differed.
  Own.CopyValues(Source);
  NotifySubscribers();
}

void C::SetAdvancedPanelStyles(const TCorvaneAdvancedPanelStyles& Value) { AssignSet(FAdvancedPanelStyles, Value); }
void C::SetLayoutColors(const TCorvaneLayoutColors& Value) { AssignSet(FLayoutColors, Value); }
void C::SetAdvancedProgressBarStyles(const TCorvaneAdvancedProgressBarStyles& Value) {
  AssignSet(FAdvancedProgressBarStyles, Value);
}
void C::SetAdvancedProgressCircleStyles(const TCorvaneAdvancedProgressCircleStyles& Value) {
  AssignSet(FAdvancedProgressCircleStyles, Value);
}
void C::SetAdvancedButtonColors(const TCorvaneAdvancedButtonColors& Value) { AssignSet(FAdvancedButtonColors, Value); }
void C::SetAdvancedSwitchColors(const TCorvaneAdvancedSwitchColors& Value) { AssignSet(FAdvancedSwitchColors, Value); }

// ---- Subscribers ----

void TCorvaneStyleController::Subscribe(const TNotifyEvent& ANotifyEvent) {
  if (!ANotifyEvent) return;
  if (std::find(FSubscribers.begin(), FSubscribers.end(), ANotifyEvent) != FSubscribers.end()) return;
  FSubscribers.push_back(ANotifyEvent);
}

void TCorvaneStyleController::Unsubscribe(const TNotifyEvent& ANotifyEvent) {
  if (!ANotifyEvent) return;
  const auto found = std::find(FSubscribers.begin(), FSubscribers.end(), ANotifyEvent);
  if (found == FSubscribers.end()) return;
  if (FNotifyDepth > 0)
    *found = TNotifyEvent{};
  else
    FSubscribers.erase(found);
}

void TCorvaneStyleController::NotifySubscribers() {
  // A handler may free the controller; from then on nothing here touches it.
  const std::shared_ptr<bool> alive = FAlive;
  struct TDepthGuard {
    C& Controller;
    const bool& Alive;
    TDepthGuard(C& AController, const bool& AAlive) : Controller(AController), Alive(AAlive) {
      ++Controller.FNotifyDepth;
    }
    ~TDepthGuard() {
      if (!Alive) return;
      if (--Controller.FNotifyDepth == 0)
        std::erase_if(Controller.FSubscribers, [](const TNotifyEvent& e) { return !e; });
    }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;
  };
  {
    TDepthGuard guard(*this, *alive);
    // Those who subscribe from inside a handler are first called on the next change. The
    // handler is copied because a subscription from inside it may move the list.
    const std::size_t count = FSubscribers.size();
    for (std::size_t i = 0; i < count && *alive; ++i) {
      const TNotifyEvent handler = FSubscribers[i];
      handler(this);
    }
  }
  if (!*alive) return;
  // Copied for the same reason: the handler may free the controller that holds it.
  const TNotifyEvent onStyleChanged = FOnStyleChanged;
  onStyleChanged(this);
}

} // namespace corvane
