#pragma once

// TCustomImageList: bitmaps by index, drawn scaled into a rectangle. Controls that show
// an entry keep a free-notification link to the list.

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Component.h>
#include <corvane/platform/Geometry.h>

#include <memory>
#include <vector>

namespace corvane {

class TCanvas;

class TCustomImageList : public TComponent {
  CORVANE_CLASS(TCustomImageList)
public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  [[nodiscard]] int Count() const { return static_cast<int>(bitmaps_.size()); }
  // Adds a copy of Bitmap and answers its index.
  int Add(const TBitmap& Bitmap);
  void Delete(int Index);
  void Clear();
  // The entry at Index, or nullptr when Index is out of range.
  [[nodiscard]] const TBitmap* Bitmap(int Index) const;

  // Draws entry Index scaled into Rect; answers false (drawing nothing) when there is no
  // such entry or it is empty.
  bool Draw(TCanvas& Canvas, const TRectF& Rect, int Index, float Opacity = 1) const;

  // Fired when entries are added, deleted or cleared.
  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }

private:
  std::vector<std::unique_ptr<TBitmap>> bitmaps_;
  TNotifyEvent on_change_;
};

// The image list a form file creates.
class TImageList : public TCustomImageList {
  CORVANE_CLASS(TImageList)
public:
  explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
};

} // namespace corvane
