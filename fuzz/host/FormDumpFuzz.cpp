// A whole form file through the host program's own code: read as a file, loaded, settled at
// three widths and dumped as JSON and as text after each.

#include "DumpFormat.h"
#include "FormSession.h"
#include "HostErrors.h"
#include "LayoutFacts.h"

#include <corvane/render/RenderBackend.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace corvane;
using namespace corvane::host;

namespace {

constexpr int Widths[] = {360, 800, 1400};

std::filesystem::path ScratchFile() {
  return std::filesystem::temp_directory_path() / ("corvane-fuzz-" + std::to_string(::getpid()) + ".fmx");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // Text is measured with the machine's fonts, as the program does.
  static const std::filesystem::path path = (UseRenderBackend(), ScratchFile());
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
  }
  try {
    TFormSession session(path, TFormMode::fmRunTime, TInputLimits{});
    for (const int width : Widths) {
      session.Settle(width);
      const TForm& form = session.Form();
      const TDumpHeader header{"fuzz.fmx", form.Width(), form.Height()};
      const std::vector<TControlFacts> controls = CollectControlFacts(form);
      static_cast<void>(DumpToJsonText(header, controls));
      static_cast<void>(DumpToText(header, controls));
    }
  } catch (const EInputProblem&) {
    // Refused with one line, as the program would print it.
  }
  return 0;
}
