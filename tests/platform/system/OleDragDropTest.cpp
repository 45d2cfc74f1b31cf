// The OLE drag-and-drop stand-in: Qt's drag events on a registered window become the target's
// calls with the platform's formats; the drag loop's driver plays moves, keys and the release.
#include "platform/system/OleDragDrop.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Records each call; answers Reply to every drag.
class RecordingTarget final : public IDropTarget {
public:
    // Keeps the data object beyond the call, so that a test can read its formats once the drag is
    // over. The effect comes in as what the source allows and goes out masked: copy and move (3)
    // with a reply of move (2) leaves 2.
    HRESULT DragEnter(const IDataObjectPtr& Data, std::uint32_t, TPoint,
                      std::uint32_t* Effect) override {
        calls.push_back("enter");
        data = Data;
        *Effect &= reply;
        return S_OK;
    }
    HRESULT DragOver(std::uint32_t, TPoint, std::uint32_t* Effect) override {
        calls.push_back("over");
        *Effect &= reply;
        return S_OK;
    }
    HRESULT DragLeave() override {
        calls.push_back("leave");
        return S_OK;
    }
    // Does not store its data object, so the one a test reads later is the one from DragEnter.
    HRESULT Drop(const IDataObjectPtr&, std::uint32_t, TPoint, std::uint32_t* Effect) override {
        calls.push_back("drop");
        *Effect &= reply;
        return S_OK;
    }
    std::vector<std::string> calls;
    IDataObjectPtr data;
    // A source that does not offer a move ends up with no effect at all.
    std::uint32_t reply = DROPEFFECT_MOVE;
};

// Returns the format's whole memory block, terminators included, or an empty array when the object
// does not supply the format.
QByteArray Bytes(const IDataObjectPtr& Data, std::uint16_t Format) {
    STGMEDIUM medium;
    if (Data->GetData(FORMATETC{Format}, &medium) != S_OK) {
        return {};
    }
    // This constructor copies the bytes, so the result outlives the unlock and the release below,
    // which must come in that order.
    const QByteArray bytes(static_cast<const char*>(GlobalLock(medium.hGlobal)),
                           qsizetype(GlobalSize(medium.hGlobal)));
    GlobalUnlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    return bytes;
}

TEST(OleDragDropTest, QtDropBecomesTheTargetsCallsWithThePlatformsFormats) {
    QWidget window;
    window.resize(100, 100);
    auto target = std::make_shared<RecordingTarget>();
    ASSERT_EQ(RegisterDragDrop(&window, target), S_OK);
    EXPECT_EQ(RegisterDragDrop(&window, target), DRAGDROP_E_ALREADYREGISTERED);
    QMimeData mime;
    mime.setText(QStringLiteral("\u00E9t\u00E9"));
    mime.setUrls({QUrl::fromLocalFile("/tmp/a.txt"), QUrl("http://example.com/")});
    mime.setData("text/rtf", "{\\rtf1 x}");
    // Both actions are offered, so the move that is accepted below can only come from the target's
    // reply.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // There is no "over", since no move event was sent between the two.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"enter", "drop"}));
    ASSERT_TRUE(target->data);
    // Three UTF-16 units and a terminating zero, two bytes each, make 8. The CF_TEXT form below
    // takes one byte for each, so 4.
    EXPECT_EQ(Bytes(target->data, CF_UNICODETEXT),
              QByteArray(reinterpret_cast<const char*>(u"\u00E9t\u00E9"), 8));
    EXPECT_EQ(Bytes(target->data, CF_TEXT), QByteArray("\xE9t\xE9", 4)) << "Windows-1252";
    const QByteArray files = Bytes(target->data, CF_HDROP);
    // The size is checked before the header is copied out, as a shorter block would be read past
    // its end.
    ASSERT_GE(files.size(), qsizetype(sizeof(DROPFILES)));
    DROPFILES header;
    std::memcpy(&header, files.constData(), sizeof(header));
    EXPECT_EQ(header.fWide, 1);
    // pFiles is the offset of the names from the start of the block. Ten characters, their zero
    // and the zero of the closing empty name are 12 units, or 24 bytes; the web address adds
    // nothing.
    EXPECT_EQ(files.mid(header.pFiles),
              QByteArray(reinterpret_cast<const char*>(u"/tmp/a.txt\0"), 24))
        << "local files only, ended by an empty name";
    // The format's number is given out at run time, so it is looked up by name. The nine
    // characters of the text and a zero make 10 bytes.
    EXPECT_EQ(Bytes(target->data, std::uint16_t(RegisterClipboardFormat("Rich Text Format"))),
              QByteArray("{\\rtf1 x}", 10));
    EXPECT_EQ(RevokeDragDrop(&window), S_OK);
    EXPECT_FALSE(IsDropTarget(&window));
    EXPECT_EQ(RevokeDragDrop(&window), DRAGDROP_E_NOTREGISTERED);
}

// Continues until the left button is released; Escape cancels.
class PlainSource final : public IDropSource {
public:
    // Escape is tested first, so it cancels even when the button is released in the same step.
    HRESULT QueryContinueDrag(bool Escape, std::uint32_t Keys) override {
        if (Escape) {
            return DRAGDROP_S_CANCEL;
        }
        return (Keys & MK_LBUTTON) == 0 ? DRAGDROP_S_DROP : S_OK;
    }
    HRESULT GiveFeedback(std::uint32_t Effect) override {
        feedback.push_back(Effect);
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
    std::vector<std::uint32_t> feedback;
};

TEST(OleDragDropTest, DriverPlaysTheDragAgainstTheTargetUnderThePointer) {
    QWidget window;
    window.setGeometry(200, 200, 100, 100);
    window.show();
    // Lets the window system's events for the shown window be handled before the pointer is
    // matched against its place.
    QApplication::processEvents();
    struct Case {
        const char* name;
        std::vector<DragStep> steps;
        HRESULT result;
        std::uint32_t effect;
        std::vector<std::string> calls;
    };
    // The window covers 200 to 299 both ways, so 250 lies within it and 10 does not.
    const TPoint inside(250, 250);
    const TPoint outside(10, 10);
    // The first step only enters. A second step on the window gives "over" and then "drop" or
    // "leave", depending on the source's answer. A second step outside gives "leave" alone; the
    // drag still ends as a drop, but with no effect.
    const Case cases[] = {
        {"dropped on it",
         {{inside, MK_LBUTTON}, {inside, 0}},
         DRAGDROP_S_DROP,
         DROPEFFECT_MOVE,
         {"enter", "over", "drop"}},
        {"Escape",
         {{inside, MK_LBUTTON}, {inside, MK_LBUTTON, true}},
         DRAGDROP_S_CANCEL,
         DROPEFFECT_NONE,
         {"enter", "over", "leave"}},
        {"left again, dropped outside",
         {{inside, MK_LBUTTON}, {outside, 0}},
         DRAGDROP_S_DROP,
         DROPEFFECT_NONE,
         {"enter", "leave"}},
    };
    for (const Case& c : cases) {
        auto target = std::make_shared<RecordingTarget>();
        ASSERT_EQ(RegisterDragDrop(&window, target), S_OK);
        // Must stay alive during DoDragDrop, which gets its moves, keys and release from these
        // steps.
        const ScopedDragLoop loop(c.steps);
        QMimeData mime;
        mime.setText("x");
        // None of the cases expects 99, so a call that leaves the effect unwritten fails.
        std::uint32_t effect = 99;
        EXPECT_EQ(DoDragDrop(DataObjectFromMime(mime), std::make_shared<PlainSource>(),
                             DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect),
                  c.result)
            << c.name;
        EXPECT_EQ(effect, c.effect) << c.name;
        EXPECT_EQ(target->calls, c.calls) << c.name;
        // The window is shared by the cases; still registered, it would refuse the next case's
        // target.
        RevokeDragDrop(&window);
    }
}

TEST(OleDragDropTest, GoneWindowTakesItsRegistrationAlong) {
    auto window = std::make_unique<QWidget>();
    QWidget* const raw = window.get();
    ASSERT_EQ(RegisterDragDrop(raw, std::make_shared<RecordingTarget>()), S_OK);
    // A registration left behind could be taken for that of a later widget created at the same
    // address, so it has to go with the window.
    window.reset();
    EXPECT_FALSE(IsDropTarget(raw));
}

}  // namespace
