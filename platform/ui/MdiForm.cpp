// TCustomForm as an MDI frame or child: joining the frame's client window, the frame's
// children and title, and the caption, frame and buttons an MDI child draws itself.
#include "platform/core/Exception.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MdiCaptionButtons.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPaint.h"

#include <utility>

namespace {

// The caption band of an MDI child and what stands in it, in window coordinates.
struct MdiCaptionParts {
    TRect band;
    TRect icon;
    // Runs parallel to buttons: the same index gives a button's kind and its rectangle.
    std::vector<TCaptionButton> kinds;
    std::vector<TRect> buttons;
};

// Worked out afresh for painting, hit testing and clicks, so the three agree on where things stand
// and nothing has to be kept up to date when the size or state changes.
MdiCaptionParts CaptionPartsOf(const TCustomForm& Form) {
    MdiCaptionParts parts;
    const TPoint frame = Form.FrameOrigin();
    // FrameOrigin().X is the frame's width, used at the left, right and top; Y is where the client
    // area begins.
    parts.band = TRect(frame.X, frame.X, Form.Width() - frame.X, frame.Y);
    // Without a band there are no buttons either, so painting skips the caption and no button can
    // be hit.
    if (parts.band.IsEmpty()) {
        return parts;
    }
    const int iconSize = GetSystemMetrics(SM_CXSMICON);
    parts.icon = Bounds(parts.band.Left + 1, parts.band.Top + (parts.band.Height() - iconSize) / 2,
                        iconSize, iconSize);
    parts.kinds = CaptionButtonsFor(Form.BorderIcons(), Form.WindowState());
    // Classic caption buttons: 16 x 14, the close button 2 pixels apart from the others.
    constexpr int kButtonWidth = 16;
    constexpr int kButtonHeight = 14;
    const int top = parts.band.Top + (parts.band.Height() - kButtonHeight) / 2;
    int right = parts.band.Right - 2;
    parts.buttons.resize(parts.kinds.size());
    // Placed from right to left. With the band ending at 200, close takes 182 to 198, maximise 164
    // to 180 and minimise 148 to 164. The test comes before the decrement, so the unsigned index
    // stops at zero without wrapping.
    for (std::size_t i = parts.kinds.size(); i-- > 0;) {
        parts.buttons[i] = Bounds(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
        right -= kButtonWidth + (parts.kinds[i] == TCaptionButton::Close ? 2 : 0);
    }
    return parts;
}

// The result indexes both lists of the parts and is what pressedCaptionButton_ stores; -1 means no
// button.
int CaptionButtonAt(const MdiCaptionParts& Parts, TPoint Window) {
    for (std::size_t i = 0; i < Parts.buttons.size(); ++i) {
        if (PtInRect(Parts.buttons[i], Window)) {
            return int(i);
        }
    }
    return -1;
}

// Restore gives the same answer as maximise, whichever button it stands in for.
// RouteToCaptionButtons does not use these codes; it goes by the button's kind.
LRESULT CaptionButtonHitCode(TCaptionButton Button) {
    switch (Button) {
        case TCaptionButton::Minimize:
            return HTMINBUTTON;
        case TCaptionButton::Close:
            return HTCLOSE;
        default:
            return HTMAXBUTTON;
    }
}

void FillCaptionBand(HDC Dc, const TRect& Band, bool Active) {
    const COLORREF from = ColorToRGB(Active ? clActiveCaption : clInactiveCaption);
    const COLORREF to = ColorToRGB(Active ? clGradientActiveCaption : clGradientInactiveCaption);
    const auto vertex = [](int X, int Y, COLORREF Color) {
        TRIVERTEX v;
        v.x = X;
        v.y = Y;
        // TRIVERTEX colour channels are 16 bits wide, so the 8-bit value goes into the high byte:
        // 0x80 becomes 0x8000.
        v.Red = std::uint16_t(GetRValue(Color) << 8);
        v.Green = std::uint16_t(GetGValue(Color) << 8);
        v.Blue = std::uint16_t(GetBValue(Color) << 8);
        return v;
    };
    const TRIVERTEX vertices[2] = {vertex(Band.Left, Band.Top, from),
                                   vertex(Band.Right, Band.Bottom, to)};
    // Names the two vertices by index, the upper left and the lower right corner; in the
    // horizontal mode the colour changes from left to right only.
    const GRADIENT_RECT rect{0, 1};
    GradientFill(Dc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H);
}

}  // namespace

// The owner is preferred when it is an MDI frame, then the application's main form. With neither
// it throws, so the caller always gets a frame.
TCustomForm& TCustomForm::MdiFrameForChild() const {
    auto* const owner = dynamic_cast<TCustomForm*>(Owner());
    if (owner != nullptr && owner->FormStyle() == fsMDIForm) {
        return *owner;
    }
    TCustomForm* const main = Application != nullptr ? Application->MainForm() : nullptr;
    if (main != nullptr && main->FormStyle() == fsMDIForm) {
        return *main;
    }
    throw EInvalidOperation(
        QStringLiteral("Cannot create form. No MDI forms are currently active"));
}

void TCustomForm::BecomeMdiChild() {
    // Found first, because this may throw, and the form is then still unchanged. The frame must
    // have its client window by now, as it is used below.
    TCustomForm& frame = MdiFrameForChild();
    // Its window is made again inside the client's.
    DestroyHandle();
    formStyle_ = fsMDIChild;
    mdiClient_ = frame.clientWindow_;
    UpdateCaptionless();
    SetParent(mdiClient_);
    mdiClient_->AddChild(*this);
}

// Asking for the state the form is already in does nothing, so the client and its children survive
// a repeated call.
void TCustomForm::BecomeMdiFrame(bool Value) {
    if (Value && clientWindow_ == nullptr) {
        clientWindow_ = new TMDIClient(*this);
    } else if (!Value && clientWindow_ != nullptr) {
        // The member is cleared before the client is deleted, so code that runs while the children
        // go finds a form without a client.
        delete std::exchange(clientWindow_, nullptr);
    }
}

HWND TCustomForm::ClientHandle() {
    return clientWindow_ != nullptr ? clientWindow_->Handle() : nullptr;
}

int TCustomForm::MDIChildCount() const {
    return clientWindow_ != nullptr ? clientWindow_->ChildCount() : 0;
}

TCustomForm* TCustomForm::MDIChildren(int Index) const {
    // A form that is no frame counts zero children, so it throws here for any index and the client
    // is not null below.
    if (Index < 0 || Index >= MDIChildCount()) {
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    }
    return clientWindow_->Child(Index);
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
    return clientWindow_ != nullptr ? clientWindow_->ActiveChild() : nullptr;
}

// The form asks to be told when the item is freed, and withdraws that for the item it gives up.
void TCustomForm::SetWindowMenu(TMenuItem* Value) {
    if (Value == windowMenu_) {
        return;
    }
    if (windowMenu_ != nullptr) {
        windowMenu_->RemoveFreeNotification(this);
    }
    windowMenu_ = Value;
    if (Value != nullptr) {
        Value->FreeNotification(this);
    }
    // Filling the list clears the old items first, which moves the window list from the former
    // menu to the new one. Without children there is no list to move.
    if (MDIChildCount() > 0) {
        clientWindow_->RefreshMenu();
    }
}

// Cascade, Tile and Next send messages instead of calling the client directly, so a procedure
// hooked into the client can see or replace them. On a form that is no frame they do nothing.
void TCustomForm::Cascade() {
    if (clientWindow_ != nullptr) {
        clientWindow_->Perform(WM_MDICASCADE);
    }
}

void TCustomForm::Tile() {
    if (clientWindow_ != nullptr) {
        clientWindow_->Perform(WM_MDITILE,
                               tileMode_ == tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL);
    }
}

void TCustomForm::Next() {
    if (clientWindow_ != nullptr) {
        clientWindow_->Perform(WM_MDINEXT);
    }
}

String TCustomForm::WindowTitle() const {
    const TCustomForm* const maximized =
        clientWindow_ != nullptr ? clientWindow_->MaximizedChild() : nullptr;
    if (maximized == nullptr) {
        return Caption();
    }
    // A frame captioned Main with the child Notes maximised reads Main - [Notes]. Both captions go
    // in by one call, so a place marker inside the first is not filled with the second.
    return QStringLiteral("%1 - [%2]").arg(Caption(), maximized->Caption());
}

void TCustomForm::UpdateWindowTitle() {
    // An MDI child is left out because its caption is painted by PaintMdiChildFrame.
    if (HandleAllocated() && mdiClient_ == nullptr) {
        Widget()->setWindowTitle(WindowTitle());
    }
}

void TCustomForm::PaintMdiChildFrame() {
    // This context covers the whole window with its origin at the window's corner, which is what
    // the caption parts are measured from. It must be released on the way out.
    const HDC dc = GetWindowDC(Handle());
    if (dc == nullptr) {
        return;
    }
    TRect window(0, 0, Width(), Height());
    // Not a rectangle in the usual sense: the four members are the widths of the frame on each
    // side.
    const TRect client = ClientInset();
    const GdiHandle face(CreateSolidBrush(ColorToRGB(clBtnFace)));
    // Four strips around the client area, so what the client has painted stays untouched.
    const TRect strips[] = {TRect(0, 0, window.Right, client.Top),
                            TRect(0, window.Bottom - client.Bottom, window.Right, window.Bottom),
                            TRect(0, 0, client.Left, window.Bottom),
                            TRect(window.Right - client.Right, 0, window.Right, window.Bottom)};
    for (const TRect& strip : strips) {
        FillRect(dc, &strip, face.Get());
    }
    DrawEdge(dc, &window, EDGE_RAISED, BF_RECT);
    const MdiCaptionParts parts = CaptionPartsOf(*this);
    if (!parts.band.IsEmpty()) {
        FillCaptionBand(dc, parts.band, Active());
        if (const HICON icon = WindowIcon()) {
            DrawIconEx(dc, parts.icon.Left, parts.icon.Top, icon, parts.icon.Width(),
                       parts.icon.Height(), 0, nullptr, DI_NORMAL);
        }
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.Font()->Assign(Screen->MenuFont());
        canvas.Font()->SetStyle({fsBold});
        canvas.Font()->SetColor(Active() ? clCaptionText : clInactiveCaptionText);
        canvas.Brush()->SetStyle(bsClear);
        // The text begins 3 pixels after the icon's place, which is kept even when there is no
        // icon, and ends 2 pixels before the first button.
        TRect text(parts.icon.Right + 3, parts.band.Top,
                   parts.buttons.empty() ? parts.band.Right : parts.buttons.front().Left - 2,
                   parts.band.Bottom);
        DrawText(canvas.Handle(), Caption(), -1, &text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        // The canvas lets go of the borrowed context before it is used for the buttons and
        // released.
        canvas.SetHandle(nullptr);
        for (std::size_t i = 0; i < parts.buttons.size(); ++i) {
            // pressedCaptionButton_ is -1 while nothing is pressed, which matches no index.
            DrawCaptionButton(dc, parts.buttons[i], parts.kinds[i],
                              int(i) == pressedCaptionButton_);
        }
    }
    ReleaseDC(Handle(), dc);
}

LRESULT TCustomForm::MdiChildHitTest(TPoint Screen) const {
    const TPoint client = ScreenToClient(Screen);
    const TPoint offset = ClientOffset();
    // Adding the client's offset turns client coordinates into window ones, as the caption parts
    // use.
    const TPoint window(client.X + offset.X, client.Y + offset.Y);
    if (!PtInRect(TRect(0, 0, Width(), Height()), window)) {
        return HTNOWHERE;
    }
    if (PtInRect(ClientRect(), client)) {
        return HTCLIENT;
    }
    const MdiCaptionParts parts = CaptionPartsOf(*this);
    if (const int button = CaptionButtonAt(parts, window); button >= 0) {
        return CaptionButtonHitCode(parts.kinds[std::size_t(button)]);
    }
    if (PtInRect(parts.icon, window)) {
        return HTSYSMENU;
    }
    // A maximised or minimised child is neither moved nor sized by its frame: its band and edges
    // answer HTBORDER.
    const bool movable = windowState_ == wsNormal;
    const bool sizable = movable && (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin);
    if (sizable) {
        // The corners reach along each side as far as the caption band is high.
        const int side = FrameOrigin().X;
        // With a frame origin of (4, 23) in a window 200 wide, the point (10, 2) is the top left
        // corner, while (30, 2) is just the top edge.
        const int corner = FrameOrigin().Y;
        const bool left = window.X < side;
        const bool right = window.X >= Width() - side;
        const bool top = window.Y < side;
        const bool bottom = window.Y >= Height() - side;
        const bool nearLeft = window.X < corner;
        const bool nearRight = window.X >= Width() - corner;
        const bool nearTop = window.Y < corner;
        const bool nearBottom = window.Y >= Height() - corner;
        // The corners are tested before the plain sides, since a point in a corner also lies on a
        // side.
        if ((top && nearLeft) || (left && nearTop)) {
            return HTTOPLEFT;
        }
        if ((top && nearRight) || (right && nearTop)) {
            return HTTOPRIGHT;
        }
        if ((bottom && nearLeft) || (left && nearBottom)) {
            return HTBOTTOMLEFT;
        }
        if ((bottom && nearRight) || (right && nearBottom)) {
            return HTBOTTOMRIGHT;
        }
        if (left || right || top || bottom) {
            return left ? HTLEFT : right ? HTRIGHT : top ? HTTOP : HTBOTTOM;
        }
    }
    if (PtInRect(parts.band, window)) {
        return movable ? HTCAPTION : HTBORDER;
    }
    return HTBORDER;
}

// Returns true when the message is used up by a caption button and must go no further.
bool TCustomForm::RouteToCaptionButtons(TMessage& Message) {
    if (mdiClient_ == nullptr) {
        return false;
    }
    const TWMMouse mouse(Message);
    const TPoint offset = ClientOffset();
    // Mouse messages carry client coordinates, so a point in the caption has a negative Y until
    // the offset is added.
    const TPoint window(mouse.XPos() + offset.X, mouse.YPos() + offset.Y);
    const MdiCaptionParts parts = CaptionPartsOf(*this);
    const int over = CaptionButtonAt(parts, window);
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        // The second press of a quick pair comes as a double click and has to press the button
        // too.
        case WM_LBUTTONDBLCLK:
            if (over < 0) {
                return false;
            }
            pressedCaptionButton_ = over;
            InvalidateNonClient();
            return true;
        case WM_MOUSEMOVE:
            // While a button is held the moves are swallowed, and the button stays drawn as pushed
            // wherever the mouse goes.
            return pressedCaptionButton_ >= 0;
        case WM_LBUTTONUP: {
            if (pressedCaptionButton_ < 0) {
                return false;
            }
            // Cleared before the command is sent, because the command can change the form's state
            // or close it; no member is used after Perform.
            const int pressed = std::exchange(pressedCaptionButton_, -1);
            InvalidateNonClient();
            // Letting go elsewhere cancels the press but still uses up the message. The match also
            // keeps the index within the buttons as they are now.
            if (over == pressed) {
                Perform(WM_SYSCOMMAND, CaptionButtonCommand(parts.kinds[std::size_t(pressed)]));
            }
            return true;
        }
        default:
            return false;
    }
}
