#pragma once

// The keys of a text field, as the platform delivers them (the virtual key, the typed
// character, the shift state), applied to a TTextEditor. Moves that depend on how the text
// is laid out — Up and Down, Page Up and Page Down, Home and End of a wrapped line — ask
// the field's TCaretGeometry; without one they work on the text's own lines.

#include <corvane/platform/Clipboard.h>
#include <corvane/platform/Input.h>
#include <corvane/platform/TextEditing.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace corvane {

// The laid-out lines of a field, in the field's text coordinates.
class TCaretGeometry {
public:
  virtual ~TCaretGeometry() = default;
  // The horizontal place of the caret at Pos.
  [[nodiscard]] virtual float CaretX(std::size_t Pos) const = 0;
  // The position Lines laid-out lines below Pos (above when negative), nearest to X;
  // the start or end of the text when there are not so many lines.
  [[nodiscard]] virtual std::size_t PositionOnLine(std::size_t Pos, int Lines, float X) const = 0;
  // The start and end of the laid-out line holding Pos.
  [[nodiscard]] virtual std::size_t LineStart(std::size_t Pos) const = 0;
  [[nodiscard]] virtual std::size_t LineEnd(std::size_t Pos) const = 0;
  // How many lines Page Up and Page Down move.
  [[nodiscard]] virtual int PageLines() const = 0;
};

enum class TTextKeyResult : std::uint8_t {
  Ignored, // not a key of the field: it goes on (Tab to the form, Escape to dialogs)
  Handled, // the key did its work (or was refused, as typing into a read-only field)
  Commit,  // Return in a one-line field: the entry is complete
};

enum class TTabKeyUse : std::uint8_t {
  MovesFocus,  // Tab leaves the field
  InsertsTab,  // Tab is typed into the text (a memo with WantTabs)
};

enum class TCopyPolicy : std::uint8_t {
  Allowed,
  Refused, // a password field never gives its text away
};

struct TTextKeyOptions {
  TTabKeyUse Tabs = TTabKeyUse::MovesFocus;
  TCopyPolicy Copying = TCopyPolicy::Allowed;
};

class TTextKeyHandler {
public:
  explicit TTextKeyHandler(TTextEditor& Editor) : editor_(Editor) {}

  // The clipboard is asked for at each use: a window may install the system's at any time.
  void SetClipboard(TClipboardService& Clipboard) { clipboard_ = &Clipboard; }
  void SetGeometry(const TCaretGeometry* Geometry) { geometry_ = Geometry; }
  void SetOptions(TTextKeyOptions Options) { options_ = Options; }

  TTextKeyResult KeyDown(std::uint16_t Key, char32_t KeyChar, TShiftState Shift);

  // The clipboard commands, shared with the context menu.
  bool CanCopy() const { return options_.Copying == TCopyPolicy::Allowed && editor_.HasSelection(); }
  bool CanCut() const { return CanCopy() && !editor_.ReadOnly(); }
  bool CanPaste() const { return !editor_.ReadOnly() && clipboard_ != nullptr && clipboard_->HasText(); }
  void Copy();
  void Cut();
  void Paste();

private:
  bool Shortcut(std::uint16_t Key, TShiftState Shift);
  bool Move(std::uint16_t Key, TShiftState Shift);
  [[nodiscard]] std::optional<std::size_t> Target(std::uint16_t Key, bool ByWord);
  [[nodiscard]] std::size_t Vertical(const TCaretGeometry& Geometry, int Lines);
  // Runs Query on the field's geometry, or on the text's own lines without one.
  template <class TQuery>
  auto WithGeometry(TQuery&& Query) const;

  TTextEditor& editor_;
  TClipboardService* clipboard_ = nullptr;
  const TCaretGeometry* geometry_ = nullptr;
  TTextKeyOptions options_;
  // The column Up and Down keep while they move through shorter lines.
  std::optional<float> goal_x_;
};

} // namespace corvane
