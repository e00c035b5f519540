#include <corvane/platform/ScrollBox.h>

#include <algorithm>

namespace corvane {

const TClassInfo& TVertScrollBox::StaticClassInfo() {
  static const TClassInfo info =
      TClassInfoBuilder<TVertScrollBox>("TVertScrollBox", &TControl::StaticClassInfo()).Creatable().Build();
  return info;
}

TVertScrollBox::TVertScrollBox(TComponent* AOwner) : TControl(AOwner) { SetClipChildren(true); }
TVertScrollBox::~TVertScrollBox() { BeforeDestruction(); }

TRectF TVertScrollBox::ContentBounds() const {
  TRectF content{0, 0, 0, 0};
  for (TFmxObject* child : Children()) {
    auto* c = corvane::AsControl(child);
    if (c == nullptr || !c->Visible()) continue;
    const TRectF r = c->Margins().MarginRect(c->BoundsRect());
    content.Right = std::max(content.Right, r.Right);
    content.Bottom = std::max(content.Bottom, r.Bottom);
  }
  return content;
}

void TVertScrollBox::SetViewportPosition(TPointF Value) {
  const float maxY = std::max(0.0f, ContentBounds().Height() - Height());
  Value.Y = std::clamp(Value.Y, 0.0f, maxY);
  Value.X = std::max(0.0f, Value.X);
  if (Value == viewport_) return;
  viewport_ = Value;
  on_viewport_change_(this);
  Repaint();
}

} // namespace corvane
