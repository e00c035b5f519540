/*
 * Shows one active page, hides the others, and draws the strip of tabs that chooses between them.
 * Presses on the strip, Ctrl+Tab, TabIndex, loading and the removal of a page all lead to
 * SetActiveTab, which stores the page, updates visibility and then notifies. The pages are the
 * TTabItem children in child order; counts and indexes are worked out from that list on each call,
 * and other children are skipped. Painting and hit testing both take their geometry from TabRect.
 * Change handlers may free the control, so code that runs after them must check first.
 */
#include <corvane/platform/TabControl.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Input.h>
#include <corvane/platform/MeasuringCanvas.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TTabItem::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TTabItem>("TTabItem", &TControl::StaticClassInfo())
                                     .Creatable()
                                     .Property("Text", &TTabItem::Text, &TTabItem::SetText, std::string{})
                                     .Build();
  return info;
}

TTabItem::TTabItem(TComponent* AOwner) : TControl(AOwner) {
  Padding().SetRect({PagePadding, PagePadding, PagePadding, PagePadding});
}
TTabItem::~TTabItem() { BeforeDestruction(); }

void TTabItem::SetText(const std::string& Value) {
  if (Value == text_) return;
  text_ = Value;
  // The strip shows the text; the page itself shows none.
  if (TTabControl* owner = TabControl()) owner->Repaint();
}

// Null when the page has no parent or sits in some other kind of control; callers test for it.
TTabControl* TTabItem::TabControl() const { return dynamic_cast<TTabControl*>(Parent()); }

bool TTabItem::IsSelected() const {
  const TTabControl* owner = TabControl();
  return owner != nullptr && owner->ActiveTab() == this;
}

const TClassInfo& TTabControl::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TTabControl>("TTabControl", &TControl::StaticClassInfo())
          .Creatable()
          .Property("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex, -1)
          .Event("OnChange", &TTabControl::OnChange, &TTabControl::SetOnChange)
          .Build();
  return info;
}

TTabControl::TTabControl(TComponent* AOwner) : TControl(AOwner) { SetCanFocus(true); }
TTabControl::~TTabControl() { BeforeDestruction(); }

int TTabControl::TabCount() const {
  int count = 0;
  for (TFmxObject* child : Children()) count += dynamic_cast<TTabItem*>(child) != nullptr;
  return count;
}

// Index is decremented only on tab items, because the null test comes first. A negative or too
// large index never meets zero at a tab and gives null.
TTabItem* TTabControl::Tabs(int Index) const {
  for (TFmxObject* child : Children())
    if (auto* tab = dynamic_cast<TTabItem*>(child); tab != nullptr && Index-- == 0) return tab;
  return nullptr;
}

int TTabControl::TabIndex() const {
  for (int i = 0, n = TabCount(); i < n; ++i)
    if (Tabs(i) == active_tab_) return i;
  return -1;
}

void TTabControl::SetTabIndex(int Value) {
  // During loading the page with this index may not have been added yet. The index is kept so that
  // DoAddObject can select the page when it arrives.
  if (IsLoading()) loading_tab_index_ = Value;
  // An index without a page yields null, which clears the selection.
  SetActiveTab(Tabs(Value));
}

void TTabControl::SetActiveTab(TTabItem* Value) {
  // Setting the same page again is silent, and a page of another parent is refused, so the active
  // page starts out as a child of this control.
  if (Value == active_tab_ || (Value != nullptr && Value->Parent() != this)) return;
  active_tab_ = Value;
  // Visibility is settled before anyone is told, so handlers see the new page in place, and no
  // member is touched after a handler that may have freed the control.
  ShowOnlyActive();
  if (!IsLoading()) NotifyChange();
}

void TTabControl::SubscribeChange(const TNotifyEvent& Listener) {
  // A listener is kept once however often it subscribes, so a single unsubscribe is enough.
  if (Listener && std::find(change_listeners_.begin(), change_listeners_.end(), Listener) == change_listeners_.end())
    change_listeners_.push_back(Listener);
}

void TTabControl::UnsubscribeChange(const TNotifyEvent& Listener) { std::erase(change_listeners_, Listener); }

// A handler may free the tab control or unsubscribe any listener, itself included: the
// listeners are told from a copy, skipping those gone meanwhile.
void TTabControl::NotifyChange() {
  const TDestructionWatch watch(*this);
  on_change_(this);
  const std::vector<TNotifyEvent> listeners = change_listeners_;
  for (const TNotifyEvent& listener : listeners) {
    // This has to come before the lookup below, which reads a member of the control.
    if (!watch.Alive()) return;
    if (std::find(change_listeners_.begin(), change_listeners_.end(), listener) != change_listeners_.end())
      listener(this);
  }
}

void TTabControl::ShowOnlyActive() {
  for (TFmxObject* child : Children())
    if (auto* tab = dynamic_cast<TTabItem*>(child)) tab->SetVisible(tab == active_tab_);
}

void TTabControl::DoAddObject(TFmxObject* AObject) {
  TControl::DoAddObject(AObject);
  auto* tab = dynamic_cast<TTabItem*>(AObject);
  if (tab == nullptr) return;
  PlacePage(*tab);
  // The first page becomes active by default. With a loading index of 2, the first page is
  // selected, the second is hidden, and the third takes over when it is added.
  if (active_tab_ == nullptr || (IsLoading() && Tabs(loading_tab_index_) == tab))
    SetActiveTab(tab);
  else
    tab->SetVisible(false);
}

void TTabControl::DoRemoveObject(TFmxObject* AObject) {
  TControl::DoRemoveObject(AObject);
  if (AObject == active_tab_ && !IsDestroying()) {
    // Cleared first, so that if no page is left, SetActiveTab finds null equal to null and returns
    // without notifying.
    active_tab_ = nullptr;
    SetActiveTab(Tabs(0));
  }
}

void TTabControl::DoRealign() {
  TControl::DoRealign();
  for (TFmxObject* child : Children())
    if (auto* tab = dynamic_cast<TTabItem*>(child)) PlacePage(*tab);
}

void TTabControl::PlacePage(TTabItem& Tab) const {
  const TRectF page = PageRect();
  Tab.SetBounds(page.Left, page.Top, page.Width(), page.Height());
}

// ---- The strip ----

namespace {

// Strip colours: a neutral rule under the strip, the active tab as a card on it.
constexpr TAlphaColor StripRuleColor = 0xFFDEE2E6;
constexpr TAlphaColor ActiveTabFill = 0xFFFFFFFF;
constexpr TAlphaColor ActiveTabText = 0xFF495057;
// The focus frame in Paint uses this colour too.
constexpr TAlphaColor InactiveTabText = 0xFF0D6EFD;
constexpr float TabRadius = 5;

} // namespace

// Tabs lie side by side from 0, each as wide as its text plus padding on both sides. With text
// widths 30 and 50 and a padding of 10, tab 1 runs from 50 to 120.
TRectF TTabControl::TabRect(int Index) const {
  if (Index < 0 || Index >= TabCount()) return {};
  TMeasuringCanvas measure;
  // Must be the size Paint draws with, or the texts would not fit their tabs.
  measure.Font().SetSize(TabFontSize);
  float left = 0;
  // Needs no end condition: the range check above guarantees that i reaches Index.
  for (int i = 0;; ++i) {
    const float width = measure.TextWidth(Tabs(i)->Text()) + 2 * TabTextPadding;
    if (i == Index) return {left, 0, left + width, TabHeight};
    left += width;
  }
}

TTabItem* TTabControl::TabAt(TPointF Point) const {
  if (Point.Y < 0 || Point.Y >= TabHeight) return nullptr;
  for (int i = 0, n = TabCount(); i < n; ++i) {
    const TRectF tab = TabRect(i);
    // The right edge is excluded, so a point on the border of two tabs belongs to the later one.
    if (Point.X >= tab.Left && Point.X < tab.Right) return Tabs(i);
  }
  return nullptr;
}

void TTabControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  const TDestructionWatch alive(*this);
  TControl::MouseDown(Button, Shift, X, Y);
  // The base call may have led to the control being freed, so the watch is asked before any member
  // is used.
  if (!alive || Button != TMouseButton::mbLeft) return;
  if (TTabItem* tab = TabAt({X, Y})) SetActiveTab(tab);
}

void TTabControl::KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) {
  const TDestructionWatch alive(*this);
  TControl::KeyDown(Key, KeyChar, Shift);
  if (!alive || Key != vk::Tab || !Shift.contains(TShiftStateFlag::ssCtrl)) return;
  Key = 0; // not the form's move to the next control
  MoveActiveTab(Shift.contains(TShiftStateFlag::ssShift) ? -1 : 1);
}

void TTabControl::MoveActiveTab(int Step) {
  const int count = TabCount();
  if (count == 0) return;
  // With no active page, counting starts from the first one.
  const int current = std::max(0, TabIndex());
  // The remainder of a negative number is negative in C++, hence the added count: from 0 with step
  // -1 and 3 tabs, -1 becomes 2, the last tab.
  SetTabIndex(((current + Step) % count + count) % count);
}

void TTabControl::Paint(TCanvas& Canvas) {
  Canvas.Stroke().SetKind(TBrushKind::Solid);
  Canvas.Stroke().SetDash(TStrokeDash::Solid);
  Canvas.Stroke().SetThickness(1);
  Canvas.Stroke().SetColor(StripRuleColor);
  // A line of thickness 1 centred half a unit above the strip's bottom fills exactly its last
  // unit. It is drawn before the tabs so that the active one can cover it.
  Canvas.DrawLine({0, TabHeight - 0.5F}, {Width(), TabHeight - 0.5F}, 1);
  Canvas.Font().SetSize(TabFontSize);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  for (int i = 0, n = TabCount(); i < n; ++i) {
    const TTabItem* tab = Tabs(i);
    const TRectF box = TabRect(i);
    const bool active = tab == active_tab_;
    if (active) {
      const TCorners top{TCorner::TopLeft, TCorner::TopRight};
      Canvas.Fill().SetColor(ActiveTabFill);
      Canvas.FillRect(box, TabRadius, TabRadius, top, 1);
      Canvas.DrawRect({box.Left + 0.5F, box.Top + 0.5F, box.Right - 0.5F, box.Bottom}, TabRadius, TabRadius, top, 1);
      // The active tab opens onto its page: no rule under it.
      Canvas.FillRect({box.Left + 1, box.Bottom - 1.5F, box.Right - 1, box.Bottom}, 1);
    }
    // Text is drawn with the fill colour, so this must follow the active tab's background fills.
    Canvas.Fill().SetColor(active ? ActiveTabText : InactiveTabText);
    Canvas.FillText(box, tab->Text(), false, 1, TTextAlign::Center, TTextAlign::Center);
  }
  if (IsFocused() && active_tab_ != nullptr) {
    // Changes the stroke colour only after the loop, since the active tab's outline uses the
    // rule's colour.
    Canvas.Stroke().SetColor(InactiveTabText);
    Canvas.DrawRect(TabRect(TabIndex()).Inflate(-3, -3), TabRadius, TabRadius, AllCorners, 0.6F);
  }
}

} // namespace corvane
