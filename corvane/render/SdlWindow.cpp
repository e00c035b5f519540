// Sections: the window and its picture buffer, events, presenting.

#include <corvane/render/SdlWindow.h>

#include <corvane/platform/Exception.h>
#include <corvane/render/internal/CairoCanvas.h>

#include <SDL.h>
#include <cairo.h>
#include <fmt/format.h>

#include <array>

namespace corvane {

// ---- The window and its picture buffer ----

struct TSdlWindow::TImpl {
  SDL_Window* Window = nullptr;
  // The picture, painted by Cairo in its ARGB32 layout and copied to the window.
  SDL_Surface* Buffer = nullptr;
  // Shares Buffer's pixels instead of owning any, so it must never outlive Buffer.
  cairo_surface_t* Picture = nullptr;
  // The system cursors made so far, by SDL's cursor number.
  std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> Cursors{};

  // Also runs when the TSdlWindow constructor throws, because impl_ is complete by then; the null
  // checks cover whatever was not made yet. Cursors, buffer and window go before SDL_Quit, which
  // shuts down SDL for the whole process.
  ~TImpl() {
    for (SDL_Cursor* cursor : Cursors) {
      if (cursor != nullptr) SDL_FreeCursor(cursor);
    }
    ReleaseBuffer();
    if (Window != nullptr) SDL_DestroyWindow(Window);
    SDL_Quit();
  }

  // The Cairo surface goes first because it points into Buffer's pixels. Clearing both pointers
  // lets EnsureBuffer and the destructor call this again without a double free.
  void ReleaseBuffer() {
    if (Picture != nullptr) cairo_surface_destroy(Picture);
    if (Buffer != nullptr) SDL_FreeSurface(Buffer);
    Picture = nullptr;
    Buffer = nullptr;
  }

  // (Re)creates the buffer when the window's size changed.
  void EnsureBuffer(int Width, int Height) {
    if (Buffer != nullptr && Buffer->w == Width && Buffer->h == Height) return;
    ReleaseBuffer();
    // SDL's ARGB8888 and Cairo's ARGB32 both put alpha in the top byte of a native 32-bit word, so
    // the two libraries can share the pixels without conversion.
    Buffer = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Both pointers are null when this throws, so the next call tries again from the start.
    if (Buffer == nullptr) throw Exception(fmt::format("Cannot make a window picture: {}", SDL_GetError()));
    // Takes the row length from SDL's pitch, since SDL may pad rows beyond Width * 4.
    Picture = cairo_image_surface_create_for_data(static_cast<unsigned char*>(Buffer->pixels), CAIRO_FORMAT_ARGB32,
                                                  Width, Height, Buffer->pitch);
  }
};

TSdlWindow::TSdlWindow(const std::string& Title, int Width, int Height) : impl_(std::make_unique<TImpl>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Exception(fmt::format("Cannot open a window: {}", SDL_GetError()));
  impl_->Window = SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (impl_->Window == nullptr) throw Exception(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

TSdlWindow::~TSdlWindow() = default;

namespace {

SDL_SystemCursor SystemCursorFor(TCursor Cursor) {
  switch (Cursor) {
    case TCursor::crHandPoint: return SDL_SYSTEM_CURSOR_HAND;
    case TCursor::crIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case TCursor::crCross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case TCursor::crSizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case TCursor::crSizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    case TCursor::crNo: return SDL_SYSTEM_CURSOR_NO;
    case TCursor::crDefault:
    case TCursor::crArrow: break;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

} // namespace

std::string TSdlWindow::Title() const { return SDL_GetWindowTitle(impl_->Window); }

void TSdlWindow::WarpPointer(float X, float Y) {
  // The fraction is cut off, so 10.9 becomes 10.
  SDL_WarpMouseInWindow(impl_->Window, static_cast<int>(X), static_cast<int>(Y));
}

void TSdlWindow::SetCursor(TCursor Cursor) {
  const SDL_SystemCursor id = SystemCursorFor(Cursor);
  // A reference to the slot, so a cursor created below is kept there, reused on later calls and
  // freed by the destructor.
  SDL_Cursor*& cursor = impl_->Cursors.at(static_cast<std::size_t>(id));
  if (cursor == nullptr) cursor = SDL_CreateSystemCursor(id);
  // Without a cursor of that shape the window keeps the one it shows.
  if (cursor != nullptr) SDL_SetCursor(cursor);
}

int TSdlWindow::Width() const {
  int width = 0;
  SDL_GetWindowSize(impl_->Window, &width, nullptr);
  return width;
}

int TSdlWindow::Height() const {
  int height = 0;
  SDL_GetWindowSize(impl_->Window, nullptr, &height);
  return height;
}

void TSdlWindow::SetTitle(const std::string& Title) { SDL_SetWindowTitle(impl_->Window, Title.c_str()); }

void TSdlWindow::RequestSize(int Width, int Height) { SDL_SetWindowSize(impl_->Window, Width, Height); }

// Only queues the event: the window stays open, and a later WaitEvent returns it as weClose.
void TSdlWindow::RequestClose() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

// ---- Events ----

namespace {

TShiftState ShiftFromKeys(Uint16 Modifiers) {
  TShiftState shift;
  if ((Modifiers & KMOD_SHIFT) != 0) shift.insert(TShiftStateFlag::ssShift);
  if ((Modifiers & KMOD_CTRL) != 0) shift.insert(TShiftStateFlag::ssCtrl);
  if ((Modifiers & KMOD_ALT) != 0) shift.insert(TShiftStateFlag::ssAlt);
  return shift;
}

// Buttons other than right and middle, the extra side buttons included, count as left.
TMouseButton ButtonFromSdl(Uint8 Button) {
  if (Button == SDL_BUTTON_RIGHT) return TMouseButton::mbRight;
  if (Button == SDL_BUTTON_MIDDLE) return TMouseButton::mbMiddle;
  return TMouseButton::mbLeft;
}

// The framework's key code of an SDL key, 0 for keys that only carry a character.
std::uint16_t KeyFromSdl(SDL_Keycode Key) {
  switch (Key) {
    case SDLK_TAB: return vk::Tab;
    case SDLK_RETURN: return vk::Return;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_DELETE: return vk::Delete;
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_F1: return vk::F1;
    case SDLK_F2: return vk::F2;
    case SDLK_F3: return vk::F3;
    case SDLK_F5: return vk::F5;
    case SDLK_F12: return vk::F12;
    default: return 0;
  }
}

// Turns one SDL event into the framework's form. Events without a case here, and window events
// other than the three tested, leave Kind at weNone, and fields that a kind does not use keep
// their defaults.
TWindowEvent Translate(const SDL_Event& Event) {
  TWindowEvent out;
  switch (Event.type) {
    case SDL_QUIT: out.Kind = TWindowEventKind::weClose; break;
    case SDL_WINDOWEVENT:
      // SDL sends SIZE_CHANGED for resizes made by the user and for those made through
      // SDL_SetWindowSize, so RequestSize is reported here too.
      if (Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        out.Kind = TWindowEventKind::weResized;
        out.Width = Event.window.data1;
        out.Height = Event.window.data2;
      } else if (Event.window.event == SDL_WINDOWEVENT_LEAVE) {
        out.Kind = TWindowEventKind::weMouseLeave;
      } else if (Event.window.event == SDL_WINDOWEVENT_CLOSE) {
        out.Kind = TWindowEventKind::weClose;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.Kind = Event.type == SDL_MOUSEBUTTONDOWN ? TWindowEventKind::weMouseDown : TWindowEventKind::weMouseUp;
      out.X = static_cast<float>(Event.button.x);
      out.Y = static_cast<float>(Event.button.y);
      out.Button = ButtonFromSdl(Event.button.button);
      // Mouse events carry no modifier keys of their own, so the current keyboard state is asked
      // for; key events below bring theirs along.
      out.Shift = ShiftFromKeys(static_cast<Uint16>(SDL_GetModState()));
      // SDL counts successive clicks, and only the second is marked double: a third has clicks ==
      // 3 and arrives as a plain press. The matching button-up carries the mark too.
      if (Event.button.clicks == 2) out.Shift.insert(TShiftStateFlag::ssDouble);
      break;
    case SDL_MOUSEMOTION:
      out.Kind = TWindowEventKind::weMouseMove;
      out.X = static_cast<float>(Event.motion.x);
      out.Y = static_cast<float>(Event.motion.y);
      out.Shift = ShiftFromKeys(static_cast<Uint16>(SDL_GetModState()));
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = Event.key.keysym.sym;
      out.Kind = TWindowEventKind::weKeyDown;
      // A key gives a code, a character or both: the A key gives Key 0 and KeyChar 'a' (97), while
      // Delete has SDL code 127 but a Key of its own, so no KeyChar. Keys outside ASCII and the
      // table, such as F4, give 0 for both.
      out.Key = KeyFromSdl(key);
      // Space is both a key (it clicks buttons) and a character (it is typed into text).
      if ((out.Key == 0 || key == SDLK_SPACE) && key > 0 && key < 0x80) out.KeyChar = static_cast<char32_t>(key);
      out.Shift = ShiftFromKeys(Event.key.keysym.mod);
      break;
    }
    default: break;
  }
  return out;
}

} // namespace

TWindowEvent TSdlWindow::WaitEvent(int TimeoutMs) {
  SDL_Event event;
  // A timeout gives an event of kind weNone. An SDL event that Translate does not report gives the
  // same kind, possibly before the time is up, so weNone does not prove that TimeoutMs has passed.
  if (SDL_WaitEventTimeout(&event, TimeoutMs) == 0) return {};
  return Translate(event);
}

// ---- Presenting ----

void TSdlWindow::Present(const std::function<void(TCanvas&)>& Paint) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(impl_->Window, &width, &height);
  // With no area there is nothing to paint, so Paint is not called and the previous picture stays.
  if (width <= 0 || height <= 0) return;
  impl_->EnsureBuffer(width, height);
  {
    // The inner block ends the canvas's life before the pixels are read below.
    render::TCairoCanvas canvas(impl_->Picture, 1);
    canvas.BeginScene();
    Paint(canvas);
    canvas.EndScene();
  }
  // Cairo may hold back drawing; the flush completes it in the shared pixels before SDL copies
  // them.
  cairo_surface_flush(impl_->Picture);
  // Asked for on every call because SDL invalidates the window's surface when the size changes.
  // The surface belongs to the window and must not be freed here.
  SDL_Surface* screen = SDL_GetWindowSurface(impl_->Window);
  if (screen == nullptr) return;
  SDL_BlitSurface(impl_->Buffer, nullptr, screen, nullptr);
  SDL_UpdateWindowSurface(impl_->Window);
}

void TSdlWindow::SaveScreenshot(const std::string& FileName) const {
  // Picture is made by the first Present that finds a window with an area. The file is written
  // from that buffer and not from the screen, so whatever covers the window does not appear in it.
  if (impl_->Picture == nullptr) throw Exception("Nothing has been shown in the window yet");
  const cairo_status_t status = cairo_surface_write_to_png(impl_->Picture, FileName.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw Exception(fmt::format("Cannot write PNG file \"{}\": {}", FileName, cairo_status_to_string(status)));
}

} // namespace corvane
