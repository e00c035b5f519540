#pragma once

// TForm: a top-level window of controls. It is not itself a control: its children are
// docked in its client area, it keeps the focused control, and it routes mouse and key
// input to the control under the pointer or in focus.

#include <corvane/platform/Bounds.h>
#include <corvane/platform/FmxObject.h>
#include <corvane/platform/Input.h>
#include <corvane/platform/Properties.h>

#include <cstdint>
#include <string>

namespace corvane {

class TControl;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;

// Where a form goes on the screen when it is shown.
enum class TFormScreenPosition : std::uint8_t {
  Designed,     // at its own Left and Top
  ScreenCenter, // centred on the screen's work area
};
template <>
struct TEnumNames<TFormScreenPosition> {
  static constexpr std::string_view Values[] = {"Designed", "ScreenCenter"};
};

// Asked before a form closes; a handler that clears CanClose keeps it open.
using TCloseQueryEvent = TEvent<TObject*, bool&>;

class TForm : public TFmxObject {
  CORVANE_CLASS(TForm)
public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;
  void Loaded() override;

  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& Value) { caption_ = Value; }
  // The form's size; the client area is the same (no frame is drawn).
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  void SetWidth(int Value) { SetSize(Value, height_); }
  void SetHeight(int Value) { SetSize(width_, Value); }
  void SetSize(int AWidth, int AHeight);
  [[nodiscard]] int ClientWidth() const { return width_; }
  [[nodiscard]] int ClientHeight() const { return height_; }
  void SetClientWidth(int Value) { SetWidth(Value); }
  void SetClientHeight(int Value) { SetHeight(Value); }
  [[nodiscard]] TRectF ClientRect() const { return {0, 0, float(width_), float(height_)}; }
  // Where the form sits on the screen: screen coordinates are form coordinates offset by
  // these (the on-screen keyboard reports its bounds in screen coordinates).
  [[nodiscard]] int Left() const { return left_; }
  void SetLeft(int Value) { left_ = Value; }
  [[nodiscard]] int Top() const { return top_; }
  void SetTop(int Value) { top_ = Value; }
  [[nodiscard]] TFormScreenPosition Position() const { return position_; }
  void SetPosition(TFormScreenPosition Value) { position_ = Value; }
  // Moves the form where Position puts it on the screen; Show and ShowModal call it, and a
  // dialog service that changed the form's size calls it again.
  void ApplyPosition();
  TBounds& Padding() { return padding_; }
  const TBounds& Padding() const { return padding_; }
  // Background colour (0xAARRGGBB).
  [[nodiscard]] std::uint32_t FillColor() const { return fill_color_; }
  void SetFillColor(std::uint32_t Value) { fill_color_ = Value; }

  // Docks the children in the client area and applies anchors.
  void Realign();

  // ---- Focus ----
  [[nodiscard]] TControl* Focused() const { return focused_; }
  // Moves focus, calling DoExit on the old control and DoEnter on the new one.
  void SetFocused(TControl* Control);
  // Moves focus to the next (or previous) focusable control in tab order.
  void SelectNextControl(bool Forward = true);

  // ---- Showing ----
  [[nodiscard]] bool Visible() const { return visible_; }
  void Show();
  void Hide();
  // Shows the form modally through the application's dialog service and returns the
  // result it closed with.
  TModalResult ShowModal();
  [[nodiscard]] TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult Value) { modal_result_ = Value; }
  // Asks OnCloseQuery; when it lets the form close, runs OnClose and hides the form.
  void Close();
  // Whether the form may close now: true unless an OnCloseQuery handler says otherwise.
  [[nodiscard]] bool CloseQuery();
  [[nodiscard]] bool Active() const;
  void Activate();

  TNotifyEvent OnResize() const { return on_resize_; }
  void SetOnResize(TNotifyEvent Value) { on_resize_ = std::move(Value); }
  // Runs when Show or ShowModal has made the form visible.
  TNotifyEvent OnShow() const { return on_show_; }
  void SetOnShow(TNotifyEvent Value) { on_show_ = std::move(Value); }
  TCloseQueryEvent OnCloseQuery() const { return on_close_query_; }
  void SetOnCloseQuery(TCloseQueryEvent Value) { on_close_query_ = std::move(Value); }
  TNotifyEvent OnClose() const { return on_close_; }
  void SetOnClose(TNotifyEvent Value) { on_close_ = std::move(Value); }

  // ---- Input from the window system, in form coordinates ----
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
  void MouseMove(TShiftState Shift, float X, float Y);
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
  void MouseLeave();
  void KeyDown(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift);
  void KeyUp(std::uint16_t& Key, char32_t& KeyChar, TShiftState Shift);
  // Offers a wheel turn to the control under (X, Y), then to its parents until one
  // handles it. Returns whether one did.
  bool MouseWheel(TShiftState Shift, int WheelDelta, float X, float Y);
  // The topmost control under a point in form coordinates, or nullptr.
  [[nodiscard]] TControl* ObjectAtPoint(TPointF Point) const;
  [[nodiscard]] TControl* Hovered() const { return hovered_; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DoAddObject(TFmxObject* AObject) override;
  void DetachBeforeDestruction() override;

private:
  void SetHovered(TControl* Control);
  void Forget(TComponent* AComponent);

  std::string caption_;
  int width_ = 640;
  int height_ = 480;
  int left_ = 0;
  int top_ = 0;
  TSizeF aligned_size_{640, 480};
  TBounds padding_;
  std::uint32_t fill_color_ = 0xFFFFFFFF;
  TControl* focused_ = nullptr;
  TControl* hovered_ = nullptr;
  TControl* captured_ = nullptr;
  TModalResult modal_result_ = mrNone;
  TFormScreenPosition position_ = TFormScreenPosition::Designed;
  bool visible_ = false;
  TNotifyEvent on_resize_;
  TNotifyEvent on_show_;
  TCloseQueryEvent on_close_query_;
  TNotifyEvent on_close_;
};

} // namespace corvane
