#pragma once

// TCustomTextInput: what the one-line edit and the memo share — the text with its caret,
// selection, clipboard and undo (a TTextEditor), the keys and the mouse that work on it, its
// laid-out paragraphs (a TTextEditingView), the blinking caret, scrolling to keep the caret in
// view, the context menu, and the events of a text field. TEdit and TMemo add what they
// publish and the box they paint.
//
// Positions (SelStart, SelLength, CaretPosition) count grapheme clusters, as users see them.

#include <corvane/platform/AlphaColor.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/ScrollThumb.h>
#include <corvane/platform/TextEditing.h>
#include <corvane/platform/TextEditingKeys.h>
#include <corvane/platform/TextEditingView.h>
#include <corvane/platform/TextSettings.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

class TPopupMenu;
class TTimer;

// The grey in which prompts and disabled text are written.
inline constexpr TAlphaColor GrayTextColor = 0xFF8A8A8A;
// The selection's colour where no theme gives one.
inline constexpr TAlphaColor DefaultSelectionColor = 0xFFB4D5FE;

// Lets a handler change (or clean up) the text a field is about to commit.
using TValidateTextEvent = TEvent<TObject*, std::string&>;

// Publishes Text only: TEdit and TMemo publish the rest in their own order (TEdit has its
// prompt before ReadOnly), so that form files keep the order they have always had.
class TCustomTextInput : public TControl {
  CORVANE_CLASS(TCustomTextInput)
public:
  ~TCustomTextInput() override;

  [[nodiscard]] const std::string& Text() const { return editor_.Text(); }
  // Replaces the text (forgetting the undo history), puts the caret at its end and fires
  // OnChangeTracking and OnChange.
  virtual void SetText(const std::string& Value);
  [[nodiscard]] bool ReadOnly() const { return editor_.ReadOnly(); }
  void SetReadOnly(bool Value) { editor_.SetReadOnly(Value); }
  TTextSettings& TextSettings() { return text_settings_; }
  [[nodiscard]] const TTextSettings& TextSettings() const { return text_settings_; }
  void SetTextSettings(const TTextSettings& Source) { text_settings_.Assign(Source); }

  // ---- Field options ----
  [[nodiscard]] int MaxLength() const { return static_cast<int>(editor_.MaxLength()); }
  void SetMaxLength(int Value) { editor_.SetMaxLength(static_cast<std::size_t>(std::max(Value, 0))); }
  [[nodiscard]] TEditCharCase CharCase() const { return editor_.CharCase(); }
  void SetCharCase(TEditCharCase Value);
  [[nodiscard]] bool Password() const { return password_; }
  void SetPassword(bool Value);
  [[nodiscard]] bool KillFocusByReturn() const { return kill_focus_by_return_; }
  void SetKillFocusByReturn(bool Value) { kill_focus_by_return_ = Value; }
  // Shown in grey while the text is empty.
  [[nodiscard]] const std::string& TextPrompt() const { return text_prompt_; }
  void SetTextPrompt(const std::string& Value);

  // ---- Caret and selection (in grapheme clusters) ----
  [[nodiscard]] int SelStart() const;
  void SetSelStart(int Value);
  [[nodiscard]] int SelLength() const;
  void SetSelLength(int Value);
  [[nodiscard]] std::string SelText() const { return std::string(editor_.SelectedText()); }
  // Replaces the selection, as typing over it would (undoable).
  void SetSelText(const std::string& Value);
  void SelectAll();
  [[nodiscard]] int CaretPosition() const;
  void SetCaretPosition(int Value);
  // Selects between two byte positions of the text (the caret at CaretPos).
  void Select(std::size_t AnchorPos, std::size_t CaretPos);
  // The editing model itself, for byte positions and what the properties do not show.
  [[nodiscard]] const TTextEditor& Editor() const { return editor_; }

  // ---- Commands (also on the context menu) ----
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void DeleteSelection();
  void Undo();
  void Redo();
  // Text typed as a whole, as an input method commits it.
  void TypeText(const std::string& Value);

  // ---- Display state ----
  // Whether the caret is drawn now: only with focus, blinking on the application's clock.
  [[nodiscard]] bool CaretShown() const { return IsFocused() && caret_on_; }
  // How far the text is scrolled, in pixels, to keep the caret in view.
  [[nodiscard]] TPointF ScrollOffset() const { return scroll_; }
  // The context menu, once the right button has opened it.
  [[nodiscard]] TPopupMenu* ContextMenu() const { return context_menu_; }
  // The caret's rectangle in the control's coordinates, where it is or would be at the
  // byte position Pos.
  [[nodiscard]] TRectF CaretBounds() const { return CaretBoundsAt(editor_.Caret()); }
  [[nodiscard]] TRectF CaretBoundsAt(std::size_t Pos) const;

  // ---- Events ----
  // A committed change: Return in an edit, or leaving a field whose text changed; also any
  // change made by assigning Text.
  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }
  // Every change of the text.
  [[nodiscard]] TNotifyEvent OnChangeTracking() const { return on_change_tracking_; }
  void SetOnChangeTracking(TNotifyEvent Value) { on_change_tracking_ = std::move(Value); }
  // A change made by the user at the keyboard.
  [[nodiscard]] TNotifyEvent OnTyping() const { return on_typing_; }
  void SetOnTyping(TNotifyEvent Value) { on_typing_ = std::move(Value); }
  // Before OnChange: the handler may rewrite the text being committed.
  [[nodiscard]] TValidateTextEvent OnValidate() const { return on_validate_; }
  void SetOnValidate(TValidateTextEvent Value) { on_validate_ = std::move(Value); }

  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
  TCustomTextInput(TComponent* AOwner, TLineMode Mode, TTextSettingsDefaults Defaults);

  void DoEnter() override;
  void DoExit() override;
  void Resize() override;

  // A white box with a grey border, blue while the control has focus; returns the
  // rectangle the text goes in.
  TRectF PaintInputBox(TCanvas& Canvas) const;
  // The selection, the text (or the prompt), the caret and, for a memo taller than its
  // box, the scroll bar, clipped to the text area.
  void PaintContent(TCanvas& Canvas) const;
  // The colour to write the text in: the settings' own, or grey while disabled.
  [[nodiscard]] TAlphaColor TextColor() const { return Enabled() ? 0 : GrayTextColor; }
  [[nodiscard]] virtual TAlphaColor SelectionColor() const { return DefaultSelectionColor; }
  void SetTabKeyUse(TTabKeyUse Value) { tab_key_use_ = Value; }
  [[nodiscard]] TTabKeyUse TabKeyUse() const { return tab_key_use_; }

private:
  enum class TClickUnit : std::uint8_t { Character, Word, Line };

  // The key handler, told of the clipboard, the layout and the options in force now.
  TTextKeyHandler& Keys();
  [[nodiscard]] TRectF TextArea() const;
  // Where content coordinates start, in the control's coordinates.
  [[nodiscard]] TPointF ContentOrigin() const;
  [[nodiscard]] std::size_t PositionAtLocal(TPointF Point) const;
  // Between the model's byte positions and the shown text's (they differ for a password).
  [[nodiscard]] std::size_t ToView(std::size_t Pos) const;
  [[nodiscard]] std::size_t FromView(std::size_t Pos) const;
  [[nodiscard]] const std::string& ShownText() const;

  void EditorChanged(const TTextChange& Change);
  void SettingsChanged(TObject*);
  void RelayOut();
  void UpdateWrapWidth();
  void Commit();
  void AfterUserAction();
  void KeepCaretInView();
  void ClampScroll();
  void RestartBlink();
  void Blink(TObject*);
  void SelectByClicks(std::size_t Pos, TClickUnit Unit, TSelectionMode Mode);
  [[nodiscard]] TClickUnit CountClick(TShiftState Shift);
  void ShowContextMenu(float X, float Y);
  void UpdateContextMenu(TObject*);
  // A memo's bar while its text is taller than its box.
  [[nodiscard]] std::optional<TScrollBarMeasure> ScrollBar() const;
  // Whether a left press at (X, Y) was on the bar, which then took it.
  bool PressScrollBar(float X, float Y);
  void DragThumb(float Y);
  void PaintScrollBar(TCanvas& Canvas, const TRectF& Area) const;

  TTextEditor editor_;
  TTextSettings text_settings_;
  TTextEditingView view_;
  TTextKeyHandler keys_;
  std::string password_text_; // the bullets shown for a password
  std::string text_prompt_;
  std::string committed_text_;
  TTabKeyUse tab_key_use_ = TTabKeyUse::MovesFocus;
  bool password_ = false;
  bool kill_focus_by_return_ = false;
  bool user_editing_ = false; // a change now comes from the keyboard
  bool caret_on_ = true;
  bool dragging_ = false;
  TClickUnit drag_unit_ = TClickUnit::Character;
  int clicks_ = 0;
  double last_click_time_ = -1e9;
  TPointF scroll_;
  // Where on the thumb of the memo's bar the pointer holds it, during a drag.
  std::optional<float> thumb_grab_;
  std::unique_ptr<TTimer> blink_timer_;
  TPopupMenu* context_menu_ = nullptr; // owned as a component
  TNotifyEvent on_change_;
  TNotifyEvent on_change_tracking_;
  TNotifyEvent on_typing_;
  TValidateTextEvent on_validate_;
};

} // namespace corvane
