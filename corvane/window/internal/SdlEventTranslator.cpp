/*
 * Turns each SDL event into zero or more window events appended to the caller's list, first in
 * SDL's window units and then scaled to points. SDL reports a key press and the text it types
 * separately: TranslateKey passes on keys that act, TranslateText the characters. The two share
 * drop_next_text_, which a key press sets and the next text clears, so one translator must get the
 * events in SDL's order. Key events carry their own modifiers; pointer and text events take SDL's
 * state at the time of translation.
 */
#include <corvane/window/internal/SdlEventTranslator.h>

#include <corvane/window/TypedText.h>

#include <cmath>
#include <utility>

namespace corvane::window {

namespace {

struct TKeyName {
  SDL_Keycode Sdl;
  std::uint16_t Virtual;
};

// Several SDL keys may share one virtual code, such as both Enter keys and the left and right
// modifiers. Letters and digits are worked out in VirtualKeyOf; a key found in neither place gets
// 0 and is not reported as a key.
constexpr TKeyName KeyTable[] = {
    {SDLK_BACKSPACE, vk::Back},  {SDLK_TAB, vk::Tab},         {SDLK_RETURN, vk::Return},
    {SDLK_KP_ENTER, vk::Return}, {SDLK_ESCAPE, vk::Escape},   {SDLK_SPACE, vk::Space},
    {SDLK_PAGEUP, vk::Prior},    {SDLK_PAGEDOWN, vk::Next},   {SDLK_END, vk::End},
    {SDLK_HOME, vk::Home},       {SDLK_LEFT, vk::Left},       {SDLK_UP, vk::Up},
    {SDLK_RIGHT, vk::Right},     {SDLK_DOWN, vk::Down},       {SDLK_INSERT, vk::Insert},
    {SDLK_DELETE, vk::Delete},   {SDLK_LSHIFT, vk::Shift},    {SDLK_RSHIFT, vk::Shift},
    {SDLK_LCTRL, vk::Control},   {SDLK_RCTRL, vk::Control},   {SDLK_LALT, vk::Menu},       {SDLK_RALT, vk::Menu},
    {SDLK_F1, vk::F1},           {SDLK_F2, vk::F2},           {SDLK_F3, vk::F3},
    {SDLK_F4, vk::F4},           {SDLK_F5, vk::F5},           {SDLK_F6, vk::F6},
    {SDLK_F7, vk::F7},           {SDLK_F8, vk::F8},           {SDLK_F9, vk::F9},
    {SDLK_F10, vk::F10},         {SDLK_F11, vk::F11},         {SDLK_F12, vk::F12},
};

// SDL's letter keycodes are the lower-case characters whether or not Shift is held, so one range
// is enough.
bool IsLetter(SDL_Keycode Key) { return Key >= SDLK_a && Key <= SDLK_z; }
bool IsDigit(SDL_Keycode Key) { return Key >= SDLK_0 && Key <= SDLK_9; }
// SDL names the keys that type by the (unshifted) ASCII character they type.
bool TypesAscii(SDL_Keycode Key) { return Key >= SDLK_SPACE && Key < SDLK_DELETE; }

// AltGr types (the third character of a key): X11 reports it as the mode key, Windows as
// the right Alt together with the left Ctrl.
bool IsAltGr(Uint16 Modifiers) {
  return (Modifiers & KMOD_MODE) != 0 || ((Modifiers & KMOD_RALT) != 0 && (Modifiers & KMOD_LCTRL) != 0);
}

// With Ctrl or Alt (and no AltGr), a typing key is a shortcut.
bool IsShortcut(Uint16 Modifiers) { return (Modifiers & (KMOD_CTRL | KMOD_ALT)) != 0 && !IsAltGr(Modifiers); }

// Buttons other than right and middle, side buttons included, are reported as the left one.
TMouseButton ButtonOf(Uint8 Button) {
  if (Button == SDL_BUTTON_RIGHT) return TMouseButton::mbRight;
  if (Button == SDL_BUTTON_MIDDLE) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

TShiftStateFlag ButtonFlagOf(TMouseButton Button) {
  switch (Button) {
    case TMouseButton::mbRight: return TShiftStateFlag::ssRight;
    case TMouseButton::mbMiddle: return TShiftStateFlag::ssMiddle;
    case TMouseButton::mbLeft: break;
  }
  return TShiftStateFlag::ssLeft;
}

void AddHeldButtons(TShiftState& Shift, Uint32 Buttons) {
  if ((Buttons & SDL_BUTTON_LMASK) != 0) Shift.insert(TShiftStateFlag::ssLeft);
  if ((Buttons & SDL_BUTTON_RMASK) != 0) Shift.insert(TShiftStateFlag::ssRight);
  if ((Buttons & SDL_BUTTON_MMASK) != 0) Shift.insert(TShiftStateFlag::ssMiddle);
}

TShiftState CurrentShift() { return ShiftOfModifiers(static_cast<Uint16>(SDL_GetModState())); }

// X and Y stay in window units here; Translate scales them afterwards.
TWindowEvent PointerEvent(TWindowEventKind Kind, int X, int Y) {
  TWindowEvent out;
  out.Kind = Kind;
  out.X = static_cast<float>(X);
  out.Y = static_cast<float>(Y);
  out.Shift = CurrentShift();
  return out;
}

TWindowEvent WindowChange(const SDL_WindowEvent& Event) {
  TWindowEvent out;
  switch (Event.event) {
    // SDL sends this for each change of size, whether the user or the program made it.
    // SDL_WINDOWEVENT_RESIZED follows it for outside changes only, so handling that as well would
    // report one resize twice.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.Kind = TWindowEventKind::weResized;
      out.Width = Event.data1;
      out.Height = Event.data2;
      break;
    case SDL_WINDOWEVENT_EXPOSED: out.Kind = TWindowEventKind::weExposed; break;
    case SDL_WINDOWEVENT_LEAVE: out.Kind = TWindowEventKind::weMouseLeave; break;
    case SDL_WINDOWEVENT_CLOSE: out.Kind = TWindowEventKind::weClose; break;
    // The kind stays weNone, which makes the caller drop the event.
    default: break;
  }
  return out;
}

TWindowEvent WheelTurn(const SDL_MouseWheelEvent& Event) {
  float x = 0;
  float y = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
  // From 2.26 on the event itself says where the pointer was; with older headers the pointer's
  // present position is asked for, and turns count in whole notches.
  x = static_cast<float>(Event.mouseX);
  y = static_cast<float>(Event.mouseY);
  const float notches = Event.preciseY;
#else
  int pointerX = 0;
  int pointerY = 0;
  SDL_GetMouseState(&pointerX, &pointerY);
  x = static_cast<float>(pointerX);
  y = static_cast<float>(pointerY);
  const auto notches = static_cast<float>(Event.y);
#endif
  TWindowEvent out = PointerEvent(TWindowEventKind::weWheel, 0, 0);
  out.X = x;
  out.Y = y;
  // With a flipped direction SDL reports the opposite sign, so it is turned back to keep positive
  // away from the user. Half a notch gives 60; a purely sideways turn still gives an event, with
  // WheelDelta 0.
  const int sign = Event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  out.WheelDelta = sign * static_cast<int>(std::lround(notches * WheelNotch));
  return out;
}

} // namespace

std::uint16_t VirtualKeyOf(SDL_Keycode Key) {
  for (const TKeyName& name : KeyTable)
    if (name.Sdl == Key) return name.Virtual;
  if (IsLetter(Key)) return vk::Letter(static_cast<char>(Key - SDLK_a + 'A'));
  // A digit's virtual code is its ASCII value: the 5 key gives 0x35.
  if (IsDigit(Key)) return static_cast<std::uint16_t>(Key);
  return 0;
}

TShiftState ShiftOfModifiers(Uint16 Modifiers) {
  TShiftState shift;
  if ((Modifiers & KMOD_SHIFT) != 0) shift.insert(TShiftStateFlag::ssShift);
  // With AltGr, Ctrl and Alt are left out although Windows reports both as held; otherwise a
  // character typed with AltGr would look like a shortcut.
  if (IsAltGr(Modifiers)) return shift;
  if ((Modifiers & KMOD_CTRL) != 0) shift.insert(TShiftStateFlag::ssCtrl);
  if ((Modifiers & KMOD_ALT) != 0) shift.insert(TShiftStateFlag::ssAlt);
  return shift;
}

void TSdlEventTranslator::Translate(const SDL_Event& Event, std::vector<TWindowEvent>& Out) {
  // Out may already hold events from earlier calls, converted to points; scaling starts after them
  // so that none is divided twice.
  const std::size_t first = Out.size();
  TranslateInWindowUnits(Event, Out);
  if (units_per_point_ == 1) return;
  for (std::size_t i = first; i < Out.size(); ++i) {
    TWindowEvent& event = Out[i];
    event.X /= units_per_point_;
    event.Y /= units_per_point_;
    // Sizes are rounded to whole points: 801 units at 2 units per point give 401. Events without a
    // size hold 0 and keep it.
    event.Width = static_cast<int>(std::lround(static_cast<float>(event.Width) / units_per_point_));
    event.Height = static_cast<int>(std::lround(static_cast<float>(event.Height) / units_per_point_));
  }
}

void TSdlEventTranslator::TranslateInWindowUnits(const SDL_Event& Event, std::vector<TWindowEvent>& Out) {
  switch (Event.type) {
    case SDL_QUIT: {
      TWindowEvent close;
      close.Kind = TWindowEventKind::weClose;
      Out.push_back(close);
      break;
    }
    case SDL_WINDOWEVENT:
      if (const TWindowEvent change = WindowChange(Event.window); change.Kind != TWindowEventKind::weNone)
        Out.push_back(change);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = Event.type == SDL_MOUSEBUTTONDOWN;
      TWindowEvent out = PointerEvent(down ? TWindowEventKind::weMouseDown : TWindowEventKind::weMouseUp,
                                      Event.button.x, Event.button.y);
      out.Button = ButtonOf(Event.button.button);
      // The modifier state knows nothing of mouse buttons, so the pressed one is added here; a
      // release carries no button flag.
      if (down) out.Shift.insert(ButtonFlagOf(out.Button));
      // A third quick click has a count of 3 and is marked as double too.
      if (down && Event.button.clicks >= 2) out.Shift.insert(TShiftStateFlag::ssDouble);
      Out.push_back(out);
      break;
    }
    case SDL_MOUSEMOTION: {
      TWindowEvent out = PointerEvent(TWindowEventKind::weMouseMove, Event.motion.x, Event.motion.y);
      // A move carries all of the left, right and middle buttons held, as the event itself lists
      // them.
      AddHeldButtons(out.Shift, Event.motion.state);
      Out.push_back(out);
      break;
    }
    case SDL_MOUSEWHEEL:
      if (Event.wheel.which != SDL_TOUCH_MOUSEID) Out.push_back(WheelTurn(Event.wheel));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(Event.key, Out); break;
    case SDL_TEXTINPUT: TranslateText(Event.text.text, Out); break;
    default: break;
  }
}

void TSdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& Event, std::vector<TWindowEvent>& Out) {
  const SDL_Keycode key = Event.keysym.sym;
  // Ctrl+C is a shortcut here but Ctrl+F5 is not: F5 types nothing, so there is no text to drop,
  // and it is reported as a key anyway.
  const bool shortcut = IsShortcut(Event.keysym.mod) && TypesAscii(key);
  const bool down = Event.type == SDL_KEYDOWN;
  // Set anew at each press, so a shortcut that brought no text does not swallow the next character
  // typed. It comes before the return below because Ctrl+; has no virtual code, yet its text must
  // be dropped.
  if (down) drop_next_text_ = shortcut;
  // A key that only types arrives through the text; as a shortcut it arrives as itself.
  const bool typesOnly = IsLetter(key) || IsDigit(key);
  const std::uint16_t code = VirtualKeyOf(key);
  // A plain A stops here when pressed and arrives as text, but its release is still reported.
  // Space is in the table and is not typesOnly, so it arrives both as a key and as text.
  if (code == 0 || (typesOnly && down && !shortcut)) return;
  TWindowEvent out;
  out.Kind = down ? TWindowEventKind::weKeyDown : TWindowEventKind::weKeyUp;
  out.Key = code;
  out.Shift = ShiftOfModifiers(Event.keysym.mod);
  Out.push_back(out);
}

void TSdlEventTranslator::TranslateText(const char* Utf8, std::vector<TWindowEvent>& Out) {
  // Reading the flag clears it, so one shortcut drops at most one text event.
  if (std::exchange(drop_next_text_, false)) return;
  const TShiftState shift = CurrentShift();
  // One text event can hold several characters, from an input method for instance; each becomes
  // its own event with Key 0.
  for (const char32_t character : CodePointsOf(Utf8)) {
    TWindowEvent out;
    out.Kind = TWindowEventKind::weKeyDown;
    out.KeyChar = character;
    out.Shift = shift;
    Out.push_back(out);
  }
}

} // namespace corvane::window
