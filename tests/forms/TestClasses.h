#pragma once

// Small classes that publish one property of every kind, for the form reader and writer
// tests. They record what the loader does to them in a journal so that tests can check the
// order of creation, parenting, property streaming and Loaded.

#include <corvane/platform/Bounds.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::testing {

enum class TTestMood : std::uint8_t {
  tmCalm,  // the default
  tmHappy, // a second value
  tmAngry, // a third value
};
enum class TTestFlag : std::uint8_t {
  tfBold,      // first member
  tfItalic,    // second member
  tfUnderline, // third member
};
using TTestFlags = TSet<TTestFlag>;

// Lines such as "Loaded Panel [loading]" appended by the test classes; cleared by tests.
std::vector<std::string>& Journal();

// A non-visual component that widgets refer to.
class TTestTheme : public TComponent {
  CORVANE_CLASS(TTestTheme)
public:
  explicit TTestTheme(TComponent* AOwner) : TComponent(AOwner) {}
  ~TTestTheme() override { BeforeDestruction(); }
  [[nodiscard]] std::uint32_t Accent() const { return accent_; }
  void SetAccent(std::uint32_t Value) { accent_ = Value; }

private:
  std::uint32_t accent_ = 0xFF0000FF;
};

// A settings sub-object, with a nested sub-object and one that is never streamed.
class TTestSettings : public TPersistent {
  CORVANE_CLASS(TTestSettings)
public:
  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& Value) { caption_ = Value; }
  [[nodiscard]] int Level() const { return level_; }
  void SetLevel(int Value) { level_ = Value; }
  TBounds& Inner() { return inner_; }
  TBounds& Hidden() { return hidden_; }

private:
  std::string caption_;
  int level_ = 0;
  TBounds inner_;
  TBounds hidden_;
};

class TTestWidget : public TControl {
  CORVANE_CLASS(TTestWidget)
public:
  explicit TTestWidget(TComponent* AOwner) : TControl(AOwner) {}
  ~TTestWidget() override;

  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& Value);
  [[nodiscard]] std::uint8_t Count() const { return count_; }
  void SetCount(std::uint8_t Value) { count_ = Value; }
  [[nodiscard]] float Ratio() const { return ratio_; }
  void SetRatio(float Value) { ratio_ = Value; }
  [[nodiscard]] double Precise() const { return precise_; }
  void SetPrecise(double Value) { precise_ = Value; }
  [[nodiscard]] TTestMood Mood() const { return mood_; }
  void SetMood(TTestMood Value) { mood_ = Value; }
  [[nodiscard]] TTestFlags Flags() const { return flags_; }
  void SetFlags(TTestFlags Value) { flags_ = Value; }
  [[nodiscard]] std::uint32_t Tint() const { return tint_; }
  void SetTint(std::uint32_t Value) { tint_ = Value; }
  [[nodiscard]] TTestTheme* Theme() const { return theme_; }
  void SetTheme(TTestTheme* Value);
  [[nodiscard]] TTestWidget* Buddy() const { return buddy_; }
  void SetBuddy(TTestWidget* Value);
  [[nodiscard]] std::vector<std::uint8_t> Data() const { return data_; }
  void SetData(const std::vector<std::uint8_t>& Value) { data_ = Value; }
  // Letters only; anything else throws "Invalid code: <value>".
  [[nodiscard]] const std::string& Code() const { return code_; }
  void SetCode(const std::string& Value);
  // Never stored.
  [[nodiscard]] const std::string& Secret() const { return secret_; }
  void SetSecret(const std::string& Value) { secret_ = Value; }
  // Stored in design mode only.
  [[nodiscard]] const std::string& DesignNote() const { return design_note_; }
  void SetDesignNote(const std::string& Value) { design_note_ = Value; }
  [[nodiscard]] std::string Designer() const { return "(Designer)"; }
  TTestSettings& Settings() { return settings_; }

  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
  void DoAddObject(TFmxObject* AObject) override;

private:
  std::string caption_;
  std::uint8_t count_ = 0;
  float ratio_ = 0;
  double precise_ = 0;
  TTestMood mood_ = TTestMood::tmCalm;
  TTestFlags flags_;
  std::uint32_t tint_ = 0;
  TTestTheme* theme_ = nullptr;
  TTestWidget* buddy_ = nullptr;
  std::vector<std::uint8_t> data_;
  std::string code_;
  std::string secret_;
  std::string design_note_;
  TTestSettings settings_;
};

// A widget with an internal, unstored child of its own (like a button's badge) and an
// unstored animation-like helper.
class TTestButton : public TTestWidget {
  CORVANE_CLASS(TTestButton)
public:
  explicit TTestButton(TComponent* AOwner);
  ~TTestButton() override { BeforeDestruction(); }
  [[nodiscard]] TTestWidget* OwnBadge() const { return badge_; }

private:
  TTestWidget* badge_;
};

// Registers the test classes in the process's class registry (idempotent).
void RegisterTestClasses();

// The state flags of a component, spelt for the journal: "loading reading designing".
std::string DescribeState(const TComponent& Component);

} // namespace corvane::testing

namespace corvane {
template <>
struct TEnumNames<testing::TTestMood> {
  static constexpr std::string_view Values[] = {"tmCalm", "tmHappy", "tmAngry"};
};
template <>
struct TEnumNames<testing::TTestFlag> {
  static constexpr std::string_view Values[] = {"tfBold", "tfItalic", "tfUnderline"};
};
} // namespace corvane
