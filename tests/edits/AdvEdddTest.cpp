// The drag-and-drop unit on its own: the source's data object and format enumerator, the drop
// source's answers, and the format reader over a dropped data object.
#include "edits/AdvEddd.h"
#include "edits/AdvEditUnit.h"

#include "gdiplus/AdvSmoothXPVS.h"
#include "platform/core/GlobalMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Calls the drag-and-drop classes directly, with no drag running. The first tests take the
// source's side: its format enumerator, its data object and its drop source. The later ones hand
// TEnumFormats a BlockData and read file names or text back through it. Blocks from GetData belong
// to the caller, who unlocks them and passes the medium to ReleaseStgMedium. The rich-text switch
// is shared by the whole process, and the source tests expect it to be off.
TEST(AdvEdddTest, SourceFormatsTwoAtATime) {
    TSourceEnumFormatEtc formats;
    FORMATETC got[2];
    std::uint32_t fetched = 0;
    EXPECT_EQ(formats.Next(2, got, &fetched), S_OK);
    EXPECT_EQ(fetched, 2u);
    EXPECT_EQ(got[0].cfFormat, CF_TEXT);
    EXPECT_EQ(got[1].cfFormat, CF_UNICODETEXT);
    EXPECT_EQ(got[1].dwAspect, DVASPECT_CONTENT);
    EXPECT_EQ(got[1].lindex, -1);
    EXPECT_EQ(got[1].tymed, TYMED_HGLOBAL);
    // One format is left of the three, so a request for two is met in part: S_FALSE, and only
    // got[0] is new.
    EXPECT_EQ(formats.Next(2, got, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(got[0].cfFormat, RichTextFormat());
    // COM lets the fetched count be null only when a single element is asked for.
    EXPECT_EQ(formats.Next(1, got, nullptr), S_FALSE);

    formats.Reset();
    // Skipping exactly to the end still succeeds. Further down 2 + 2 goes past the third format
    // and gives S_FALSE.
    EXPECT_EQ(formats.Skip(3), S_OK);
    formats.Reset();
    EXPECT_EQ(formats.Skip(2), S_OK);
    EXPECT_EQ(formats.Skip(2), S_FALSE) << "past the third";
    IEnumFORMATETCPtr clone;
    ASSERT_EQ(formats.Clone(&clone), S_OK);
    // The original stands at its end by now, so a clone that took over its position would have
    // nothing to give.
    EXPECT_EQ(clone->Next(1, got, &fetched), S_OK) << "a clone starts at the first";
    EXPECT_EQ(got[0].cfFormat, CF_TEXT);
}

TEST(AdvEdddTest, QueryGetData) {
    TSourceDataObject data("ab", "");
    struct Case {
        const char* name;
        std::uint16_t format;
        std::uint32_t aspect;
        std::uint32_t tymed;
        HRESULT result;
    };
    // Each row goes to QueryGetData and to GetData, which must answer alike. The last row is
    // refused although it includes global memory: the medium has to be TYMED_HGLOBAL alone.
    const Case cases[] = {
        {"8-bit text", CF_TEXT, DVASPECT_CONTENT, TYMED_HGLOBAL, S_OK},
        {"16-bit text", CF_UNICODETEXT, DVASPECT_CONTENT, TYMED_HGLOBAL, S_OK},
        {"file list", CF_HDROP, DVASPECT_CONTENT, TYMED_HGLOBAL, DV_E_FORMATETC},
        {"rich text, switched off", std::uint16_t(RichTextFormat()), DVASPECT_CONTENT,
         TYMED_HGLOBAL, DV_E_FORMATETC},
        {"another aspect", CF_TEXT, 2, TYMED_HGLOBAL, DV_E_FORMATETC},
        {"global memory or a file", CF_TEXT, DVASPECT_CONTENT, TYMED_HGLOBAL | 2, DV_E_FORMATETC},
    };
    for (const Case& c : cases) {
        const FORMATETC format{c.format, nullptr, c.aspect, -1, c.tymed};
        EXPECT_EQ(data.QueryGetData(format), c.result) << c.name;
        STGMEDIUM medium;
        EXPECT_EQ(data.GetData(format, &medium), c.result) << c.name;
        // Runs after refused requests too, so a failed GetData must leave a medium that can be
        // released.
        ReleaseStgMedium(&medium);
    }
    FORMATETC out;
    // Any non-null pointer does here; it lets the check below see that the call clears the member.
    out.ptd = &out;
    EXPECT_EQ(data.GetCanonicalFormatEtc(FORMATETC{}, &out), E_NOTIMPL);
    EXPECT_EQ(out.ptd, nullptr);
    EXPECT_EQ(data.DAdvise(), OLE_E_ADVISENOTSUPPORTED);
    IEnumFORMATETCPtr none;
    EXPECT_EQ(data.EnumFormatEtc(DATADIR_SET, &none), E_NOTIMPL);
}

TEST(AdvEdddTest, GetDataSizes) {
    TSourceDataObject data(QStringLiteral("ab\u00E9"), "");
    STGMEDIUM medium;
    // Only the format is given, so the defaults of FORMATETC must stand for a request that the
    // source serves.
    ASSERT_EQ(data.GetData(FORMATETC{CF_TEXT}, &medium), S_OK);
    // Three characters and a zero make 4 bytes. In UTF-8 the last character would take two bytes
    // and the block 5.
    ASSERT_EQ(GlobalSize(medium.hGlobal), 4u) << "length + 1";
    const auto* const bytes = static_cast<const unsigned char*>(GlobalLock(medium.hGlobal));
    EXPECT_EQ(std::memcmp(bytes, "ab\xE9\0", 4), 0) << "Windows-1252";
    GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    ASSERT_EQ(data.GetData(FORMATETC{CF_UNICODETEXT}, &medium), S_OK);
    ASSERT_EQ(GlobalSize(medium.hGlobal), 8u) << "2 x length + 2";
    const auto* const chars = static_cast<const char16_t*>(GlobalLock(medium.hGlobal));
    // The explicit length of 4 brings the closing zero into the comparison.
    EXPECT_EQ(std::u16string(chars, 4), std::u16string(u"ab\u00E9\0", 4));
    GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    // Allocations fail from here to the end of the test, so the successful requests have to come
    // before it. The failure is reported with the same code as an unknown format.
    const ScopedGlobalAllocFailure failing;
    EXPECT_EQ(data.GetData(FORMATETC{CF_UNICODETEXT}, &medium), DV_E_FORMATETC);
}

TEST(AdvEdddTest, DropSourceAnswers) {
    TAEDropSource source;
    // Escape cancels even while the button is still down. Without Escape, the released button
    // drops and the held one goes on.
    EXPECT_EQ(source.QueryContinueDrag(true, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source.QueryContinueDrag(false, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(source.QueryContinueDrag(false, MK_LBUTTON), S_OK);
    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
    // GiveFeedback has the same answer for any effect in this test; NoAccept tells whether the
    // last one was DROPEFFECT_NONE.
    EXPECT_TRUE(source.NoAccept());
    source.GiveFeedback(DROPEFFECT_MOVE);
    EXPECT_FALSE(source.NoAccept());
}

// A dropped object serving one block in one format, or no enumerator at all.
class BlockData final : public IDataObject {
public:
    BlockData(std::uint16_t Format, QByteArray Block, bool Enumerates = true)
        : format_(Format), block_(std::move(Block)), enumerates_(Enumerates) {}
    // Looks at the format alone, not at aspect or medium. Each call allocates a new block, which
    // passes to the caller: the null third member of the medium leaves the freeing to
    // ReleaseStgMedium.
    HRESULT GetData(const FORMATETC& Format, STGMEDIUM* Medium) override {
        if (Format.cfFormat != format_) {
            return DV_E_FORMATETC;
        }
        // Exactly the bytes given: nothing after them.
        const HGLOBAL block = GlobalAlloc(GHND, std::size_t(block_.size()));
        std::memcpy(GlobalLock(block), block_.constData(), std::size_t(block_.size()));
        GlobalUnlock(block);
        *Medium = STGMEDIUM{TYMED_HGLOBAL, block, nullptr};
        return S_OK;
    }
    HRESULT GetDataHere(const FORMATETC&, STGMEDIUM*) override { return DV_E_FORMATETC; }
    // Says yes to every format, also to those that GetData refuses.
    HRESULT QueryGetData(const FORMATETC&) override { return S_OK; }
    HRESULT GetCanonicalFormatEtc(const FORMATETC&, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT SetData(const FORMATETC&, STGMEDIUM*, bool) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(std::uint32_t, IEnumFORMATETCPtr* Enum) override {
        if (!enumerates_) {
            return E_NOTIMPL;
        }
        *Enum = std::make_shared<OneFormat>(format_);
        return S_OK;
    }
    HRESULT DAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT DUnadvise() override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT EnumDAdvise() override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // An enumerator with a single element, so done_ is its whole position.
    class OneFormat final : public IEnumFORMATETC {
    public:
        explicit OneFormat(std::uint16_t Format) : format_(Format) {}
        HRESULT Next(std::uint32_t Count, FORMATETC* Formats, std::uint32_t* Fetched) override {
            // A new enumerator asked for two gives one and S_FALSE; asked for one it gives S_OK,
            // and the next call gives none and S_FALSE.
            const std::uint32_t n = done_ || Count == 0 ? 0 : 1;
            if (n == 1) {
                Formats[0] = FORMATETC{format_};
                done_ = true;
            }
            if (Fetched != nullptr) {
                *Fetched = n;
            }
            return n == Count ? S_OK : S_FALSE;
        }
        HRESULT Skip(std::uint32_t) override { return S_FALSE; }
        HRESULT Reset() override {
            done_ = false;
            return S_OK;
        }
        // The copy starts at the first format, whatever the position of this one.
        HRESULT Clone(IEnumFORMATETCPtr* Enum) override {
            *Enum = std::make_shared<OneFormat>(format_);
            return S_OK;
        }

    private:
        std::uint16_t format_;
        bool done_ = false;
    };

    std::uint16_t format_;
    QByteArray block_;
    bool enumerates_;
};

// Builds a CF_HDROP block: the header, then the names exactly as given. No zero is added, so the
// caller decides how the list ends.
QByteArray FileList(const std::u16string& Names, bool Wide) {
    DROPFILES header;
    header.fWide = Wide ? 1 : 0;
    QByteArray block(reinterpret_cast<const char*>(&header), sizeof(header));
    if (Wide) {
        block.append(reinterpret_cast<const char*>(Names.data()), qsizetype(Names.size() * 2));
    } else {
        for (const char16_t c : Names) {
            // Keeps the low byte only, which is enough for the ASCII names used here.
            block.append(char(c));
        }
    }
    return block;
}

TEST(AdvEdddTest, FileListsStopAtTheirEmptyNameOrTheBlocksEnd) {
    struct Case {
        const char* name;
        std::u16string names;
        bool wide;
        QStringList read;
    };
    // The lengths are explicit because the names contain zeros, at which a plain literal would
    // stop. In the third row 6 counts "/a", its zero and "/bc", so the block ends right after the
    // "c".
    const Case cases[] = {
        {"closed list", std::u16string(u"/a\0/b\0\0", 7), true, {"/a", "/b"}},
        {"8-bit names", std::u16string(u"/a\0\0", 4), false, {"/a"}},
        {"no closing empty name", std::u16string(u"/a\0/bc", 6), true, {"/a", "/bc"}},
        {"no names", std::u16string(u"", 0), true, {}},
    };
    for (const Case& c : cases) {
        TEnumFormats formats(std::make_shared<BlockData>(CF_HDROP, FileList(c.names, c.wide)));
        // The format alone makes this true, even for the list without names; ReadFileNames is what
        // returns false then.
        ASSERT_TRUE(formats.HasFile()) << c.name;
        EXPECT_EQ(formats.ReadFileNames(), !c.read.isEmpty()) << c.name;
        QStringList read;
        for (int i = 0; i < formats.FileNames()->Count(); ++i) {
            read << formats.FileNames()->Get(i);
        }
        EXPECT_EQ(read, c.read) << c.name;
    }
}

TEST(AdvEdddTest, TextWithoutItsZeroStopsAtTheBlocksEnd) {
    // 6 bytes are the three 16-bit characters without the literal's closing zero.
    const QByteArray text(reinterpret_cast<const char*>(u"abc"), 6);
    TEnumFormats formats(std::make_shared<BlockData>(CF_UNICODETEXT, text));
    EXPECT_EQ(formats.Text(), "abc");
    EXPECT_EQ(formats.RTF(), "");
}

TEST(AdvEdddTest, AnObjectWithoutEnumeratorFailsAnAssertion) {
    try {
        // The constructor itself has to raise, as nothing else is called on the object.
        TEnumFormats formats(std::make_shared<BlockData>(CF_TEXT, QByteArray(), false));
        FAIL() << "no assertion";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "Cannot get the format enumerator");
    }
}

TEST(AdvEdddTest, UnitStartClearsTheRichTextState) {
    // Switched on first, so that the check after the start sees it cleared.
    SetRichTextAllowed(true);
    StartAdvEditUnits();
    EXPECT_FALSE(RichTextAllowed());
    EXPECT_EQ(RichTextFormat(), 0u);
    StartAdvEditUnits();  // OLE is initialised once
    // One end for each of the two starts.
    EndAdvEditUnits();
    EndAdvEditUnits();
}

}  // namespace
