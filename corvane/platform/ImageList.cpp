/*
 * Keeps an ordered list of pictures in which an entry is either an item living elsewhere in the
 * form or a bitmap the list owns itself. An item and its list point at each other, and
 * SetImageList changes both sides through DetachItem and AttachItem. ReleaseEntries cuts all the
 * links at once when the list is cleared or destroyed. A new picture travels from the item's
 * setters through PictureChanged to the list's Changed, which fires OnChange.
 */
#include <corvane/platform/ImageList.h>

#include <corvane/platform/Canvas.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/Properties.h>

#include <algorithm>
#include <sstream>

namespace corvane {

// ---- TImageListItem ----

const TClassInfo& TImageListItem::StaticClassInfo() {
  using C = TImageListItem;
  static const TClassInfo info = TClassInfoBuilder<C>("TImageListItem", &TComponent::StaticClassInfo())
                                     .Creatable()
                                     .Property("FileName", &C::FileName, &C::SetFileName, std::string{})
                                     .Property("Data", &C::Data, &C::SetData, std::vector<std::uint8_t>{})
                                     .Build();
  return info;
}

TImageListItem::TImageListItem(TComponent* AOwner) : TComponent(AOwner) {}

// Called from this body because virtual calls made in a base destructor no longer reach this
// class's overrides.
TImageListItem::~TImageListItem() { BeforeDestruction(); }

void TImageListItem::SetImageList(TCustomImageList* List) {
  // Setting the same list again must not detach and re-append, which would move the item to the
  // last index.
  if (List == list_) return;
  if (list_ != nullptr) list_->DetachItem(this);
  list_ = List;
  if (list_ != nullptr) list_->AttachItem(this);
}

TComponent* TImageListItem::GetParentComponent() const { return list_; }

// A parent that is not an image list casts to nullptr, which takes the item out of its current
// list.
void TImageListItem::SetParentComponent(TComponent* Value) { SetImageList(dynamic_cast<TCustomImageList*>(Value)); }

void TImageListItem::DetachBeforeDestruction() {
  // Leaves the list first, so that no entry keeps a pointer to a destroyed item.
  SetImageList(nullptr);
  TComponent::DetachBeforeDestruction();
}

void TImageListItem::SetFileName(const std::string& Value) {
  file_name_ = Value;
  load_error_.clear();
  // Embedded bytes are the picture; the name is kept as where they came from.
  if (!data_.empty()) return;
  // Stays empty for an empty name or a failed load, so the assignment below also clears the
  // previous picture.
  TBitmap picture;
  if (!Value.empty()) {
    std::filesystem::path path(Value);
    // With the form in /app/forms, images/star.png becomes /app/forms/images/star.png; an absolute
    // path is used unchanged.
    if (const auto folder = FolderOfFormBeingRead(); path.is_relative() && !folder.empty()) path = folder / path;
    try {
      picture.LoadFromFile(path.string());
    } catch (const Exception& error) {
      load_error_ = error.what();
    }
  }
  bitmap_.Assign(picture);
  PictureChanged();
}

void TImageListItem::SetData(const std::vector<std::uint8_t>& Value) {
  // Decoded into a local first: if LoadFromStream throws, the bytes, picture and error text are
  // still the old ones.
  TBitmap picture;
  if (!Value.empty()) {
    std::istringstream stream(std::string(Value.begin(), Value.end()));
    picture.LoadFromStream(stream);
  }
  data_ = Value;
  load_error_.clear();
  bitmap_.Assign(picture);
  PictureChanged();
}

void TImageListItem::SetBitmap(const TBitmap& Value) {
  std::ostringstream stream;
  // An empty bitmap is kept as no bytes at all, so a later SetFileName loads from its file again.
  if (!Value.IsEmpty()) Value.SaveToStream(stream);
  const std::string bytes = stream.str();
  data_.assign(bytes.begin(), bytes.end());
  load_error_.clear();
  bitmap_.Assign(Value);
  PictureChanged();
}

void TImageListItem::PictureChanged() {
  if (list_ != nullptr) list_->Changed();
}

// ---- TCustomImageList ----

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

TCustomImageList::~TCustomImageList() { BeforeDestruction(); }

void TCustomImageList::DetachBeforeDestruction() {
  // The items belong to the form; they only leave the list.
  ReleaseEntries();
  TComponent::DetachBeforeDestruction();
}

void TCustomImageList::ReleaseEntries() {
  // Clears the back pointers directly, since SetImageList would call DetachItem and erase from
  // entries_ during this loop.
  for (const TEntry& entry : entries_)
    if (entry.Item != nullptr) entry.Item->list_ = nullptr;
  entries_.clear();
}

void TCustomImageList::AttachItem(TImageListItem* Item) {
  entries_.push_back({Item, nullptr});
  Changed();
}

void TCustomImageList::DetachItem(TImageListItem* Item) {
  // Later entries move down by one index.
  std::erase_if(entries_, [Item](const TEntry& Entry) { return Entry.Item == Item; });
  Changed();
}

int TCustomImageList::Add(const TBitmap& Bitmap) {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(Bitmap);
  entries_.push_back({nullptr, std::move(copy)});
  Changed();
  return Count() - 1;
}

void TCustomImageList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return;
  // SetImageList ends in DetachItem, which erases the entry and fires OnChange; going on from here
  // would erase a second entry.
  if (TImageListItem* item = Item(Index)) {
    item->SetImageList(nullptr);
    return;
  }
  entries_.erase(entries_.begin() + Index);
  Changed();
}

void TCustomImageList::Clear() {
  if (entries_.empty()) return;
  ReleaseEntries();
  Changed();
}

TImageListItem* TCustomImageList::Item(int Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return entries_[static_cast<std::size_t>(Index)].Item;
}

const TBitmap* TCustomImageList::Bitmap(int Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  const TEntry& entry = entries_[static_cast<std::size_t>(Index)];
  // An own bitmap sits behind a unique_ptr, so its address survives growth of entries_ and ends
  // with the entry.
  return entry.Item != nullptr ? &entry.Item->Bitmap() : entry.Own.get();
}

void TCustomImageList::GetChildren(const TGetChildProc& Proc, TComponent* Root) const {
  // Passes on just the stored items that Root owns, in list order, which is also their index
  // order.
  for (const TEntry& entry : entries_)
    if (entry.Item != nullptr && entry.Item->Owner() == Root && entry.Item->Stored()) Proc(entry.Item);
}

bool TCustomImageList::Draw(TCanvas& Canvas, const TRectF& Rect, int Index, float Opacity) const {
  const TBitmap* bitmap = Bitmap(Index);
  if (bitmap == nullptr || bitmap->IsEmpty()) return false;
  // Takes the whole bitmap as source, so proportions follow Rect: 16 by 16 drawn into 32 by 24
  // stretches 2 times across and 1.5 times down.
  const TRectF source{0, 0, static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())};
  Canvas.DrawBitmap(*bitmap, source, Rect, Opacity);
  return true;
}

} // namespace corvane
