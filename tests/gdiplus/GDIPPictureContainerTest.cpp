// The picture container's lookup, resource loading, item copies and version, and the hint
// info's emptiness and copies.
#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/GDIPPictureContainer.h"
#include "platform/core/Exception.h"
#include "tests/gdiplus/PictureFiles.h"
#include "tests/gdiplus/PictureResources.h"
#include "tests/kit/GdiplusSession.h"

#include <gtest/gtest.h>

namespace {

// Drives a picture container and a hint info through their public calls and checks what they hold
// afterwards. The fixture registers the test resources in its constructor, before a test body
// loads one by name, and gives each test its own empty container. AddNamed appends an item and
// hands back its pointer, so a test can fill or delete the item directly. The hint tests at the
// end need no container and start their own session.
class PictureContainerTest : public ::testing::Test {
protected:
    PictureContainerTest() { PictureResources::Register(); }
    TPictureItem* AddNamed(const char* name) {
        TPictureItem* item = container.Items()->Add();
        item->Name = QString::fromLatin1(name);
        return item;
    }

    // Declared ahead of the container and therefore destroyed after it, so the pictures in the
    // items are released while the session still exists.
    GdiplusSession session;
    TGDIPPictureContainer container{nullptr};
};

TEST_F(PictureContainerTest, FindPictureIgnoresCaseAndTakesTheFirstMatch) {
    AddNamed("Other");
    // Neither stored spelling equals the searched "logo", so a hit needs case folding, and of the
    // two items that then match the earlier one must win.
    TPictureItem* first = AddNamed("Logo");
    AddNamed("LOGO");
    EXPECT_EQ(container.FindPicture(QStringLiteral("logo")), first->Picture());
    EXPECT_EQ(container.FindPicture(QStringLiteral("missing")), nullptr);
}

TEST_F(PictureContainerTest, AddFromResource) {
    container.AddFromResource(QStringLiteral("LOGO"), QStringLiteral("brand"));
    // An unknown resource does not cancel the add: the item is kept under its name with an empty
    // picture, hence the count of 2.
    container.AddFromResource(QStringLiteral("NOSUCH"), QStringLiteral("ghost"));
    ASSERT_EQ(container.Items()->Count(), 2);
    TAdvGDIPPicture* brand = container.FindPicture(QStringLiteral("Brand"));
    ASSERT_NE(brand, nullptr);
    EXPECT_EQ(brand->Width(), 40);
    EXPECT_EQ(container.Items()->Items(1)->Name, QStringLiteral("ghost"));
    EXPECT_TRUE(container.Items()->Items(1)->Picture()->Empty());
}

TEST_F(PictureContainerTest, ItemCopiesOutliveTheirSource) {
    TPictureItem* source = AddNamed("src");
    source->Tag = 5;
    source->Picture()->LoadFromResourceName(QStringLiteral("LOGO"));
    TPictureItem* copy = container.Items()->Add();
    copy->Assign(source);
    // With the source gone, the checks below pass only if the copy holds its own name, tag and
    // picture bytes.
    delete source;
    EXPECT_EQ(copy->Name, QStringLiteral("src"));
    EXPECT_EQ(copy->Tag, 5);
    EXPECT_EQ(copy->Picture()->SaveToBytes(), PictureResources::LogoBytes());

    TAdvHintInfo notAnItem;
    EXPECT_THROW(copy->Assign(&notAnItem), EInvalidCast);
}

TEST_F(PictureContainerTest, WritingItemsCopiesThemAndTheVersionStays) {
    AddNamed("one")->Picture()->LoadFromResourceName(QStringLiteral("LOGO"));
    TGDIPPictureContainer other(nullptr);
    other.SetItems(container.Items());
    ASSERT_EQ(other.Items()->Count(), 1);
    EXPECT_FALSE(other.FindPicture(QStringLiteral("ONE"))->Empty());
    // The setter accepts the call but the stored version does not move.
    other.SetVersion(QStringLiteral("2.0"));
    EXPECT_EQ(other.Version(), QStringLiteral("1.0.0.0"));
}

TEST(AdvHintInfo, EmptyMeansNoTitleAndNoNotes) {
    const GdiplusSession session;
    TAdvHintInfo hint;
    EXPECT_TRUE(hint.IsEmpty());
    // Help flag, wide title and picture do not count towards emptiness; the title and the notes
    // do.
    hint.ShowHelp = true;
    hint.WideTitle = QStringLiteral("wide");
    hint.Picture()->LoadFromBytes(PictureFiles::Encode(PictureFiles::Filled(4, 4, 0), "PNG"));
    EXPECT_TRUE(hint.IsEmpty());
    hint.Notes()->Add(QStringLiteral("note"));
    EXPECT_FALSE(hint.IsEmpty());
    hint.Notes()->Clear();
    hint.Title = QStringLiteral("Title");
    EXPECT_FALSE(hint.IsEmpty());
}

TEST(AdvHintInfo, AssignCopiesAnotherHintAndIgnoresOtherSources) {
    const GdiplusSession session;
    TAdvHintInfo source;
    source.Title = QStringLiteral("Save");
    source.Notes()->Add(QStringLiteral("Writes the settings."));
    source.ShowHelp = true;
    source.WideTitle = QStringLiteral("wt");
    source.WideNotes = QStringLiteral("wn");
    source.Picture()->LoadFromBytes(PictureFiles::Encode(PictureFiles::Filled(6, 3, 0), "PNG"));
    TAdvHintInfo copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.Title, source.Title);
    EXPECT_EQ(copy.Notes()->Text(), source.Notes()->Text());
    EXPECT_TRUE(copy.ShowHelp);
    EXPECT_EQ(copy.WideTitle, QStringLiteral("wt"));
    EXPECT_EQ(copy.WideNotes, QStringLiteral("wn"));
    EXPECT_EQ(copy.Picture()->Width(), 6);

    // A foreign source is ignored here, whereas TPictureItem::Assign throws EInvalidCast for one.
    TStringList other;
    EXPECT_NO_THROW(copy.Assign(&other));
    EXPECT_EQ(copy.Title, QStringLiteral("Save"));
}

}  // namespace
