#pragma once

// Comparing a rendered picture with a stored reference PNG, pixel by pixel within a
// tolerance per channel, so that painting can be checked as a person would see it while
// small differences of anti-aliasing between machines pass. A missing reference fails.
//
// To create or update references after a deliberate change, run the test with the
// environment variable CORVANE_UPDATE_REFERENCE_IMAGES=1: the picture is written in place
// of the reference (look at it before committing it).

#include <corvane/platform/Bitmap.h>
#include <corvane/render/Surface.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace corvane::testing {

struct TReferenceComparison {
  enum class TOutcome : std::uint8_t {
    Matches,   // every channel of every pixel within the tolerance
    Differs,   // see Message; the picture was written beside the scratch directory
    Missing,   // no reference file
    Written,   // the reference was (re)written on request
  };
  TOutcome Outcome = TOutcome::Matches;
  std::string Message;
};

// The largest difference of one channel of one pixel that still counts as equal.
inline constexpr int DefaultChannelTolerance = 8;

inline bool ReferenceUpdateRequested() {
  const char* update = std::getenv("CORVANE_UPDATE_REFERENCE_IMAGES");
  return update != nullptr && std::string(update) == "1";
}

// Compares Actual with the PNG Reference. When they differ, Actual is saved as
// ScratchDir / Reference's file name and the message names it and the first pixel that
// differs.
inline TReferenceComparison CompareWithReference(const TImageSurface& Actual, const std::filesystem::path& Reference,
                                                 const std::filesystem::path& ScratchDir,
                                                 int Tolerance = DefaultChannelTolerance) {
  if (ReferenceUpdateRequested()) {
    Actual.SaveToPng(Reference.string());
    return {TReferenceComparison::TOutcome::Written, "wrote " + Reference.string() + "; look at it before committing it"};
  }
  if (!std::filesystem::exists(Reference))
    return {TReferenceComparison::TOutcome::Missing,
            "missing reference picture " + Reference.string() +
                "; create it with CORVANE_UPDATE_REFERENCE_IMAGES=1 and check it by eye"};
  TBitmap expected;
  expected.LoadFromFile(Reference.string());
  if (expected.Width() != Actual.PixelWidth() || expected.Height() != Actual.PixelHeight())
    return {TReferenceComparison::TOutcome::Differs,
            "the picture is " + std::to_string(Actual.PixelWidth()) + " x " + std::to_string(Actual.PixelHeight()) +
                ", the reference " + std::to_string(expected.Width()) + " x " + std::to_string(expected.Height())};
  int pixels = 0;
  int firstX = -1;
  int firstY = -1;
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) {
      const TAlphaColor a = Actual.Pixel(x, y);
      const TAlphaColor b = expected.GetPixel(x, y);
      for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > Tolerance) {
          if (pixels++ == 0) firstX = x, firstY = y;
          break;
        }
      }
    }
  if (pixels == 0) return {};
  const auto written = ScratchDir / Reference.filename();
  Actual.SaveToPng(written.string());
  return {TReferenceComparison::TOutcome::Differs,
          std::to_string(pixels) + " pixels differ by more than " + std::to_string(Tolerance) + ", the first at (" +
              std::to_string(firstX) + ", " + std::to_string(firstY) + "); this run's picture is " + written.string()};
}

} // namespace corvane::testing
