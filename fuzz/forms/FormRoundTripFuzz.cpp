// Any text the reader accepts is written, read again and written again: the second reading
// must succeed and both writings must be equal, or the writer loses or invents something.

#include <corvane/platform/Component.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  std::unique_ptr<TComponent> first;
  try {
    first = ReadForm(text, "fuzz.fmx");
  } catch (const Exception&) {
    return 0; // refused with a message, as it should be
  }
  const std::string written = WriteForm(*first);
  const std::unique_ptr<TComponent> second = ReadForm(written, "written.fmx");
  const std::string rewritten = WriteForm(*second);
  if (rewritten != written) {
    std::fprintf(stderr, "writing what was written changed it:\n--- first\n%s--- second\n%s", written.c_str(),
                 rewritten.c_str());
    std::abort();
  }
  return 0;
}
