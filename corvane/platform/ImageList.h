#pragma once

// TCustomImageList: bitmaps by index, drawn scaled into a rectangle. Controls that show
// an entry keep a free-notification link to the list.
//
// A form file stores a list's pictures as TImageListItem objects inside the list's block,
// each with its PNG bytes (Data) or a file name relative to the form file (FileName):
//
//   object Icons: TImageList
//     object StarIcon: TImageListItem
//       FileName = 'images/star.png'
//     end
//   end
//
// Bitmaps added from code are entries too, but are not written to form files.

#include <corvane/platform/Bitmap.h>
#include <corvane/platform/Component.h>
#include <corvane/platform/Geometry.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class TCanvas;
class TCustomImageList;

// One picture of an image list as a form file keeps it. Data (PNG bytes, written as {hex})
// wins over FileName when a file gives both.
class TImageListItem : public TComponent {
  CORVANE_CLASS(TImageListItem)
public:
  explicit TImageListItem(TComponent* AOwner);
  ~TImageListItem() override;

  [[nodiscard]] TCustomImageList* ImageList() const { return list_; }
  // Appends the item to List's entries (taking it out of its previous list).
  void SetImageList(TCustomImageList* List);
  [[nodiscard]] TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

  [[nodiscard]] const std::string& FileName() const { return file_name_; }
  // Loads the picture from the file, a relative name taken from the folder of the form file
  // being read (else the working folder). A file that cannot be read leaves the picture
  // empty and says why in LoadError; the name is kept.
  void SetFileName(const std::string& Value);
  // The PNG bytes the item was given; empty for a picture from a file.
  [[nodiscard]] const std::vector<std::uint8_t>& Data() const { return data_; }
  // Decodes the bytes; bytes that are no picture throw corvane::Exception and change nothing.
  void SetData(const std::vector<std::uint8_t>& Value);
  // Takes a copy of Bitmap and keeps it as PNG bytes, so that it is written with the form.
  void SetBitmap(const TBitmap& Value);

  [[nodiscard]] const TBitmap& Bitmap() const { return bitmap_; }
  [[nodiscard]] const std::string& LoadError() const { return load_error_; }

protected:
  void DetachBeforeDestruction() override;

private:
  friend class TCustomImageList; // an emptied list lets go of its items

  void PictureChanged();

  TCustomImageList* list_ = nullptr;
  std::string file_name_;
  std::vector<std::uint8_t> data_;
  TBitmap bitmap_;
  std::string load_error_;
};

class TCustomImageList : public TComponent {
  CORVANE_CLASS(TCustomImageList)
public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }
  // Adds a copy of Bitmap and answers its index.
  int Add(const TBitmap& Bitmap);
  // Removes entry Index; an item stays with its owner, out of the list.
  void Delete(int Index);
  void Clear();
  // The entry at Index, or nullptr when Index is out of range.
  [[nodiscard]] const TBitmap* Bitmap(int Index) const;
  // The item behind entry Index, or nullptr (out of range, or a bitmap added from code).
  [[nodiscard]] TImageListItem* Item(int Index) const;

  // Draws entry Index scaled into Rect; answers false (drawing nothing) when there is no
  // such entry or it is empty.
  bool Draw(TCanvas& Canvas, const TRectF& Rect, int Index, float Opacity = 1) const;

  // Fired when entries are added, deleted, cleared or an item's picture changes.
  [[nodiscard]] TNotifyEvent OnChange() const { return on_change_; }
  void SetOnChange(TNotifyEvent Value) { on_change_ = std::move(Value); }

  // The items, for a form writer.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) const override;

protected:
  void DetachBeforeDestruction() override;

private:
  friend class TImageListItem;

  struct TEntry {
    TImageListItem* Item = nullptr;     // a stored picture, or
    std::unique_ptr<TBitmap> Own;       // a bitmap added from code
  };
  void AttachItem(TImageListItem* Item);
  void DetachItem(TImageListItem* Item);
  // Empties the list; the items stay with their owners.
  void ReleaseEntries();
  void Changed() { on_change_(this); }

  std::vector<TEntry> entries_;
  TNotifyEvent on_change_;
};

// The image list a form file creates.
class TImageList : public TCustomImageList {
  CORVANE_CLASS(TImageList)
public:
  explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
};

} // namespace corvane
