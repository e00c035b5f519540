// Sections: the window and its picture, events, presenting.

#include <corvane/window/SdlWindow.h>

#include <corvane/platform/Exception.h>
#include <corvane/render/internal/CairoCanvas.h>
#include <corvane/window/internal/DesktopScale.h>
#include <corvane/window/internal/SdlEventTranslator.h>

#include <SDL.h>
#include <cairo.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace corvane {

// ---- The window and its picture ----

struct TSdlWindow::TImpl {
  SDL_Window* Window = nullptr;
  // The picture is painted by Cairo into Picture (ARGB32, SDL's ARGB8888) and copied onto
  // the window's own surface: the picture is made on the processor, so the window needs
  // nothing of a graphics driver but to show pixels.
  cairo_surface_t* Picture = nullptr;
  // Picture's pixels as SDL sees them, for the copy.
  SDL_Surface* PictureView = nullptr;
  // The system cursors made so far, by SDL's cursor number.
  std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> Cursors{};
  // SDL's window units per point; known once the video driver is running.
  float UnitsPerPoint = 1;
  window::TSdlEventTranslator Translator;

  [[nodiscard]] int ToUnits(float Points) const { return static_cast<int>(std::lround(Points * UnitsPerPoint)); }
  [[nodiscard]] int ToPoints(int Units) const {
    return static_cast<int>(std::lround(static_cast<float>(Units) / UnitsPerPoint));
  }

  ~TImpl() {
    for (SDL_Cursor* cursor : Cursors) {
      if (cursor != nullptr) SDL_FreeCursor(cursor);
    }
    ReleasePicture();
    if (Window != nullptr) SDL_DestroyWindow(Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void ReleasePicture() {
    if (PictureView != nullptr) SDL_FreeSurface(PictureView);
    if (Picture != nullptr) cairo_surface_destroy(Picture);
    PictureView = nullptr;
    Picture = nullptr;
  }

  // The window's surface, of its size in pixels; SDL makes it anew after a resize.
  [[nodiscard]] SDL_Surface& Surface() const {
    SDL_Surface* surface = SDL_GetWindowSurface(Window);
    if (surface == nullptr) throw Exception(fmt::format("Cannot draw in a window: {}", SDL_GetError()));
    return *surface;
  }

  // (Re)creates the picture when the window's size in pixels changed.
  void EnsurePicture(int Width, int Height) {
    if (Picture != nullptr && cairo_image_surface_get_width(Picture) == Width &&
        cairo_image_surface_get_height(Picture) == Height)
      return;
    ReleasePicture();
    Picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    PictureView = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(Picture), Width, Height, 32,
                                                     cairo_image_surface_get_stride(Picture),
                                                     SDL_PIXELFORMAT_ARGB8888);
    if (PictureView == nullptr) throw Exception(fmt::format("Cannot make a window picture: {}", SDL_GetError()));
    // The picture replaces what the window showed: a copy, not a blend.
    SDL_SetSurfaceBlendMode(PictureView, SDL_BLENDMODE_NONE);
  }
};

TSdlWindow::TSdlWindow(const std::string& Title, int Width, int Height) : impl_(std::make_unique<TImpl>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Exception(fmt::format("Cannot open a window: {}", SDL_GetError()));
  const char* driver = SDL_GetCurrentVideoDriver();
  // On X11 the window's surface is shared memory with the X server; left to itself SDL would
  // put it behind OpenGL, which without a graphics card is a software rasteriser that costs
  // several times the painting. Other systems have no surface of their own and keep SDL's
  // choice; SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
  if (driver != nullptr && std::string_view(driver) == "x11")
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  impl_->UnitsPerPoint =
      window::DesktopScale(driver != nullptr ? driver : "", std::getenv("CORVANE_SCALE"), std::getenv("GDK_SCALE"));
  impl_->Translator = window::TSdlEventTranslator(impl_->UnitsPerPoint);
  impl_->Window = SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   impl_->ToUnits(static_cast<float>(Width)), impl_->ToUnits(static_cast<float>(Height)),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl_->Window == nullptr) throw Exception(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_StartTextInput();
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
  SDL_WarpMouseInWindow(impl_->Window, impl_->ToUnits(X), impl_->ToUnits(Y));
}

void TSdlWindow::SetCursor(TCursor Cursor) {
  const SDL_SystemCursor id = SystemCursorFor(Cursor);
  SDL_Cursor*& cursor = impl_->Cursors.at(static_cast<std::size_t>(id));
  if (cursor == nullptr) cursor = SDL_CreateSystemCursor(id);
  // Without a cursor of that shape the window keeps the one it shows.
  if (cursor != nullptr) SDL_SetCursor(cursor);
}

int TSdlWindow::Width() const {
  int width = 0;
  SDL_GetWindowSize(impl_->Window, &width, nullptr);
  return impl_->ToPoints(width);
}

int TSdlWindow::Height() const {
  int height = 0;
  SDL_GetWindowSize(impl_->Window, nullptr, &height);
  return impl_->ToPoints(height);
}

float TSdlWindow::PixelRatio() const {
  const int points = Width();
  if (points <= 0) return 1;
  const float ratio = static_cast<float>(impl_->Surface().w) / static_cast<float>(points);
  return ratio > 0 ? ratio : 1;
}

void TSdlWindow::SetTitle(const std::string& Title) { SDL_SetWindowTitle(impl_->Window, Title.c_str()); }

void TSdlWindow::RequestSize(int Width, int Height) {
  SDL_SetWindowSize(impl_->Window, impl_->ToUnits(static_cast<float>(Width)), impl_->ToUnits(static_cast<float>(Height)));
}

void TSdlWindow::RequestClose() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

// ---- Events ----

std::vector<TWindowEvent> TSdlWindow::WaitEvents(int TimeoutMs) {
  std::vector<TWindowEvent> events;
  SDL_Event event;
  const int arrived = TimeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, TimeoutMs);
  if (arrived == 0) return events;
  do {
    impl_->Translator.Translate(event, events);
  } while (SDL_PollEvent(&event) != 0);
  return events;
}

// ---- Presenting ----

void TSdlWindow::Present(const std::function<void(TCanvas&)>& Paint, float Scale) {
  SDL_Surface& target = impl_->Surface();
  if (target.w <= 0 || target.h <= 0) return;
  impl_->EnsurePicture(target.w, target.h);
  {
    render::TCairoCanvas canvas(impl_->Picture, Scale);
    canvas.BeginScene();
    Paint(canvas);
    canvas.EndScene();
  }
  cairo_surface_flush(impl_->Picture);
  if (SDL_BlitSurface(impl_->PictureView, nullptr, &target, nullptr) != 0 || SDL_UpdateWindowSurface(impl_->Window) != 0)
    throw Exception(fmt::format("Cannot show the window's picture: {}", SDL_GetError()));
}

void TSdlWindow::SaveScreenshot(const std::string& FileName) const {
  if (impl_->Picture == nullptr) throw Exception("Nothing has been shown in the window yet");
  const cairo_status_t status = cairo_surface_write_to_png(impl_->Picture, FileName.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw Exception(fmt::format("Cannot write PNG file \"{}\": {}", FileName, cairo_status_to_string(status)));
}

} // namespace corvane
