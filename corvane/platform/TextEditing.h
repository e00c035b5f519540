#pragma once

// TTextEditor: the text of an edit or memo with its caret, selection and undo history, and
// nothing of how it is shown. Positions are byte offsets into the UTF-8 text and always
// stand on grapheme boundaries (TextBoundaries.h); every change goes through Replace, so
// that the history and the observer see each one.

#include <corvane/platform/Properties.h>
#include <corvane/platform/TextBoundaries.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class TLineMode : std::uint8_t {
  SingleLine, // line breaks are not part of the text
  MultiLine,  // Return starts a new line
};

enum class TEditCharCase : std::uint8_t {
  ecNormal,    // text is kept as typed
  ecUpperCase, // typed and assigned text is upper-cased
  ecLowerCase, // ... lower-cased
};

template <>
struct TEnumNames<TEditCharCase> {
  static constexpr std::string_view Values[] = {"ecNormal", "ecUpperCase", "ecLowerCase"};
};

enum class TSelectionMode : std::uint8_t {
  Collapse, // the anchor follows the caret
  Extend,   // the anchor stays: the selection grows or shrinks
};

enum class TDeleteUnit : std::uint8_t { Character, Word };

// Where inserted text comes from: typed text joins the previous typing in one undo step
// until a new word begins.
enum class TEditOrigin : std::uint8_t { Typing, Other };

// One change: Removed bytes at Pos replaced by Inserted bytes.
struct TTextChange {
  std::size_t Pos = 0;
  std::size_t Removed = 0;
  std::size_t Inserted = 0;
};

// A caret with its anchor; the selection lies between them.
struct TTextSelection {
  std::size_t Anchor = 0;
  std::size_t Caret = 0;
  [[nodiscard]] std::size_t Start() const { return Anchor < Caret ? Anchor : Caret; }
  [[nodiscard]] std::size_t End() const { return Anchor < Caret ? Caret : Anchor; }
  [[nodiscard]] bool Empty() const { return Anchor == Caret; }
  bool operator==(const TTextSelection&) const = default;
};

class TTextEditor {
public:
  explicit TTextEditor(TLineMode Mode) : mode_(Mode) {}

  [[nodiscard]] const std::string& Text() const { return text_; }
  // Replaces the whole text as a program does: filtered like typed text (but not cut at
  // MaxLength), the history forgotten, the caret at the end.
  void SetText(std::string_view Value);
  [[nodiscard]] TLineMode LineMode() const { return mode_; }

  // ---- Options ----
  // The most grapheme clusters typing and pasting may reach; 0: no limit.
  [[nodiscard]] std::size_t MaxLength() const { return max_length_; }
  void SetMaxLength(std::size_t Value) { max_length_ = Value; }
  [[nodiscard]] TEditCharCase CharCase() const { return char_case_; }
  // Also converts the text already there.
  void SetCharCase(TEditCharCase Value);
  [[nodiscard]] bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool Value) { read_only_ = Value; }

  // ---- Caret and selection ----
  [[nodiscard]] const TTextSelection& Selection() const { return selection_; }
  [[nodiscard]] std::size_t Caret() const { return selection_.Caret; }
  [[nodiscard]] bool HasSelection() const { return !selection_.Empty(); }
  [[nodiscard]] std::string_view SelectedText() const;
  // Positions beyond the text are clamped and positions inside a cluster moved to its start.
  void Select(std::size_t Anchor, std::size_t Caret);
  void MoveCaret(std::size_t To, TSelectionMode Mode);
  void SelectAll() { Select(0, text_.size()); }

  // ---- Editing (refused while read-only; each answers whether the text changed) ----
  // Replaces the selection by Value, filtered for the line mode and the character case and
  // cut to what MaxLength leaves room for.
  bool Insert(std::string_view Value, TEditOrigin Origin = TEditOrigin::Other);
  bool DeleteSelection();
  // Removes the selection, or else the unit before (Backward) or after the caret.
  bool DeleteBackward(TDeleteUnit Unit);
  bool DeleteForward(TDeleteUnit Unit);

  // ---- History ----
  [[nodiscard]] bool CanUndo() const { return !read_only_ && !undo_.empty(); }
  [[nodiscard]] bool CanRedo() const { return !read_only_ && !redo_.empty(); }
  bool Undo();
  bool Redo();

  // Called after every change of the text, with the caret already placed.
  void SetOnChange(std::function<void(const TTextChange&)> Handler) { on_change_ = std::move(Handler); }

private:
  struct TUndoStep {
    std::size_t Pos;
    std::string Removed;
    std::string Inserted;
    TTextSelection Before;
    TEditOrigin Origin;
  };

  [[nodiscard]] std::string Filtered(std::string_view Value) const;
  [[nodiscard]] std::string FittingMaxLength(std::string Value) const;
  bool DeleteRange(std::size_t From, std::size_t To);
  void Record(std::size_t Pos, std::string_view Removed, std::string_view Inserted, TEditOrigin Origin);
  [[nodiscard]] bool JoinsLastStep(std::size_t Pos, std::string_view Removed, std::string_view Inserted,
                                   TEditOrigin Origin) const;
  // The one place where the text changes; the caret ends after the inserted text unless
  // After says otherwise.
  void Replace(std::size_t Pos, std::size_t Length, std::string_view Inserted,
               std::optional<TTextSelection> After = std::nullopt);
  [[nodiscard]] std::size_t Snapped(std::size_t Pos) const;

  std::string text_;
  TLineMode mode_;
  TTextSelection selection_;
  std::size_t max_length_ = 0;
  TEditCharCase char_case_ = TEditCharCase::ecNormal;
  bool read_only_ = false;
  // Whether the next typed character may join the last undo step: any caret move ends it.
  bool typing_open_ = false;
  std::vector<TUndoStep> undo_;
  std::vector<TUndoStep> redo_;
  std::function<void(const TTextChange&)> on_change_;
};

// Text converted to a character case: ASCII, Latin-1, Greek and Cyrillic letters.
[[nodiscard]] std::string ConvertCharCase(std::string_view Text, TEditCharCase Case);

} // namespace corvane
