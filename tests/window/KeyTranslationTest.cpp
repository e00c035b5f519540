// From SDL's events to the framework's: typed text as characters (whatever the keyboard
// layout made of the keys), editing and moving keys as virtual keys without a character,
// shortcuts as their letter's key with the text SDL may send for them dropped, the wheel in
// notches of 120 at the pointer, and double clicks. No display is needed: the events are
// made by hand as SDL would deliver them.

#include <corvane/window/TypedText.h>
#include <corvane/window/internal/SdlEventTranslator.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace corvane::test {
namespace {

using window::TSdlEventTranslator;

// The modifiers come only from the argument, so a Shift key press carries KMOD_LSHIFT only when
// the caller passes it. Everything else in the event stays zero.
SDL_Event KeyEvent(Uint32 Type, SDL_Keycode Key, Uint16 Modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = Type;
  event.key.type = Type;
  event.key.keysym.sym = Key;
  event.key.keysym.mod = Modifiers;
  return event;
}

// The copy stops one byte before the end of SDL's fixed text array, and the zeroed event supplies
// the terminator. Longer text would be cut off there.
SDL_Event TextEvent(const char* Utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, Utf8, sizeof(event.text.text) - 1);
  return event;
}

// Each call gets a fresh translator, so state that passes from one event to the next, such as text
// waiting to be dropped after a shortcut, works within one list and cannot leak into the next
// case. Built without a scale, it leaves positions as they are.
std::vector<TWindowEvent> Translate(const std::vector<SDL_Event>& Events) {
  TSdlEventTranslator translator;
  std::vector<TWindowEvent> out;
  for (const SDL_Event& event : Events) translator.Translate(event, out);
  return out;
}

// The key presses (Key, KeyChar, Shift) the form is given.
struct TPress {
  // Zero in Key marks a press that came from typed text, and zero in KeyChar marks a virtual key
  // without a character.
  std::uint16_t Key;
  char32_t KeyChar;
  TShiftState Shift;
  bool operator==(const TPress&) const = default;
};

// Other kinds of event are skipped, so an empty result means no key press, not necessarily no
// event.
std::vector<TPress> Presses(const std::vector<TWindowEvent>& Events) {
  std::vector<TPress> presses;
  for (const TWindowEvent& event : Events)
    if (event.Kind == TWindowEventKind::weKeyDown) presses.push_back({event.Key, event.KeyChar, event.Shift});
  return presses;
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of TPress. The cast is needed because C++20 deletes stream output of char32_t to a
// narrow stream, and std::dec undoes std::hex for the next press printed.
void PrintTo(const TPress& Press, std::ostream* Out) {
  *Out << "{key " << Press.Key << ", char U+" << std::hex << static_cast<std::uint32_t>(Press.KeyChar) << std::dec
       << (Press.Shift.contains(TShiftStateFlag::ssShift) ? " shift" : "")
       << (Press.Shift.contains(TShiftStateFlag::ssCtrl) ? " ctrl" : "")
       << (Press.Shift.contains(TShiftStateFlag::ssAlt) ? " alt" : "") << "}";
}

constexpr TShiftState NoShift{};
const TShiftState Shift{TShiftStateFlag::ssShift};
const TShiftState Ctrl{TShiftStateFlag::ssCtrl};
const TShiftState Alt{TShiftStateFlag::ssAlt};

TEST(KeyTranslation, EditingAndMovingKeysArriveAsVirtualKeysWithoutACharacter) {
  struct TCase {
    SDL_Keycode Sdl;
    std::uint16_t Key;
  };
  const TCase cases[] = {
      {SDLK_LEFT, vk::Left},      {SDLK_RIGHT, vk::Right},   {SDLK_UP, vk::Up},          {SDLK_DOWN, vk::Down},
      {SDLK_HOME, vk::Home},      {SDLK_END, vk::End},       {SDLK_PAGEUP, vk::Prior},   {SDLK_PAGEDOWN, vk::Next},
      {SDLK_DELETE, vk::Delete},  {SDLK_INSERT, vk::Insert}, {SDLK_ESCAPE, vk::Escape},  {SDLK_BACKSPACE, vk::Back},
      {SDLK_TAB, vk::Tab},        {SDLK_RETURN, vk::Return}, {SDLK_KP_ENTER, vk::Return}, {SDLK_SPACE, vk::Space},
      {SDLK_F1, vk::F1},          {SDLK_F5, vk::F5},         {SDLK_F12, vk::F12},         {SDLK_LSHIFT, vk::Shift},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.Sdl));
    // The shift state follows the event's modifiers and not the key: SDLK_LSHIFT with KMOD_NONE is
    // expected as vk::Shift with no shift state, and the next check expects Shift once the
    // modifier is set.
    EXPECT_EQ(Presses(Translate({KeyEvent(SDL_KEYDOWN, c.Sdl)})), (std::vector<TPress>{{c.Key, 0, NoShift}}));
    EXPECT_EQ(Presses(Translate({KeyEvent(SDL_KEYDOWN, c.Sdl, KMOD_LSHIFT)})),
              (std::vector<TPress>{{c.Key, 0, Shift}}));
  }
}

// A key that types is silent on its own and its text event brings the character, always with an
// empty shift state because the character already reflects the modifiers. Space is the exception
// that gives both presses.
TEST(KeyTranslation, TypedTextArrivesAsCharactersAndTheKeysThatTypedItDoNot) {
  struct TCase {
    const char* Name;
    std::vector<SDL_Event> Events;
    std::vector<TPress> Expected;
  };
  // In the first case three events make two presses: Shift arrives as a key, SDLK_a gives nothing,
  // and the text gives U'A'. Right Alt with left Ctrl must count as typing, or the euro sign would
  // be dropped like a shortcut's text. One text event can make several presses: its seven bytes
  // split into three for U+65E5 and four for U+1F600.
  const TCase cases[] = {
      {"Shift makes a capital",
       {KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT), KeyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT), TextEvent("A")},
       {{vk::Shift, 0, Shift}, {0, U'A', NoShift}}},
      {"the at sign of Shift+2", {KeyEvent(SDL_KEYDOWN, SDLK_2, KMOD_LSHIFT), TextEvent("@")}, {{0, U'@', NoShift}}},
      {"a double quote", {KeyEvent(SDL_KEYDOWN, SDLK_QUOTE, KMOD_LSHIFT), TextEvent("\"")}, {{0, U'"', NoShift}}},
      {"AltGr types", {KeyEvent(SDL_KEYDOWN, SDLK_q, KMOD_MODE), TextEvent("@")}, {{0, U'@', NoShift}}},
      {"AltGr as Windows reports it", {KeyEvent(SDL_KEYDOWN, SDLK_e, KMOD_RALT | KMOD_LCTRL), TextEvent("\xE2\x82\xAC")},
       {{0, U'\u20AC', NoShift}}},
      {"a dead key and its letter", {KeyEvent(SDL_KEYDOWN, SDLK_e), TextEvent("\xC3\xA9")}, {{0, U'\u00E9', NoShift}}},
      {"several characters at once", {TextEvent("\xE6\x97\xA5\xF0\x9F\x98\x80")}, {{0, U'\u65E5', NoShift}, {0, U'\U0001F600', NoShift}}},
      {"space is a key and a character", {KeyEvent(SDL_KEYDOWN, SDLK_SPACE), TextEvent(" ")}, {{vk::Space, 0, NoShift}, {0, U' ', NoShift}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Presses(Translate(c.Events)), c.Expected);
  }
}

// SDL's letter keycodes are lower case while the virtual keys are the capitals, so SDLK_c is
// expected as 'C' whether or not Shift is held. KeyChar stays zero, which keeps a shortcut from
// typing.
TEST(KeyTranslation, ShortcutsArriveAsTheirLettersKeyAndTypeNothing) {
  struct TCase {
    const char* Name;
    std::vector<SDL_Event> Events;
    std::vector<TPress> Expected;
  };
  // Ctrl with the minus key yields no press at all, yet its text is still dropped. In the last
  // case Ctrl+V starts the dropping, the plain SDLK_x press ends it, and the "x" that follows gets
  // through; without that reset the next typed character would be lost.
  const TCase cases[] = {
      {"Ctrl+C", {KeyEvent(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL)}, {{'C', 0, Ctrl}}},
      {"Ctrl+Shift+Z", {KeyEvent(SDL_KEYDOWN, SDLK_z, KMOD_RCTRL | KMOD_LSHIFT)}, {{'Z', 0, Ctrl | Shift}}},
      {"Alt+F and the text the window system sent for it",
       {KeyEvent(SDL_KEYDOWN, SDLK_f, KMOD_LALT), TextEvent("f")},
       {{'F', 0, Alt}}},
      {"Ctrl+1", {KeyEvent(SDL_KEYDOWN, SDLK_1, KMOD_LCTRL), TextEvent("1")}, {{'1', 0, Ctrl}}},
      {"Ctrl and a sign types nothing", {KeyEvent(SDL_KEYDOWN, SDLK_MINUS, KMOD_LCTRL), TextEvent("-")}, {}},
      {"only the text right after the shortcut is dropped",
       {KeyEvent(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL), KeyEvent(SDL_KEYDOWN, SDLK_x), TextEvent("x")},
       {{'V', 0, Ctrl}, {0, U'x', NoShift}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Presses(Translate(c.Events)), c.Expected);
  }
}

// Presses() keeps only key-down events, so the releases are checked on the raw events. A released
// letter is mapped to its capital just as a pressed one is.
TEST(KeyTranslation, ReleasesArriveAsKeyUpWithTheirVirtualKey) {
  const std::vector<TWindowEvent> events =
      Translate({KeyEvent(SDL_KEYUP, SDLK_LEFT, KMOD_LSHIFT), KeyEvent(SDL_KEYUP, SDLK_c, KMOD_LCTRL)});
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0].Kind, TWindowEventKind::weKeyUp);
  EXPECT_EQ(events[0].Key, vk::Left);
  EXPECT_EQ(events[0].Shift, Shift);
  EXPECT_EQ(events[1].Key, 'C');
  EXPECT_EQ(events[1].Shift, Ctrl);
}

TEST(KeyTranslation, TheWheelTurnsInNotchesAtThePointer) {
  struct TCase {
    float PreciseY;
    Uint32 Direction;
    int Delta;
  };
  // The delta is preciseY times 120, negated when the direction is flipped: -2 gives -240, 0.5
  // gives 60, and a flipped 1 gives -120.
  const TCase cases[] = {{1, SDL_MOUSEWHEEL_NORMAL, 120},
                         {-2, SDL_MOUSEWHEEL_NORMAL, -240},
                         {0.5F, SDL_MOUSEWHEEL_NORMAL, 60},
                         {1, SDL_MOUSEWHEEL_FLIPPED, -120}};
  for (const TCase& c : cases) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The whole-number field truncates 0.5 to 0, so the expected 60 can only come from preciseY.
    event.wheel.y = static_cast<Sint32>(c.PreciseY);
    event.wheel.preciseY = c.PreciseY;
    event.wheel.direction = c.Direction;
    event.wheel.mouseX = 40;
    event.wheel.mouseY = 300;
    const std::vector<TWindowEvent> out = Translate({event});
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0].Kind, TWindowEventKind::weWheel);
    EXPECT_EQ(out[0].WheelDelta, c.Delta) << c.PreciseY;
    EXPECT_EQ(out[0].X, 40);
    EXPECT_EQ(out[0].Y, 300);
  }
}

// Both presses are delivered: the first as an ordinary left click, the second with ssDouble added
// because SDL counted two clicks.
TEST(KeyTranslation, TheSecondClickOfADoubleClickIsMarked) {
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 12;
  press.button.y = 34;
  press.button.clicks = 1;
  SDL_Event second = press;
  second.button.clicks = 2;
  const std::vector<TWindowEvent> out = Translate({press, second});
  ASSERT_EQ(out.size(), 2U);
  EXPECT_EQ(out[0].Shift, TShiftState{TShiftStateFlag::ssLeft});
  EXPECT_EQ(out[1].Shift, (TShiftState{TShiftStateFlag::ssLeft, TShiftStateFlag::ssDouble}));
  EXPECT_EQ(out[1].X, 12);
  EXPECT_EQ(out[1].Y, 34);
}

TEST(TypedText, MalformedBytesBecomeReplacementCharacters) {
  struct TCase {
    const char* Utf8;
    std::u32string Codes;
  };
  // A bad byte costs one replacement and decoding resumes at the next byte, so "a" survives after
  // 0xFF and each of the three bytes of a refused sequence gets its own U+FFFD. The literal is
  // split before "a" because a hex escape would otherwise take that letter as another digit.
  const TCase cases[] = {
      {"Ada", U"Ada"},
      {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"\xFF" "a", U"\uFFFD" "a"},
      {"\xC3", U"\uFFFD"},
      {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"}, // an overlong zero
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
  };
  for (const TCase& c : cases) EXPECT_EQ(CodePointsOf(c.Utf8), c.Codes) << c.Utf8;
}

} // namespace
} // namespace corvane::test
