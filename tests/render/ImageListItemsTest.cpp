// Pictures stored with forms: an image list's items carry embedded PNG bytes or a file name
// taken from the form file's folder, are written back the way they were read, and go away
// from the list with their item. Needs the real backend to code and decode PNG.

#include "RenderTestSupport.h"

#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/ImageList.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace corvane::testing {
namespace {

// Each test starts with the same small picture in two forms, a file below the scratch folder and a
// hex string for embedding in form text, so both ways of storing it can be compared.
class ImageListItems : public RenderBackendTest {
protected:
  // A 3 x 2 picture saved as images/dot.png under a scratch folder, and its PNG bytes as hex.
  void SetUp() override {
    // The base class goes first because it installs the backend that the PNG saving below depends
    // on.
    RenderBackendTest::SetUp();
    // ScratchDir empties and recreates the directory on each call. The path is kept in a member
    // because a second call would delete images/dot.png.
    folder = ScratchDir();
    std::filesystem::create_directories(folder / "images");
    TBitmap dot(3, 2);
    dot.Clear(0xFF336699);
    dot.SaveToFile((folder / "images" / "dot.png").string());
    std::ostringstream bytes;
    dot.SaveToStream(bytes);
    // Reading the bytes as unsigned char keeps values above 127 from turning negative, which would
    // break the digit lookup.
    for (const unsigned char c : bytes.str()) hex += fmt(c);
  }
  // Writes the high four bits first: 0x3C gives digits[3] and digits[12], so "3C".
  static std::string fmt(unsigned char C) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[C >> 4], digits[C & 15]};
  }
  // The form is written into the folder that holds images, so relative file names in it resolve.
  // Each call overwrites form.fmx, and the temporary stream has closed it before it is read.
  std::unique_ptr<TComponent> ReadFromFolder(const std::string& Text) {
    const auto path = folder / "form.fmx";
    std::ofstream(path) << Text;
    return ReadFormFile(path);
  }
  // A cast to a reference throws if the component has another type, so a wrong class cannot go
  // unnoticed.
  static TCustomImageList& ListOf(TComponent& Root) { return dynamic_cast<TCustomImageList&>(*Root.FindComponent("Icons")); }

  std::filesystem::path folder;
  std::string hex;
};

TEST_F(ImageListItems, EmbeddedBytesAndAFileNextToTheFormBecomeEntriesInFileOrder) {
  auto root = ReadFromFolder("object Root: TForm\n  object Icons: TImageList\n"
                             "    object FromFile: TImageListItem\n      FileName = 'images/dot.png'\n    end\n"
                             "    object Embedded: TImageListItem\n      Data = {" + hex + "}\n    end\n"
                             "  end\nend\n");
  TCustomImageList& list = ListOf(*root);
  ASSERT_EQ(list.Count(), 2);
  for (int index = 0; index < 2; ++index) {
    ASSERT_NE(list.Bitmap(index), nullptr);
    EXPECT_EQ(list.Bitmap(index)->Width(), 3);
    EXPECT_EQ(list.Bitmap(index)->Height(), 2);
    EXPECT_EQ(list.Bitmap(index)->GetPixel(1, 1), 0xFF336699u);
  }
  EXPECT_EQ(list.Item(0)->FileName(), "images/dot.png") << "kept as written, relative";
  const std::string written = WriteForm(*root);
  EXPECT_NE(written.find("FileName = 'images/dot.png'"), std::string::npos) << written;
  EXPECT_NE(written.find("Data = {"), std::string::npos) << written;
  auto again = ReadFromFolder(written);
  // Reading the written form and writing it again must give the same text, which shows that
  // neither kind of item changes or loses anything on the way.
  EXPECT_EQ(WriteForm(*again), written);
  EXPECT_EQ(ListOf(*again).Count(), 2);
}

TEST_F(ImageListItems, AMissingFileLeavesAnEmptyEntryAndSaysWhyWhileBadBytesAreAnErrorAtTheirLine) {
  auto root = ReadFromFolder("object Root: TForm\n  object Icons: TImageList\n"
                             "    object Gone: TImageListItem\n      FileName = 'images/none.png'\n    end\n"
                             "  end\nend\n");
  TCustomImageList& list = ListOf(*root);
  // The item keeps its place in the list although its picture could not be loaded.
  ASSERT_EQ(list.Count(), 1);
  EXPECT_TRUE(list.Bitmap(0)->IsEmpty());
  EXPECT_NE(list.Item(0)->LoadError().find("none.png"), std::string::npos) << list.Item(0)->LoadError();
  try {
    (void)ReadFromFolder("object Root: TForm\n  object Icons: TImageList\n"
                         "    object Bad: TImageListItem\n      Data = {0102030405}\n    end\n  end\nend\n");
    ADD_FAILURE() << "the form was read";
  } catch (const EFormError& error) {
    // The Data line is the fourth of the form text, after Root, Icons and Bad. Its five bytes are
    // valid hex but not a picture.
    EXPECT_EQ(error.Line(), 4) << error.what();
  }
}

TEST_F(ImageListItems, APictureGivenFromCodeIsStoredAsBytesAndItemsLeaveTheListWithThemselves) {
  TComponent owner(nullptr);
  auto* list = new TImageList(&owner);
  list->SetName("Icons");
  auto* item = new TImageListItem(&owner);
  TBitmap picture(5, 5);
  picture.Clear(0xFFFF0000);
  item->SetBitmap(picture);
  // Setting the bitmap also fills the item's stored bytes, which is what a form writer needs.
  EXPECT_FALSE(item->Data().empty());
  item->SetImageList(list);
  const int added = list->Add(picture);
  // The item already took index 0 when it joined the list, so the bitmap added from code gets 1.
  EXPECT_EQ(added, 1);
  EXPECT_EQ(list->Item(0), item);
  EXPECT_EQ(list->Item(1), nullptr) << "a bitmap from code has no item";
  delete item;
  // Deleting the item removes its entry as well, and the bitmap added from code moves down from
  // index 1 to 0.
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Bitmap(0)->Width(), 5);
  auto* survivor = new TImageListItem(&owner);
  survivor->SetImageList(list);
  delete list;
  // Deleting the list resets the item's link to null, so no pointer to the deleted list is left.
  EXPECT_EQ(survivor->ImageList(), nullptr) << "the item belongs to the form, not to the list";
}

} // namespace
} // namespace corvane::testing
