// The host program. For now it builds a small dashboard form in code (a header, a side
// bar, cards of rectangles, labels and buttons, a footer) and writes its picture at three
// widths to out/demo-<width>.png. The cards flow into one, two or three columns by width.

#include <corvane/platform/Button.h>
#include <corvane/platform/Effects.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/LayoutControl.h>
#include <corvane/platform/Shapes.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/RenderToFile.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace corvane;

constexpr int FormHeight = 720;
// Used between cards and also along the outer edges, which is why n columns have n + 1 gaps.
constexpr float CardGap = 16;
constexpr float CardHeight = 170;

// Creates a control that the form owns and Parent shows. The two can differ: a label in a card has
// the card as parent but the form as owner, so the returned pointer must not be deleted by the
// caller.
template <class T>
T* Add(TForm& Form, TFmxObject& Parent, TAlignLayout Align = TAlignLayout::None) {
  auto* control = new T(&Form);
  control->SetParent(&Parent);
  control->SetAlign(Align);
  return control;
}

// Size is the font size, not the control's. The label starts without an alignment, so callers set
// bounds or an alignment on the result.
TLabel* AddLabel(TForm& Form, TFmxObject& Parent, const std::string& Text, float Size, TAlphaColor Color) {
  auto* label = Add<TLabel>(Form, Parent);
  label->SetText(Text);
  label->TextSettings().Font().SetSize(Size);
  label->TextSettings().SetFontColor(Color);
  return label;
}

// Size goes in as both width and height because one helper serves both directions: it is the
// height of a Top or Bottom bar and the width of a Left one, while the alignment stretches the
// other side.
TRectangle* AddBar(TForm& Form, TAlignLayout Align, float Size, TAlphaColor Color) {
  auto* bar = Add<TRectangle>(Form, Form, Align);
  bar->SetBounds(0, 0, Size, Size);
  bar->Fill().SetColor(Color);
  bar->Stroke().SetKind(TBrushKind::None);
  return bar;
}

TRectangle* AddCard(TForm& Form, TFmxObject& Parent, const std::string& Title, const std::string& Body,
                    bool Primary) {
  auto* card = Add<TRectangle>(Form, Parent);
  card->SetXRadius(10);
  card->SetYRadius(10);
  card->Fill().SetColor(0xFFFFFFFF);
  card->Stroke().SetColor(0xFFD5DCE6);
  // Body text that wraps to more lines than fit is cut at the card's edge instead of running over
  // its neighbours.
  card->SetClipChildren(true);
  auto* title = AddLabel(Form, *card, Title, 16, 0xFF0F172A);
  title->TextSettings().Font().SetStyle({TFontStyle::fsBold});
  // Only the height of 24 matters in the end; the width of 0 is replaced once the Top alignment
  // stretches the title.
  title->SetBounds(16, 12, 0, 24);
  title->SetAlign(TAlignLayout::Top);
  title->Margins().SetBounds(16, 12, 16, 0);
  auto* body = AddLabel(Form, *card, Body, 12, 0xFF475569);
  // The body gets what the title and button row leave: 170 - (12 + 24) - 48 - 6 = 80 units of
  // height.
  body->SetAlign(TAlignLayout::Client);
  body->TextSettings().SetVertAlign(TTextAlign::Leading);
  body->Margins().SetBounds(16, 6, 16, 0);
  auto* bar = Add<TLayout>(Form, *card, TAlignLayout::Bottom);
  bar->SetHeight(48);
  auto* button = Add<TButton>(Form, *bar);
  button->SetBounds(16, 8, 110, 30);
  button->SetText(Primary ? "Get started" : "Details");
  if (Primary) {
    // Built without Add, which would also set an alignment. The form owns the effect, and its
    // parent decides which control glows.
    auto* glow = new TGlowEffect(&Form);
    glow->SetGlowColor(0xFF3B82F6);
    glow->SetParent(button);
  }
  return card;
}

// Places the cards in as many columns as the width allows.
void FlowCards(const std::vector<TRectangle*>& Cards, float Width) {
  // Width is that of the content area, not the window. An 800 wide form less the 200 side bar
  // gives 600, so two columns of (600 - 3 * 16) / 2 = 276 each.
  const int columns = Width >= 900 ? 3 : Width >= 520 ? 2 : 1;
  const float cardWidth = (Width - CardGap * static_cast<float>(columns + 1)) / static_cast<float>(columns);
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
    // The division is done on integers before the cast, so it drops the remainder: with three
    // columns, card 4 lands in row 1, column 1.
    const auto row = static_cast<float>(i / static_cast<std::size_t>(columns));
    Cards[i]->SetBounds(CardGap + column * (cardWidth + CardGap), CardGap + row * (CardHeight + CardGap),
                        cardWidth, CardHeight);
  }
}

// Form owns everything here; the other pointers only refer into its tree and are valid as long as
// it lives. Moving the struct keeps them valid, since the form itself stays in place on the heap.
struct TDemo {
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TRectangle* Sidebar = nullptr;
  TLayout* Content = nullptr;
  std::vector<TRectangle*> Cards;
};

TDemo BuildDemo() {
  TDemo demo;
  TForm& form = *demo.Form;
  form.SetFillColor(0xFFF1F5F9);
  TRectangle* header = AddBar(form, TAlignLayout::Top, 64, 0xFF1E3A8A);
  AddLabel(form, *header, "Corvane dashboard", 22, 0xFFFFFFFF)->SetAlign(TAlignLayout::Client);
  header->Padding().SetBounds(20, 0, 20, 0);
  TRectangle* footer = AddBar(form, TAlignLayout::Bottom, 32, 0xFFE2E8F0);
  footer->Padding().SetBounds(20, 0, 20, 0);
  AddLabel(form, *footer, "Rendered with Cairo and Pango", 11, 0xFF64748B)->SetAlign(TAlignLayout::Client);
  demo.Sidebar = AddBar(form, TAlignLayout::Left, 200, 0xFF0F172A);
  demo.Sidebar->Padding().SetBounds(16, 16, 16, 16);
  for (const char* item : {"Overview", "Reports", "Customers", "Settings"}) {
    TLabel* entry = AddLabel(form, *demo.Sidebar, item, 14, 0xFFE2E8F0);
    entry->SetHeight(36);
    entry->SetAlign(TAlignLayout::Top);
  }
  demo.Content = Add<TLayout>(form, form, TAlignLayout::Client);
  const std::pair<const char*, const char*> cards[] = {
      {"Welcome", "Forms lay out their controls in a grid that follows the width of the window."},
      {"Sales", "Revenue grew by twelve percent this quarter, led by the northern region."},
      {"Orders", "Forty-two orders wait for shipping; seven of them are marked urgent."},
      {"Support", "The median first answer time is under two hours this week."},
      {"Team", "Three people joined the team; their accounts are ready to use."},
      {"Releases", "Version 0.1 draws rounded cards, wrapped text and soft glows."},
  };
  // Only the first card is primary, with the "Get started" button and the glow.
  for (std::size_t i = 0; i < std::size(cards); ++i)
    demo.Cards.push_back(AddCard(form, *demo.Content, cards[i].first, cards[i].second, i == 0));
  return demo;
}

// The content width depends on both the side bar's visibility and the form's size, so these are
// set before the cards are placed, and the picture comes last. Visibility is set on each call
// because the same form is reused: hidden at 400, it must come back at 800.
void RenderAtWidth(TDemo& Demo, int Width, const std::filesystem::path& File) {
  // Narrow windows give the side bar's room to the cards.
  Demo.Sidebar->SetVisible(Width >= 700);
  Demo.Form->SetSize(Width, FormHeight);
  FlowCards(Demo.Cards, Demo.Content->Width());
  RenderFormToPng(*Demo.Form, File.string(), Width, FormHeight);
}

} // namespace

int main() {
  try {
    // Comes before the form is built, so that text is measured and drawn through the same backend.
    UseRenderBackend();
    TDemo demo = BuildDemo();
    const std::filesystem::path outDir = "out";
    // An existing directory is no error; a failure throws and ends in the handler below. The path
    // is relative to the working directory.
    std::filesystem::create_directories(outDir);
    for (int width : {400, 800, 1300}) {
      const auto file = outDir / ("demo-" + std::to_string(width) + ".png");
      RenderAtWidth(demo, width, file);
      std::printf("wrote %s (%d x %d)\n", file.string().c_str(), width, FormHeight);
    }
    return 0;
  } catch (const std::exception& e) {
    // The first failure ends the run with exit code 1; pictures already written for earlier widths
    // stay on disk.
    std::fprintf(stderr, "corvane: %s\n", e.what());
    return 1;
  }
}
