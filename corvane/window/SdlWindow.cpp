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

namespace corvane {

// ---- The window and its picture ----

struct TSdlWindow::TImpl {
  SDL_Window* Window = nullptr;
  SDL_Renderer* Renderer = nullptr;
  // The picture is painted by Cairo into Picture (ARGB32, SDL's ARGB8888) and handed to the
  // renderer through Texture, both of the window's size in pixels.
  SDL_Texture* Texture = nullptr;
  cairo_surface_t* Picture = nullptr;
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
    if (Renderer != nullptr) SDL_DestroyRenderer(Renderer);
    if (Window != nullptr) SDL_DestroyWindow(Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void ReleasePicture() {
    if (Picture != nullptr) cairo_surface_destroy(Picture);
    if (Texture != nullptr) SDL_DestroyTexture(Texture);
    Picture = nullptr;
    Texture = nullptr;
  }

  [[nodiscard]] std::pair<int, int> PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Renderer, &width, &height);
    return {width, height};
  }

  // (Re)creates the picture when the window's size in pixels changed.
  void EnsurePicture(int Width, int Height) {
    if (Picture != nullptr && cairo_image_surface_get_width(Picture) == Width &&
        cairo_image_surface_get_height(Picture) == Height)
      return;
    ReleasePicture();
    Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Width, Height);
    if (Texture == nullptr) throw Exception(fmt::format("Cannot make a window picture: {}", SDL_GetError()));
    Picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
  }
};

TSdlWindow::TSdlWindow(const std::string& Title, int Width, int Height) : impl_(std::make_unique<TImpl>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Exception(fmt::format("Cannot open a window: {}", SDL_GetError()));
  const char* driver = SDL_GetCurrentVideoDriver();
  impl_->UnitsPerPoint =
      window::DesktopScale(driver != nullptr ? driver : "", std::getenv("CORVANE_SCALE"), std::getenv("GDK_SCALE"));
  impl_->Translator = window::TSdlEventTranslator(impl_->UnitsPerPoint);
  impl_->Window = SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   impl_->ToUnits(static_cast<float>(Width)), impl_->ToUnits(static_cast<float>(Height)),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl_->Window == nullptr) throw Exception(fmt::format("Cannot open a window: {}", SDL_GetError()));
  impl_->Renderer = SDL_CreateRenderer(impl_->Window, -1, 0);
  if (impl_->Renderer == nullptr) throw Exception(fmt::format("Cannot draw in a window: {}", SDL_GetError()));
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
  const float ratio = static_cast<float>(impl_->PixelSize().first) / static_cast<float>(points);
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
  const auto [width, height] = impl_->PixelSize();
  if (width <= 0 || height <= 0) return;
  impl_->EnsurePicture(width, height);
  {
    render::TCairoCanvas canvas(impl_->Picture, Scale);
    canvas.BeginScene();
    Paint(canvas);
    canvas.EndScene();
  }
  cairo_surface_flush(impl_->Picture);
  SDL_UpdateTexture(impl_->Texture, nullptr, cairo_image_surface_get_data(impl_->Picture),
                    cairo_image_surface_get_stride(impl_->Picture));
  SDL_RenderCopy(impl_->Renderer, impl_->Texture, nullptr, nullptr);
  SDL_RenderPresent(impl_->Renderer);
}

void TSdlWindow::SaveScreenshot(const std::string& FileName) const {
  if (impl_->Picture == nullptr) throw Exception("Nothing has been shown in the window yet");
  const cairo_status_t status = cairo_surface_write_to_png(impl_->Picture, FileName.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw Exception(fmt::format("Cannot write PNG file \"{}\": {}", FileName, cairo_status_to_string(status)));
}

} // namespace corvane
