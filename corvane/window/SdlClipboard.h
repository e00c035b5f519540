#pragma once

// The system's clipboard through SDL: what a control copies can be pasted in other
// programs and the other way round. It needs SDL's video to be running, which a shown
// window guarantees; the form window installs it for as long as it is open.

#include <corvane/platform/Clipboard.h>

namespace corvane {

class TSdlClipboard final : public TClipboardService {
public:
  [[nodiscard]] std::optional<std::string> GetText() const override;
  void SetText(const std::string& Text) override;
};

} // namespace corvane
