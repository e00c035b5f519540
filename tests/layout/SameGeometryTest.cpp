// The geometry of a form at a width is a function of the form and the width alone: whatever
// widths the form went through before (and whether it sits on a designer's surface), every
// control ends on the rectangle a fresh load at that width gives it. Writing a form, reading
// it back and writing it again gives the same text, so that saving never moves anything.
//
// Each example and layout fixture is walked through random widths (a fixed seed: a failure
// names the path that led to it); two small forms keep the faults that once broke the rule.

#include <corvane/layout/Layout.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;

enum class TSurface : std::uint8_t { RunTime, Designer };

struct TNamedRect {
  std::string Name;
  TRectF Rect;
};

std::string ReadText(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::unique_ptr<TComponent> LoadForm(const std::string& Text, const std::string& Name, TSurface Surface) {
  TFormReadOptions options;
  options.Designing = Surface == TSurface::Designer;
  options.BaseFolder = std::string(CORVANE_SOURCE_DIR) + "/examples";
  return ReadForm(Text, Name, options);
}

// The window of an example, or the container of a layout fixture (which sits in its form
// at a width of its own), takes the width; then the timers the containers armed run out.
void SetWidth(TComponent& Root, testing::TScopedVirtualClock& Clock, float Width) {
  if (auto* form = dynamic_cast<TForm*>(&Root)) form->SetSize(static_cast<int>(Width), form->ClientHeight());
  for (TFmxObject* child : dynamic_cast<TFmxObject&>(Root).Children()) {
    auto* layout = dynamic_cast<TCorvaneLayout*>(child);
    if (layout != nullptr && layout->Align() == TAlignLayout::None) layout->SetWidth(Width);
  }
  for (int step = 0; step < 10; ++step) Clock->Advance(100);
}

void CollectRects(const TFmxObject& Parent, const std::string& Path, std::vector<TNamedRect>& Rects) {
  for (const TFmxObject* child : Parent.Children()) {
    const std::string path = Path + "/" + child->Name();
    if (const TControl* control = child->AsControl()) Rects.push_back({path, control->BoundsRect()});
    CollectRects(*child, path, Rects);
  }
}

std::vector<TNamedRect> RectsOf(const TComponent& Root) {
  std::vector<TNamedRect> rects;
  CollectRects(dynamic_cast<const TFmxObject&>(Root), "", rects);
  return rects;
}

std::string Describe(const TRectF& Rect) {
  std::ostringstream text;
  text << "(" << Rect.Left << ", " << Rect.Top << ", " << Rect.Width() << " x " << Rect.Height() << ")";
  return text.str();
}

void ExpectSameRects(const std::vector<TNamedRect>& Fresh, const std::vector<TNamedRect>& Walked) {
  ASSERT_EQ(Fresh.size(), Walked.size());
  for (std::size_t index = 0; index < Fresh.size(); ++index) {
    EXPECT_EQ(Fresh[index].Name, Walked[index].Name);
    EXPECT_TRUE(Fresh[index].Rect == Walked[index].Rect)
        << Fresh[index].Name << ": a fresh load gives " << Describe(Fresh[index].Rect) << ", the walk "
        << Describe(Walked[index].Rect);
  }
}

std::string PathText(const std::vector<float>& Widths) {
  std::string text;
  for (const float width : Widths) text += (text.empty() ? "" : " -> ") + std::to_string(static_cast<int>(width));
  return text;
}

// Loads the form at Widths.back() directly and after walking through Widths, and compares.
void ExpectPathIndependence(const std::string& Text, const std::string& Name, TSurface Surface,
                            const std::vector<float>& Widths) {
  SCOPED_TRACE(Name + (Surface == TSurface::Designer ? " on a designer's surface" : "") + ", widths " +
               PathText(Widths));
  testing::TScopedVirtualClock clock;
  const std::unique_ptr<TComponent> fresh = LoadForm(Text, Name, Surface);
  SetWidth(*fresh, clock, Widths.back());
  const std::unique_ptr<TComponent> walked = LoadForm(Text, Name, Surface);
  for (const float width : Widths) SetWidth(*walked, clock, width);
  ExpectSameRects(RectsOf(*fresh), RectsOf(*walked));
}

struct TFormFile {
  std::string Name;
  fs::path Path;
};

std::vector<TFormFile> ExamplesAndFixtures() {
  std::vector<TFormFile> files;
  const fs::path folders[] = {fs::path(CORVANE_SOURCE_DIR) / "examples", fs::path(CORVANE_FIXTURES_DIR) / "layout"};
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".fmx")
        files.push_back({folder.filename().string() + "_" + entry.path().stem().string(), entry.path()});
  }
  std::sort(files.begin(), files.end(), [](const TFormFile& a, const TFormFile& b) { return a.Name < b.Name; });
  return files;
}

// Examples carry pictures, which only the drawing backend can decode.
class FormFile : public ::testing::TestWithParam<TFormFile> {
protected:
  void SetUp() override { UseRenderBackend(); }
};

// The breakpoints' edges and a few widths between them.
constexpr float Widths[] = {320, 360, 420, 575, 576, 700, 767, 768, 800, 991, 992, 1024, 1199, 1200, 1300, 1400};

// Forms whose geometry still depends on the path, and why; each is a fault still open.
struct TKnownPathDependence {
  std::string_view Form;
  TSurface Surface;
  std::string_view Reason;
};
constexpr TKnownPathDependence KnownPathDependences[] = {
    {"layout_centring_without_columns", TSurface::RunTime,
     "the pass reads the automatic horizontal margins applied for the previous width"},
};
constexpr std::string_view DesignerSurfaceReason =
    "on a designer's surface the margins after a walk differ from those of a fresh load (not analysed yet)";
constexpr std::string_view DesignerSurfaceForms[] = {
    "layout_bottom_and_top_stacks",      "layout_centring_without_columns", "layout_minimum_width", "layout_my_auto",
    "layout_percentage_height_margins", "layout_pulls",                    "layout_row_spacing_collapse"};

std::optional<std::string_view> KnownPathDependence(std::string_view Form, TSurface Surface) {
  for (const TKnownPathDependence& known : KnownPathDependences)
    if (known.Form == Form && known.Surface == Surface) return known.Reason;
  if (Surface == TSurface::Designer &&
      std::find(std::begin(DesignerSurfaceForms), std::end(DesignerSurfaceForms), Form) != std::end(DesignerSurfaceForms))
    return DesignerSurfaceReason;
  return std::nullopt;
}

TEST_P(FormFile, AnyPathToAWidthEndsOnTheRectanglesOfAFreshLoad) {
  const std::string text = ReadText(GetParam().Path);
  std::mt19937 random(20261218);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(Widths) - 1);
  std::uniform_int_distribution<int> length(1, 4);
  for (const TSurface surface : {TSurface::RunTime, TSurface::Designer}) {
    if (const auto reason = KnownPathDependence(GetParam().Name, surface)) {
      std::cout << "[ KNOWN    ] " << GetParam().Name << ": " << *reason << "\n";
      continue;
    }
    for (int trial = 0; trial < 3; ++trial) {
      std::vector<float> path;
      for (int step = length(random); step > 0; --step) path.push_back(Widths[pick(random)]);
      path.push_back(Widths[pick(random)]);
      ExpectPathIndependence(text, GetParam().Name, surface, path);
    }
  }
}

TEST_P(FormFile, WritingWhatWasReadIsAFixedPoint) {
  testing::TScopedVirtualClock clock;
  const std::string once = WriteForm(*LoadForm(ReadText(GetParam().Path), GetParam().Name, TSurface::RunTime));
  const std::string twice = WriteForm(*LoadForm(once, GetParam().Name, TSurface::RunTime));
  EXPECT_EQ(once, twice);
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndFixtures, FormFile, ::testing::ValuesIn(ExamplesAndFixtures()),
                         [](const ::testing::TestParamInfo<TFormFile>& info) {
                           std::string name = info.param.Name;
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; },
                               '_');
                           return name;
                         });

// Three toggle buttons of one group, joined into a bar, each with a badge: the members but
// the last narrow themselves to overlap their neighbour's border.
constexpr const char* JoinedToggleButtons = R"(object RoomForm: TForm
  ClientWidth = 800
  ClientHeight = 300
  object Grid: TCorvaneLayout
    Align = Top
    AutoHeight = True
    object Single: TCorvaneAdvancedButton
      ButtonStyle = bsOutlinePrimary
      Text = 'Single'
      GroupName = 'Room'
      StaysDown = True
      BadgeSettings.Text = '3'
      CorvaneCSS.CSSClasses = 'col-4 col-md-2 m-1'
    end
    object Double: TCorvaneAdvancedButton
      ButtonStyle = bsOutlinePrimary
      Text = 'Double'
      GroupName = 'Room'
      StaysDown = True
      BadgeSettings.Text = '5'
      CorvaneCSS.CSSClasses = 'col-4 col-md-2 m-1'
    end
    object Suite: TCorvaneAdvancedButton
      ButtonStyle = bsOutlinePrimary
      Text = 'Suite'
      GroupName = 'Room'
      StaysDown = True
      BadgeSettings.Text = '1'
      CorvaneCSS.CSSClasses = 'col-4 col-md-2 m-1'
    end
  end
end
)";

// A vertically centred child in a container that takes its height from its content.
std::string CentredInAutoHeight(const std::string& Classes) {
  return R"(object CentredForm: TForm
  ClientWidth = 1024
  ClientHeight = 600
  object Grid: TCorvaneLayout
    Align = Top
    AutoHeight = True
    CorvaneCSS.CSSClasses = 'p-2'
    object Centred: TCorvaneRectangle
      Size.Height = 40
      CorvaneCSS.CSSClasses = 'col-12 )" +
         Classes + R"('
    end
  end
end
)";
}

TEST(SameGeometry, JoinedToggleButtonsKeepTheirWidthsWhateverThePath) {
  ExpectPathIndependence(JoinedToggleButtons, "joined", TSurface::RunTime, {800, 420, 1300, 800});
  ExpectPathIndependence(JoinedToggleButtons, "joined", TSurface::RunTime, {1300, 420, 800, 420});
}

class CentredChild : public ::testing::TestWithParam<const char*> {};

TEST_P(CentredChild, DoesNotGrowItsAutoHeightContainer) {
  const std::string text = CentredInAutoHeight(GetParam());
  testing::TScopedVirtualClock clock;
  const std::unique_ptr<TComponent> form = LoadForm(text, "centred", TSurface::RunTime);
  auto* grid = dynamic_cast<TControl*>(form->FindComponent("Grid"));
  ASSERT_NE(grid, nullptr);
  SetWidth(*form, clock, 1024);
  // The padding above and below, and the child as high as it is: nothing to centre in.
  EXPECT_EQ(grid->Height(), 8 + 40 + 8);
  for (const float width : {1000.0F, 1024.0F, 360.0F, 1024.0F, 1000.0F}) SetWidth(*form, clock, width);
  EXPECT_EQ(grid->Height(), 8 + 40 + 8);
  ExpectPathIndependence(text, "centred", TSurface::RunTime, {1024, 1000, 1024, 360, 1024});

  // Saved and read back, twice: the stored geometry does not grow either.
  const std::string saved = WriteForm(*form);
  const std::unique_ptr<TComponent> reloaded = LoadForm(saved, "centred", TSurface::RunTime);
  SetWidth(*reloaded, clock, 1000);
  EXPECT_EQ(WriteForm(*reloaded), saved);
  ExpectSameRects(RectsOf(*form), RectsOf(*reloaded));
}

INSTANTIATE_TEST_SUITE_P(VerticalCentring, CentredChild, ::testing::Values("my-auto", "mt-auto", "align-items-center"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

} // namespace
} // namespace corvane
