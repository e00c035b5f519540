#include <corvane/platform/ImageList.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Properties.h>

namespace corvane {

const TClassInfo& TCustomImageList::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TCustomImageList> builder("TCustomImageList", &TComponent::StaticClassInfo());
    builder.ReadOnly("Count", &TCustomImageList::Count);
    return builder.Build();
  }();
  return info;
}

const TClassInfo& TImageList::StaticClassInfo() {
  static const TClassInfo info = [] {
    TClassInfoBuilder<TImageList> builder("TImageList", &TCustomImageList::StaticClassInfo());
    builder.Creatable();
    return builder.Build();
  }();
  return info;
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}
TCustomImageList::~TCustomImageList() = default;

int TCustomImageList::Add(const TBitmap& Bitmap) {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(Bitmap);
  bitmaps_.push_back(std::move(copy));
  on_change_(this);
  return Count() - 1;
}

void TCustomImageList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return;
  bitmaps_.erase(bitmaps_.begin() + Index);
  on_change_(this);
}

void TCustomImageList::Clear() {
  if (bitmaps_.empty()) return;
  bitmaps_.clear();
  on_change_(this);
}

const TBitmap* TCustomImageList::Bitmap(int Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return bitmaps_[static_cast<std::size_t>(Index)].get();
}

bool TCustomImageList::Draw(TCanvas& Canvas, const TRectF& Rect, int Index, float Opacity) const {
  const TBitmap* bitmap = Bitmap(Index);
  if (bitmap == nullptr || bitmap->IsEmpty()) return false;
  const TRectF source{0, 0, static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())};
  Canvas.DrawBitmap(*bitmap, source, Rect, Opacity);
  return true;
}

} // namespace corvane
