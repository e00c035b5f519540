/*
 * Publishes the text field's properties for access by name, sets its starting size and paints it.
 * The registered accessors are inherited, and the base class is told at construction to keep a
 * single line.
 */
#include <corvane/platform/Edit.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TEdit::StaticClassInfo() {
  // Built on the first call and kept from then on; the base class's information is fetched while
  // building.
  static const TClassInfo info = [] {
    TClassInfoBuilder<TEdit> builder("TEdit", &TCustomTextInput::StaticClassInfo());
    builder.Creatable()
        .Property<const std::string&>("TextPrompt", &TEdit::TextPrompt, &TEdit::SetTextPrompt, std::string())
        .Property<bool>("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly, false)
        .SubObject<TTextSettings>("TextSettings", &TEdit::TextSettings)
        .Property<int>("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength, 0)
        .Property<bool>("Password", &TEdit::Password, &TEdit::SetPassword, false)
        .Property<TEditCharCase>("CharCase", &TEdit::CharCase, &TEdit::SetCharCase, TEditCharCase::ecNormal)
        .Property<bool>("KillFocusByReturn", &TEdit::KillFocusByReturn, &TEdit::SetKillFocusByReturn, false);
    return builder.Build();
  }();
  return info;
}

TEdit::TEdit(TComponent* AOwner) : TCustomTextInput(AOwner, TLineMode::SingleLine, {}) { SetBounds(0, 0, 100, 22); }

void TEdit::Paint(TCanvas& Canvas) {
  // The box goes first so that the content lands on top of it.
  PaintInputBox(Canvas);
  PaintContent(Canvas);
}

} // namespace corvane
