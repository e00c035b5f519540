#pragma once

// The clipboard as the framework sees it: plain text in and out. The window component
// installs the system clipboard; until then (tests, headless runs) an in-memory one
// keeps what was copied for the life of the application.

#include <optional>
#include <string>

namespace corvane {

class TClipboardService {
public:
  virtual ~TClipboardService() = default;
  // The text on the clipboard (UTF-8), or nothing when it holds no text.
  [[nodiscard]] virtual std::optional<std::string> GetText() const = 0;
  virtual void SetText(const std::string& Text) = 0;
  [[nodiscard]] bool HasText() const { return GetText().has_value(); }
};

class TMemoryClipboard final : public TClipboardService {
public:
  [[nodiscard]] std::optional<std::string> GetText() const override { return text_; }
  void SetText(const std::string& Text) override { text_ = Text; }

private:
  std::optional<std::string> text_;
};

} // namespace corvane
