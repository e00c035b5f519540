/*
 * Supplies component classes whose published properties cover many kinds of value, and a journal
 * of what a load does to them. A class builds its property table once, on the first
 * StaticClassInfo call, and RegisterTestClasses enters the components in the global registry so
 * that forms can name them. TTestWidget notes captions set, children added and Loaded calls
 * together with the state flags of that moment, which lets a test compare the exact sequence. The
 * journal is shared, so clear it before a load whose entries matter.
 */
#include "TestClasses.h"

#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/Exception.h>

#include <algorithm>

namespace corvane::testing {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::string DescribeState(const TComponent& Component) {
  std::string state;
  auto add = [&](bool on, const char* word) {
    if (!on) return;
    if (!state.empty()) state += ' ';
    state += word;
  };
  // The fixed order makes the text comparable, for example "loading reading designing"; with no
  // flag set it is empty.
  add(Component.IsLoading(), "loading");
  add(Component.IsReading(), "reading");
  add(Component.IsDesigning(), "designing");
  return state;
}

const TClassInfo& TTestTheme::StaticClassInfo() {
  static const TClassInfo info = TClassInfoBuilder<TTestTheme>("TTestTheme", &TComponent::StaticClassInfo())
                                     .Creatable()
                                     .Color("Accent", &TTestTheme::Accent, &TTestTheme::SetAccent, 0xFF0000FF)
                                     .Build();
  return info;
}

const TClassInfo& TTestSettings::StaticClassInfo() {
  using S = TTestSettings;
  // NeverStored applies to the entry added just before it, here Hidden, so the order of these
  // calls matters.
  static const TClassInfo info = TClassInfoBuilder<S>("TTestSettings", &TPersistent::StaticClassInfo())
                                     .Property("Caption", &S::Caption, &S::SetCaption, std::string{})
                                     .Property("Level", &S::Level, &S::SetLevel, 0)
                                     .SubObject("Inner", &S::Inner)
                                     .SubObject("Hidden", &S::Hidden)
                                     .NeverStored()
                                     .Build();
  return info;
}

const TClassInfo& TTestWidget::StaticClassInfo() {
  using W = TTestWidget;
  // Several entries exist for their special handling: Precise has no default, Secret is never
  // stored, DesignNote is stored only in design mode and Designer has no setter.
  static const TClassInfo info =
      TClassInfoBuilder<W>("TTestWidget", &TControl::StaticClassInfo())
          .Creatable()
          .Property("Caption", &W::Caption, &W::SetCaption, std::string{})
          .Property("Count", &W::Count, &W::SetCount, std::uint8_t{0})
          .Property("Ratio", &W::Ratio, &W::SetRatio, 0.0f)
          .PropertyNoDefault("Precise", &W::Precise, &W::SetPrecise)
          .Property("Mood", &W::Mood, &W::SetMood, TTestMood::tmCalm)
          .Property("Flags", &W::Flags, &W::SetFlags, TTestFlags{})
          .Color("Tint", &W::Tint, &W::SetTint, 0)
          .Property("Theme", &W::Theme, &W::SetTheme, static_cast<TTestTheme*>(nullptr))
          .Property("Buddy", &W::Buddy, &W::SetBuddy, static_cast<TTestWidget*>(nullptr))
          .Property("Data", &W::Data, &W::SetData, std::vector<std::uint8_t>{})
          .Property("Code", &W::Code, &W::SetCode, std::string{})
          .Property("Secret", &W::Secret, &W::SetSecret, std::string{})
          .NeverStored()
          .Property("DesignNote", &W::DesignNote, &W::SetDesignNote, std::string{})
          .StoredWhen([](const W& w) { return w.IsDesigning(); })
          .ReadOnly("Designer", &W::Designer)
          .SubObject("Settings", &W::Settings)
          .Build();
  return info;
}

// Runs while the object is still a TTestWidget; from a base destructor, virtual calls would no
// longer reach this class's overrides.
TTestWidget::~TTestWidget() { BeforeDestruction(); }

void TTestWidget::SetCaption(const std::string& Value) {
  caption_ = Value;
  Journal().push_back("Caption " + Name() + " [" + DescribeState(*this) + "]");
}

void TTestWidget::SetTheme(TTestTheme* Value) {
  // The old theme is released before the new one is watched, otherwise it would go on notifying
  // this widget. Setting the same theme again just removes and renews the notification.
  if (theme_ != nullptr) theme_->RemoveFreeNotification(this);
  theme_ = Value;
  if (theme_ != nullptr) theme_->FreeNotification(this);
}

void TTestWidget::SetBuddy(TTestWidget* Value) {
  if (buddy_ != nullptr) buddy_->RemoveFreeNotification(this);
  buddy_ = Value;
  if (buddy_ != nullptr) buddy_->FreeNotification(this);
}

void TTestWidget::Notification(TComponent* AComponent, TOperation Operation) {
  TControl::Notification(AComponent, Operation);
  // Only a removal matters here. Clearing the pointer keeps Theme or Buddy from referring to a
  // freed component.
  if (Operation != TOperation::opRemove) return;
  if (AComponent == theme_) theme_ = nullptr;
  if (AComponent == buddy_) buddy_ = nullptr;
}

void TTestWidget::SetCode(const std::string& Value) {
  // Setting bit 0x20 folds upper case onto lower: 'A' (0x41) becomes 0x61, while '5' (0x35) stays
  // below 'a' and is refused. An empty string passes, as the default requires, and a refused value
  // leaves code_ unchanged.
  if (!std::all_of(Value.begin(), Value.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }))
    throw Exception("Invalid code: " + Value);
  code_ = Value;
}

void TTestWidget::Loaded() {
  // Noted before the inherited call, so the entry shows the state in which Loaded was entered.
  Journal().push_back("Loaded " + Name() + " [" + DescribeState(*this) + "]");
  TControl::Loaded();
}

void TTestWidget::DoAddObject(TFmxObject* AObject) {
  auto* component = static_cast<TComponent*>(AObject);
  // The flags are those of the child being added, not of this widget.
  Journal().push_back("Add " + component->Name() + " to " + Name() + " [" + DescribeState(*component) + "]");
  TControl::DoAddObject(AObject);
}

const TClassInfo& TTestButton::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TTestButton>("TTestButton", &TTestWidget::StaticClassInfo()).Creatable().Build();
  return info;
}

TTestButton::TTestButton(TComponent* AOwner) : TTestWidget(AOwner), badge_(new TTestWidget(this)) {
  // The constructor makes a badge for each button, so a stored one would come back as a second
  // badge when a written form is read.
  badge_->SetStored(false);
  badge_->SetParent(this);
}

// Runs before each form test; registering the same class info again is harmless.
void RegisterTestClasses() { ClassRegistry().RegisterClasses<TTestTheme, TTestWidget, TTestButton>(); }

} // namespace corvane::testing
