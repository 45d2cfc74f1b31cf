/*
 * Holds the colours, fonts, sizes and picture settings that a menu is painted from; nothing is
 * drawn here. TGradientBar keeps a two-colour gradient and a change stamp, and the other bars add
 * their own settings to it. Depending on the setting, a write may bump the stamp, refresh the menu
 * or rebuild it. Assign copies from a bar of its own class where it can and leaves other sources
 * to the base, so bars of different kinds can still pass on their gradient. The icon column and
 * the hot item share TMarkBoxColors for their check and radio boxes.
 */
#include "office/menus/GradientBars.h"

#include "office/menus/AdvMenuUtil.h"
#include "office/menus/MenuFont.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"

namespace {

std::unique_ptr<TFont> MenuFontCopy(TColor Color) {
    auto font = std::make_unique<TFont>();
    CopyScreenMenuFont(*font);
    // Set after the copy, so that it replaces whatever colour the screen's font brought along.
    font->SetColor(Color);
    return font;
}

// The menu font 2 points smaller, for the notes lines under captions.
std::unique_ptr<TFont> NotesFontCopy(TColor Color) {
    auto font = MenuFontCopy(Color);
    font->SetSize(font->Size() - 2);
    return font;
}

}  // namespace

// ---- TGradientBar ----

TGradientBar::TGradientBar(TMenu* Menu) : colors_{0xD8BDAF, clNone} {
    BindMenu(Menu);
}

TColor TGradientBar::GetColor(int Index) const {
    CheckPropertyIndex(Index, 2);
    return colors_[Index];
}

void TGradientBar::SetColor(int Index, TColor Value) {
    // A bad index raises before anything is stored, so a failed write leaves the colours and the
    // stamp as they were.
    CheckPropertyIndex(Index, 2);
    colors_[Index] = Value;
    Touch();
}

void TGradientBar::SetGradientDirection(TGradientDirection Value) {
    gradientDirection_ = Value;
    Touch();
}

// Changes three values in one stamp step, where the single setters would count three. The derived
// constructors set their defaults through it, so the stamp of such a bar is already past 0 when it
// is first read.
void TGradientBar::SetGradient(TColor Color, TColor ColorTo, TGradientDirection Direction) {
    colors_ = {Color, ColorTo};
    gradientDirection_ = Direction;
    Touch();
}

void TGradientBar::AssignGradient(const TGradientBar& Source) {
    SetGradient(Source.Color(), Source.ColorTo(), Source.GradientDirection());
}

void TGradientBar::Assign(TPersistent* Source) {
    // Every derived bar passes this cast, but only its gradient is taken. A null source fails it
    // and ends in TPersistent::Assign.
    if (auto* bar = dynamic_cast<TGradientBar*>(Source)) {
        AssignGradient(*bar);
        return;
    }
    TPersistent::Assign(Source);
}

// ---- TMarkBoxColors ----

TMarkBoxColors::TMarkBoxColors(TColor Color, TColor Border)
    : check_{Color, clNone}, radio_{Color, clNone}, checkBorder_(Border), radioBorder_(Border) {}

TColor TMarkBoxColors::GetCheckColor(int Index) const {
    CheckPropertyIndex(Index, 2);
    return check_[Index];
}

TColor TMarkBoxColors::GetRadioColor(int Index) const {
    CheckPropertyIndex(Index, 2);
    return radio_[Index];
}

void TMarkBoxColors::SetCheckColor(int Index, TColor Value) {
    CheckPropertyIndex(Index, 2);
    check_[Index] = Value;
}

void TMarkBoxColors::SetRadioColor(int Index, TColor Value) {
    CheckPropertyIndex(Index, 2);
    radio_[Index] = Value;
}

// ---- TIconBar ----

TIconBar::TIconBar(TMenu* Menu) : TGradientBar(Menu), marks_(0x6FC0FF, 0x6F4B4B) {
    SetGradient(0xFFF9F9, 0xBBA0A1, gdHorizontal);
}

void TIconBar::SetCheckColor(int Index, TColor Value) {
    marks_.SetCheckColor(Index, Value);
    RefreshMenu();
}

void TIconBar::SetRadioColor(int Index, TColor Value) {
    marks_.SetRadioColor(Index, Value);
    RefreshMenu();
}

void TIconBar::SetSize(int Value) {
    // A width of 10 becomes 16, while 30 stays 30.
    size_ = Max(Value, 16);
    RebuildMenu();
}

void TIconBar::Assign(TPersistent* Source) {
    auto* bar = dynamic_cast<TIconBar*>(Source);
    // Another kind of bar has no mark boxes or width to give, so the base takes just its gradient.
    if (bar == nullptr) {
        TGradientBar::Assign(Source);
        return;
    }
    marks_ = bar->marks_;
    // Goes through the setter so that the copied width also rebuilds the menu.
    SetSize(bar->size_);
    separatorColor_ = bar->separatorColor_;
}

// ---- TSelectedItem ----

TSelectedItem::TSelectedItem(TMenu* Menu)
    : TGradientBar(Menu),
      marks_(0x3E80FE, 0x6F4B4B),
      font_(MenuFontCopy(clWindowText)),
      notesFont_(NotesFontCopy(clWindowText)) {
    SetGradient(0xC2EEFF, clNone, gdVertical);
}

// Defined here, where TFont is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
TSelectedItem::~TSelectedItem() = default;

void TSelectedItem::SetCheckColor(int Index, TColor Value) {
    marks_.SetCheckColor(Index, Value);
    RefreshMenu();
}

void TSelectedItem::SetRadioColor(int Index, TColor Value) {
    marks_.SetRadioColor(Index, Value);
    RefreshMenu();
}

void TSelectedItem::SetFont(TFont* Value) {
    // Copies into the font this item owns, so the caller keeps its own object and pointers from
    // Font() stay valid.
    font_->Assign(Value);
    RebuildMenu();
}

void TSelectedItem::SetNotesFont(TFont* Value) {
    notesFont_->Assign(Value);
    RebuildMenu();
}

void TSelectedItem::SetUseSystemFont(bool Value) {
    useSystemFont_ = Value;
    RebuildMenu();
}

void TSelectedItem::Assign(TPersistent* Source) {
    auto* item = dynamic_cast<TSelectedItem*>(Source);
    if (item == nullptr) {
        TGradientBar::Assign(Source);
        return;
    }
    AssignGradient(*item);
    colorMirror_ = item->colorMirror_;
    colorMirrorTo_ = item->colorMirrorTo_;
    borderColor_ = item->borderColor_;
    SetFont(item->Font());
    SetUseSystemFont(item->useSystemFont_);
    // The hot item's check border is its own: not copied.
    const TColor checkBorder = marks_.CheckBorder();
    // Copying the whole set goes past the refreshing setters, so the RefreshMenu at the end stands
    // in for them. The border has to be saved before this line, which overwrites it.
    marks_ = item->marks_;
    marks_.SetCheckBorder(checkBorder);
    RefreshMenu();
}

// ---- TRootItem ----

TRootItem::TRootItem(TMenu* Menu) : TGradientBar(Menu), font_(std::make_unique<TFont>()) {
    CopyScreenMenuFont(*font_);
    SetGradient(0xE5D7D7, 0xF7F2F2, gdHorizontal);
}

TRootItem::~TRootItem() = default;

void TRootItem::SetFont(TFont* Value) {
    font_->Assign(Value);
    RebuildMenu();
}

void TRootItem::SetUseSystemFont(bool Value) {
    // Changes the flag alone; it is UpdateFont that fetches the screen's font again.
    useSystemFont_ = Value;
    RebuildMenu();
}

TColor TRootItem::GetSelectedColor(int Index) const {
    CheckPropertyIndex(Index, 4);
    return selected_[Index];
}

// Takes indices 0 to 3. Each write rebuilds the menu, unlike the mark box colours, which only
// refresh it.
void TRootItem::SetSelectedColor(int Index, TColor Value) {
    CheckPropertyIndex(Index, 4);
    selected_[Index] = Value;
    RebuildMenu();
}

TColor TRootItem::GetHoverColor(int Index) const {
    CheckPropertyIndex(Index, 4);
    return hover_[Index];
}

void TRootItem::SetHoverColor(int Index, TColor Value) {
    CheckPropertyIndex(Index, 4);
    hover_[Index] = Value;
    RebuildMenu();
}

void TRootItem::UpdateFont() {
    // With the flag on, the copy replaces whatever SetFont stored; with it off, that font stays.
    if (useSystemFont_) {
        CopyScreenMenuFont(*font_);
    }
}

void TRootItem::Assign(TPersistent* Source) {
    auto* item = dynamic_cast<TRootItem*>(Source);
    if (item == nullptr) {
        TGradientBar::Assign(Source);
        return;
    }
    SetFont(item->Font());
    SetUseSystemFont(item->useSystemFont_);
    for (int i = 0; i < 2; ++i) {
        SetSelectedColor(i, item->selected_[i]);
    }
    selectedDirection_ = item->selectedDirection_;
    selectedBorderColor_ = item->selectedBorderColor_;
    selectedTextColor_ = item->selectedTextColor_;
    for (int i = 0; i < 2; ++i) {
        SetHoverColor(i, item->hover_[i]);
    }
    hoverDirection_ = item->hoverDirection_;
    hoverBorderColor_ = item->hoverBorderColor_;
    hoverTextColor_ = item->hoverTextColor_;
    // The mirror pair goes last, so the rebuilds these two calls ask for come after the
    // directions, borders and text colours above, which are written without one.
    SetSelectedColor(2, item->selected_[2]);
    SetSelectedColor(3, item->selected_[3]);
}

// ---- TBackground ----

TBackground::TBackground(TMenu* Menu) : TGradientBar(Menu) {
    SetGradient(0xFFFAFD, clNone, gdVertical);
    // Makes the picture now, so that its change handler is in place from the start.
    Image();
}

TBackground::~TBackground() = default;

TPicture* TBackground::Image() {
    if (!image_) {
        image_ = std::make_unique<TPicture>();
        // An edit made through the returned pointer thus counts as a change of look too. The
        // handler may capture this because the picture is owned here and goes with the object.
        image_->OnChange = [this](TObject*) { Touch(); };
    }
    // Repeated at every read, since an assignment may have put a different graphic into the
    // picture.
    if (auto* bitmap = dynamic_cast<TBitmap*>(image_->Graphic())) {
        bitmap->SetTransparent(true);
        bitmap->SetTransparentMode(tmAuto);
    }
    return image_.get();
}

void TBackground::SetImage(TPicture* Value) {
    if (Value == nullptr) {
        // The change handler goes with the picture; the next Image() call makes an empty picture
        // with a new handler.
        image_.reset();
    } else {
        Image()->Assign(Value);
    }
    // Covers the emptied case, where no picture is left to report the change.
    Touch();
    RefreshMenu();
}

// Works out each axis on its own, across first and then down. For R of 200 x 100 at (0, 0), a 40 x
// 20 picture and offsets 5 and 0, bpCenter gives (85, 40) and bpBottomRight gives (165, 80). A
// centred or right-aligned picture wider than R can start left of it, as nothing is clamped.
TPoint TBackground::CalcPicturePosition(const TRect& R) {
    TPoint at = R.TopLeft();
    TGraphic* picture = Image()->Graphic();
    // Without a picture the corner of R comes back and the offsets are not applied.
    if (picture == nullptr || picture->Empty()) {
        return at;
    }
    const int w = R.Width();
    const int h = R.Height();
    const int pw = picture->Width();
    const int ph = picture->Height();
    switch (position_) {
        case bpTopLeft:
        case bpBottomLeft:
            at.X += offsetX_;
            break;
        case bpTopRight:
        case bpBottomRight:
            at.X += w + offsetX_ - pw;
            break;
        case bpTopCenter:
        case bpBottomCenter:
        case bpCenter:
            at.X += (w - pw) / 2 + offsetX_;
            break;
        default:
            break;
    }
    switch (position_) {
        case bpTopLeft:
        case bpTopRight:
        case bpTopCenter:
            at.Y += offsetY_;
            break;
        case bpBottomLeft:
        case bpBottomRight:
        case bpBottomCenter:
            at.Y += h + offsetY_ - ph;
            break;
        case bpCenter:
            at.Y += (h - ph) / 2 + offsetY_;
            break;
        default:
            break;
    }
    return at;
}

TBitmap* TBackground::RenderBuffer() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>();
    }
    return bitmap_.get();
}

void TBackground::Assign(TPersistent* Source) {
    auto* background = dynamic_cast<TBackground*>(Source);
    if (background == nullptr) {
        TGradientBar::Assign(Source);
        return;
    }
    // Image() never returns null, so a source without a picture hands over an empty one and
    // SetImage's null branch is not taken.
    SetImage(background->Image());
    SetOffsetX(background->offsetX_);
    SetOffsetY(background->offsetY_);
    SetPosition(background->position_);
    SetColor(background->Color());
    SetColorTo(background->ColorTo());
}

// ---- TSeparator ----

TSeparator::TSeparator(TMenu* Menu) : TGradientBar(Menu) {
    SetGradient(0x8F6D6E, clNone, gdHorizontal);
}

void TSeparator::Assign(TPersistent* Source) {
    if (auto* separator = dynamic_cast<TSeparator*>(Source)) {
        width_ = separator->width_;
        gradientType_ = separator->gradientType_;
        gradientWidth_ = separator->gradientWidth_;
        margin_ = separator->margin_;
    }
    // Runs for every source: after a separator's own fields it adds the gradient, and for other
    // kinds it is the only step.
    TGradientBar::Assign(Source);
}
