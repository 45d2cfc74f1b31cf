// Text drag and drop on TAdvEdit: a press inside the selection drags it out (OleDropSource);
// text dragged over the field shows a drop caret and lands at the mouse (OleDropTarget). A
// read-only field is only copied from and takes no drops.
#include "edits/AdvEddd.h"
#include "edits/AdvEdit.h"

#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/WindowPaint.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

// The field's drop target: it lives while the window is registered.
class TEditDropTarget : public TAEDropTarget {
public:
    explicit TEditDropTarget(TAdvEdit* Edit) : edit_(Edit) {}

    HRESULT DragEnter(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint Pt,
                      std::uint32_t* Effect) override {
        TAEDropTarget::DragEnter(Data, KeyState, Pt, Effect);
        if (edit_->ReadOnly()) {
            *Effect = DROPEFFECT_NONE;
        }
        return S_OK;
    }
    HRESULT Drop(const IDataObjectPtr& Data, std::uint32_t KeyState, TPoint Pt,
                 std::uint32_t* Effect) override {
        copy_ = (KeyState & MK_CONTROL) != 0;
        taken_ = true;
        if (edit_->ReadOnly()) {
            *Effect = DROPEFFECT_NONE;
            return S_OK;
        }
        TAEDropTarget::Drop(Data, KeyState, Pt, Effect);
        // A drop the field did not take tells the source so: it must not delete its text.
        if (!taken_) {
            *Effect = DROPEFFECT_NONE;
        }
        return S_OK;
    }

protected:
    void DragMouseMove(TPoint Pt, bool& Allow) override {
        Allow = !edit_->ReadOnly();
        edit_->MoveDropCaret(edit_->ScreenToClient(Pt));
    }
    void DropText(TPoint Pt, const String& Text) override {
        taken_ = edit_->TakeDroppedText(edit_->ScreenToClient(Pt), Text, copy_);
    }

private:
    TAdvEdit* edit_;
    bool copy_ = false;
    bool taken_ = true;
};

void TAdvEdit::SetOleDropTarget(bool Value) {
    if (oleDropTarget_ == Value) {
        return;
    }
    oleDropTarget_ = Value;
    if (HasState(csDesigning)) {
        return;
    }
    if (Value) {
        RegisterDropTarget();
    } else {
        RevokeDropTarget();
    }
}

void TAdvEdit::RegisterDropTarget() {
    if (!dropTargetAssigned_) {
        dropTargetAssigned_ =
            RegisterDragDrop(Widget(), std::make_shared<TEditDropTarget>(this)) == S_OK;
    }
}

void TAdvEdit::RevokeDropTarget() {
    if (dropTargetAssigned_ && HandleAllocated()) {
        RevokeDragDrop(Widget());
    }
    dropTargetAssigned_ = false;
}

int TAdvEdit::CharFromPos(TPoint Pos) {
    return int(Perform(EM_CHARFROMPOS, 0, MakeMousePos(Pos.X, Pos.Y)) & 0xFFFF);
}

TPoint TAdvEdit::PosFromChar(int Index) {
    const String text = ControlText();
    if (text.isEmpty()) {
        return TPoint(0, 0);
    }
    if (Index < text.size()) {
        return CharPos(Index);
    }
    // After the last character: its place plus its advance.
    const QFontMetrics metrics(Font()->ToQFont());
    const String last = text.right(1);
    TPoint at = CharPos(int(text.size()) - 1);
    at.X += metrics.horizontalAdvance(QStringLiteral("w") + last) -
            metrics.horizontalAdvance(QStringLiteral("w"));
    return at;
}

void TAdvEdit::MoveDropCaret(TPoint Pos) {
    const TPoint at = PosFromChar(CharFromPos(Pos));
    if (at.X != caretPos_.X || at.Y != caretPos_.Y) {
        EraseDropCaret();
        caretPos_ = at;
        Invalidate();
    }
}

void TAdvEdit::EraseDropCaret() {
    if (caretPos_.X >= 0) {
        caretPos_ = TPoint(-1, -1);
        Invalidate();
    }
}

void TAdvEdit::PaintDropCaret(TCanvas* Canvas) {
    if (caretPos_.X < 0) {
        return;
    }
    const QFontMetrics metrics(Font()->ToQFont());
    Canvas->Brush()->SetColor(Font()->Color());
    Canvas->FillRect(
        TRect(caretPos_.X, caretPos_.Y, caretPos_.X + 1, caretPos_.Y + metrics.height()));
}

bool TAdvEdit::TakeDroppedText(TPoint Pos, const String& Text, bool Copy) {
    String line = Text;
    for (const Char end : {Char(u'\r'), Char(u'\n')}) {
        if (const qsizetype at = line.indexOf(end); at >= 0) {
            line.truncate(at);
        }
    }
    const int start = SelStart();
    const int end = start + SelLength();
    const int at = CharFromPos(Pos);
    if (isDragSource_ && at >= start && at <= end) {
        return false;  // onto its own selection
    }
    if (isDragSource_ && !Copy) {
        ClearSelection();
    }
    EraseDropCaret();
    const int caret = CharFromPos(Pos);
    Perform(EM_SETSEL, WPARAM(caret), LPARAM(caret));
    SetSelText(line);
    Invalidate();
    return true;
}

void TAdvEdit::HandleButtonDown(TMessage& Message) {
    const int start = SelStart();
    const int length = SelLength();
    if (length > 0 && Focused()) {
        const TWMMouse mouse(Message);
        const int at = CharFromPos(TPoint(mouse.XPos(), mouse.YPos()));
        if (at >= start && at <= start + length) {
            // The selection stays: the press may start a drag.
            buttonDown_ = true;
            return;
        }
    }
    TCustomEdit::WndProc(Message);
}

void TAdvEdit::HandleDragMove(TMessage& Message) {
    // The native field never saw the press: a move then would only widen the selection, so a
    // press inside the selection starts the drag at once.
    if (SelLength() == 0 || !buttonDown_ || !oleDropSource_) {
        TCustomEdit::WndProc(Message);
        return;
    }
    const String text = SelText();
    std::uint32_t effect = DROPEFFECT_NONE;
    // A read-only field is only copied from.
    const std::uint32_t allowed = ReadOnly() ? DROPEFFECT_COPY : DROPEFFECT_COPY | DROPEFFECT_MOVE;
    isDragSource_ = true;
    const HRESULT result = StartTextDrag(text, String(), allowed, effect);
    isDragSource_ = false;
    // The target moved it (no Ctrl held): it leaves here.
    if (result == DRAGDROP_S_DROP && effect == DROPEFFECT_MOVE && !ReadOnly()) {
        ClearSelection();
    }
    EraseDropCaret();
    Invalidate();
    buttonDown_ = false;
}
