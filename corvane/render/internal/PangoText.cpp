/*
 * Builds Pango layouts from the framework's font and text settings and reads sizes, caret
 * rectangles and hit positions back from them. The factory keeps one measuring context, which the
 * text layouts it makes share. A text layout builds its Pango layout on the first question and
 * again once its settings have changed: MeasuringShrink chooses a factor, CreateLayout applies it,
 * and each answer is multiplied back by it. CreateLayout, LogicalRect and the font options are
 * also open to callers outside, so that drawing can follow the same rules as measuring. Two hooks
 * for the leak checker close the code.
 */
#include <corvane/render/internal/PangoText.h>

#include <corvane/platform/Text.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace corvane::render {

namespace {

// Lower-cased names of the installed font families, read once.
const std::set<std::string>& InstalledFamilies() {
  // A function-local static is filled on the first call, safely even with several threads. A font
  // installed while the program runs is therefore not found until the next start.
  static const std::set<std::string> families = [] {
    std::set<std::string> names;
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &count);
    for (int i = 0; i < count; ++i) names.insert(LowerCaseAscii(pango_font_family_get_name(list[i])));
    // Pango hands over only the array; the families in it belong to the font map and must not be
    // released.
    g_free(list);
    return names;
  }();
  return families;
}

using TFontDescriptionPtr = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// The absolute size is in device units rather than points, so no screen resolution enters into it.
// A 12 px font with Shrink 1 becomes 12 * 1024 = 12288 Pango units; with Shrink 2 it becomes 6144.
TFontDescriptionPtr CreateFontDescription(const TFont& Font, double Shrink) {
  TFontDescriptionPtr description(pango_font_description_new(), &pango_font_description_free);
  pango_font_description_set_family(description.get(), ResolveFontFamily(Font.Family()).c_str());
  pango_font_description_set_absolute_size(description.get(), Font.Size() / Shrink * PANGO_SCALE);
  const TFontStyles style = Font.Style();
  pango_font_description_set_weight(description.get(), style.contains(TFontStyle::fsBold)
                                                           ? PANGO_WEIGHT_BOLD
                                                           : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description.get(), style.contains(TFontStyle::fsItalic)
                                                          ? PANGO_STYLE_ITALIC
                                                          : PANGO_STYLE_NORMAL);
  return description;
}

// New attributes span the whole text by default, so no start or end index is set. The list takes
// ownership of each attribute inserted.
void ApplyDecorations(PangoLayout* Layout, TFontStyles Style) {
  if (!Style.contains(TFontStyle::fsUnderline) && !Style.contains(TFontStyle::fsStrikeOut)) return;
  PangoAttrList* attributes = pango_attr_list_new();
  if (Style.contains(TFontStyle::fsUnderline))
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (Style.contains(TFontStyle::fsStrikeOut))
    pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
  pango_layout_set_attributes(Layout, attributes);
  // The layout holds its own reference to the list; this drops the one from pango_attr_list_new.
  pango_attr_list_unref(attributes);
}

PangoAlignment ToPangoAlignment(TTextAlign Align) {
  switch (Align) {
  case TTextAlign::Center: return PANGO_ALIGN_CENTER;
  case TTextAlign::Trailing: return PANGO_ALIGN_RIGHT;
  case TTextAlign::Leading: return PANGO_ALIGN_LEFT;
  }
  // Reached only by a value outside the three enumerators.
  return PANGO_ALIGN_LEFT;
}

// Answers from a cached Pango layout. Laid() has to run before shrink_ is read, because it may
// replace both the layout and the factor; each query therefore calls it first.
class TPangoTextLayout : public TTextLayout {
public:
  explicit TPangoTextLayout(std::shared_ptr<PangoContext> Context) : context_(std::move(Context)) {}

  // Caret and hit positions are in the layout's own units; a text laid out shrunk (see
  // MeasuringShrink) is scaled back to the control's.
  [[nodiscard]] TRectF CaretRect(std::size_t Index) const override {
    // The index is a byte offset and is clamped to the text's length, so an index past the end
    // gives the caret after the last character. Pango's origin is moved to the corner of the
    // logical rectangle before scaling: strong.x 10240 is 10 px, less a Left of 4 is 6, and with a
    // factor of 2 the caret stands at 12.
    PangoLayout* layout = Laid();
    PangoRectangle strong{};
    pango_layout_get_cursor_pos(layout, static_cast<int>(std::min(Index, Text().size())), &strong, nullptr);
    const TRectF logical = LogicalRect(layout);
    const float x = Unshrunk(FromPango(strong.x) - logical.Left);
    const float top = Unshrunk(FromPango(strong.y) - logical.Top);
    return {x, top, x, top + Unshrunk(FromPango(strong.height))};
  }

  // The reverse of CaretRect: the point is divided by the factor first and only then moved by the
  // logical origin, which is in shrunk units.
  [[nodiscard]] std::size_t PositionAt(TPointF Point) const override {
    PangoLayout* layout = Laid();
    const TRectF logical = LogicalRect(layout);
    const auto shrink = static_cast<float>(shrink_);
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout, ToPango(Point.X / shrink + logical.Left), ToPango(Point.Y / shrink + logical.Top),
                             &index, &trailing);
    // Trailing counts the characters of the cluster when the point lies past its middle.
    const char* text = pango_layout_get_text(layout);
    // Trailing is in characters but the result is in bytes, so the step goes through the UTF-8
    // text: past the middle of a two-byte letter at index 0, trailing 1 gives position 2.
    const char* after = g_utf8_offset_to_pointer(text + index, trailing);
    return static_cast<std::size_t>(after - text);
  }

protected:
  [[nodiscard]] TMeasuredText Measure() const override {
    PangoLayout* layout = Laid();
    const TRectF logical = LogicalRect(layout);
    return {Unshrunk(logical.Width()), Unshrunk(logical.Height()), pango_layout_get_line_count(layout)};
  }

private:
  static float FromPango(int Value) { return static_cast<float>(Value) / static_cast<float>(PANGO_SCALE); }
  static int ToPango(float Value) { return static_cast<int>(std::lround(Value * static_cast<float>(PANGO_SCALE))); }
  [[nodiscard]] float Unshrunk(float Value) const { return static_cast<float>(Value * shrink_); }

  // The Pango layout of the current settings, kept until they change.
  PangoLayout* Laid() const {
    // The null test covers the first call, whatever the generation is then. A rebuild frees the
    // old layout, so a pointer from an earlier call must not be kept across a change of settings.
    if (!layout_ || laid_generation_ != Generation()) {
      shrink_ = MeasuringShrink(Text(), Font().Size());
      layout_ = CreateLayout(context_.get(),
                             {Text(), Font(), WordWrap(), MaxSize().Width, HorizontalAlign(), shrink_});
      laid_generation_ = Generation();
    }
    return layout_.get();
  }

  std::shared_ptr<PangoContext> context_;
  // Mutable because the const queries fill this cache on demand.
  mutable TPangoLayoutPtr layout_;
  mutable double shrink_ = 1;
  mutable std::uint64_t laid_generation_ = 0;
};

} // namespace

// Matching ignores ASCII case, but the name is returned as the caller spelled it.
std::string ResolveFontFamily(const std::string& Family) {
  if (InstalledFamilies().contains(LowerCaseAscii(Family))) return Family;
  return "sans-serif";
}

void ApplyTextFontOptions(PangoContext* Context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(Context, options);
  // Pango has copied the options, so this one can go.
  cairo_font_options_destroy(options);
}

TPangoContextPtr CreateMeasuringContext() {
  TPangoContextPtr context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  ApplyTextFontOptions(context.get());
  return context;
}

// The returned layout depends on neither Block nor the strings it refers to: Pango copies the text
// and the font description, which is why both temporaries may be freed at once.
TPangoLayoutPtr CreateLayout(PangoContext* Context, const TTextBlock& Block) {
  TPangoLayoutPtr layout(pango_layout_new(Context));
  // Pango refuses invalid UTF-8; such bytes are shown as replacement characters instead.
  gchar* valid = g_utf8_make_valid(Block.Text.c_str(), static_cast<gssize>(Block.Text.size()));
  pango_layout_set_text(layout.get(), valid, -1);
  g_free(valid);
  pango_layout_set_font_description(layout.get(), CreateFontDescription(Block.Font, Block.Shrink).get());
  ApplyDecorations(layout.get(), Block.Font.Style());
  // Without a usable width the lines break only where the text itself breaks, and the alignment
  // stays at Pango's default. A WrapWidth of 200 with Shrink 2 is set as 100 * 1024 = 102400
  // units. Word wrapping never splits a word, so one wider than the width sticks out.
  if (Block.WordWrap && Block.WrapWidth > 0 && Block.WrapWidth < TTextLayout::MaxLayoutSize) {
    pango_layout_set_width(layout.get(), static_cast<int>(Block.WrapWidth / Block.Shrink * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout.get(), ToPangoAlignment(Block.HorzAlign));
  }
  return layout;
}

// At 16 px a longest line of 1,000 bytes is bounded by 2 * 16 * 1000 = 32,000 px, well inside the
// room of about 1,048,576, and gives 1. With 100,000 bytes the bound is 3,200,000 and the factor
// about 3.05.
double MeasuringShrink(const std::string& Text, float FontSize) {
  // Bounds, not measures: no glyph advances more than twice the font size, no line is taller,
  // and no line holds more characters than bytes.
  std::size_t longestLine = 0;
  std::size_t lines = 1;
  std::size_t lineStart = 0;
  for (std::size_t at = Text.find('\n'); at != std::string::npos; at = Text.find('\n', lineStart)) {
    longestLine = std::max(longestLine, at - lineStart);
    lineStart = at + 1;
    ++lines;
  }
  // The last line has no newline after it, so the loop misses it: for "ab\ncdef" the loop finds 2
  // and this raises it to 4.
  longestLine = std::max(longestLine, Text.size() - lineStart);
  const double largest = 2.0 * FontSize * static_cast<double>(std::max(longestLine, lines));
  // Half of Pango's range leaves room for the offsets of aligned lines.
  const double room = static_cast<double>(std::numeric_limits<int>::max()) / PANGO_SCALE / 2;
  return largest <= room ? 1 : largest / room;
}

TRectF LogicalRect(PangoLayout* Layout) {
  PangoRectangle logical{};
  pango_layout_get_extents(Layout, nullptr, &logical);
  const auto scale = static_cast<float>(PANGO_SCALE);
  return TRectF::FromSize(static_cast<float>(logical.x) / scale, static_cast<float>(logical.y) / scale,
                          static_cast<float>(logical.width) / scale,
                          static_cast<float>(logical.height) / scale);
}

// The context moves from unique to shared ownership with the same deleter, so it is unreferenced
// once, by its last owner. A text layout can thus outlive the factory.
TPangoTextLayoutFactory::TPangoTextLayoutFactory()
    : context_(CreateMeasuringContext().release(), TGObjectDeleter{}) {}

std::unique_ptr<TTextLayout> TPangoTextLayoutFactory::CreateTextLayout() const {
  return std::make_unique<TPangoTextLayout>(context_);
}

} // namespace corvane::render

// fontconfig and Pango keep process-wide font caches that they never free. Programs built
// with the leak checker (the sanitizer builds of the tests and tools) would report them at
// exit, so only those libraries' own allocations are ignored. Without a sanitizer nothing
// calls these.
extern "C" const char* __lsan_default_suppressions() {
  // The leak checker finds this function by its exact name, hence the C linkage. Each line is one
  // pattern, matched against the call stack of a leaked block.
  return "leak:libfontconfig.so\n"
         "leak:libpango-1.0.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libpangocairo-1.0.so\n";
}

// Keeps the checker from listing the suppressions it matched at exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
