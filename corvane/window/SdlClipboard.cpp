#include <corvane/window/SdlClipboard.h>

#include <SDL.h>

#include <memory>

namespace corvane {

std::optional<std::string> TSdlClipboard::GetText() const {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  // SDL answers an empty string (never null) when it cannot read the clipboard.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  if (text == nullptr) return std::nullopt;
  return std::string(text.get());
}

void TSdlClipboard::SetText(const std::string& Text) { SDL_SetClipboardText(Text.c_str()); }

} // namespace corvane
