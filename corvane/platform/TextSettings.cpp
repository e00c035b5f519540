/*
 * Keeps a text control's font, colour, alignment, wrapping and trimming beside the defaults it was
 * built with, and reports each change through one event. The setters share Set, which drops a
 * value equal to the current one. Font changes reach the same event through a handler on the font.
 * The property table compares current values with the defaults to decide what is stored, while
 * FillText and CreateLayout hand the values to a canvas or a layout.
 */
#include <corvane/platform/TextSettings.h>

#include <corvane/platform/Application.h>
#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TTextSettings::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TTextSettings> builder("TTextSettings", &TPersistent::StaticClassInfo());
    using S = TTextSettings;
    // The default differs per object, so no fixed one is given here and a predicate asks the
    // instance instead. With a default WordWrap of true, false is stored and true is left out.
    builder.SubObject("Font", &S::Font)
        .PropertyNoDefault("HorzAlign", &S::HorzAlign, &S::SetHorzAlign)
        .StoredWhen([](const S& s) { return s.HorzAlign() != s.Defaults().HorzAlign; })
        .PropertyNoDefault("VertAlign", &S::VertAlign, &S::SetVertAlign)
        .StoredWhen([](const S& s) { return s.VertAlign() != s.Defaults().VertAlign; })
        .PropertyNoDefault("WordWrap", &S::WordWrap, &S::SetWordWrap)
        .StoredWhen([](const S& s) { return s.WordWrap() != s.Defaults().WordWrap; })
        .PropertyNoDefault("Trimming", &S::Trimming, &S::SetTrimming)
        .StoredWhen([](const S& s) { return s.Trimming() != s.Defaults().Trimming; });
    TClassInfo built = builder.Build();
    TPropertyInfo color;
    color.Name = "FontColor";
    color.Kind = TPropertyKind::Color;
    color.Get = [](const TObject& o) -> TPropertyValue { return std::int64_t{static_cast<const S&>(o).FontColor()}; };
    color.Set = [](TObject& o, const TPropertyValue& v) {
      static_cast<S&>(o).SetFontColor(TPropertyTraits<TAlphaColor>::FromValue(v));
    };
    // Follows the same rule as the properties above: a colour equal to this object's own default
    // is not stored.
    color.StoredWhen = [](const TObject& o) {
      const auto& s = static_cast<const S&>(o);
      return s.FontColor() != s.Defaults().FontColor;
    };
    built.AddProperty(std::move(color));
    return built;
  }();
  return info;
}

TTextSettings::TTextSettings(TTextSettingsDefaults Defaults) : values_(Defaults), defaults_(Defaults) {
  // The handler holds this, so the object must keep its address for as long as font_ can call it.
  font_.SetOnChanged([this](TObject*) { Changed(); });
}

template <class T>
void TTextSettings::Set(T& Field, T Value) {
  // Writing the value already held raises no event, so a handler that sets the same value again
  // does not loop.
  if (Field == Value) return;
  Field = Value;
  Changed();
}

void TTextSettings::SetFontColor(TAlphaColor Value) { Set(values_.FontColor, Value); }
void TTextSettings::SetHorzAlign(TTextAlign Value) { Set(values_.HorzAlign, Value); }
void TTextSettings::SetVertAlign(TTextAlign Value) { Set(values_.VertAlign, Value); }
void TTextSettings::SetWordWrap(bool Value) { Set(values_.WordWrap, Value); }
void TTextSettings::SetTrimming(TTextTrimming Value) { Set(values_.Trimming, Value); }

void TTextSettings::Assign(const TPersistent& Source) {
  auto* other = dynamic_cast<const TTextSettings*>(&Source);
  if (other == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  // Each part goes through its own notifying path, so one Assign may raise several events, one per
  // differing field. defaults_ is not copied: what counts as changed still depends on this
  // object's own defaults.
  font_.Assign(other->font_);
  SetFontColor(other->FontColor());
  SetHorzAlign(other->HorzAlign());
  SetVertAlign(other->VertAlign());
  SetWordWrap(other->WordWrap());
  SetTrimming(other->Trimming());
}

void TTextSettings::FillText(TCanvas& Canvas, const TRectF& Rect, const std::string& Text, TAlphaColor Color) const {
  if (Text.empty()) return;
  TCanvasStateSaver saver(Canvas);
  Canvas.Font().Assign(font_);
  Canvas.Fill().SetKind(TBrushKind::Solid);
  // Zero means no override, so fully transparent black cannot be asked for through Color.
  Canvas.Fill().SetColor(Color != 0 ? Color : FontColor());
  Canvas.FillText(Rect, Text, WordWrap(), 1, HorzAlign(), VertAlign());
}

std::unique_ptr<TTextLayout> TTextSettings::CreateLayout(const std::string& Text, TSizeF MaxSize) const {
  auto layout = Application().TextLayouts().CreateTextLayout();
  layout->Font().Assign(font_);
  layout->SetText(Text);
  layout->SetWordWrap(WordWrap());
  layout->SetMaxSize(MaxSize);
  layout->SetHorizontalAlign(HorzAlign());
  layout->SetVerticalAlign(VertAlign());
  layout->SetTrimming(Trimming());
  return layout;
}

} // namespace corvane
