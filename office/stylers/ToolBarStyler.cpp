/*
 * Builds the appearance objects of a toolbar scheme and ties most of them to the list of
 * registered controls. A change inside a bound object fires its OnChange, which broadcasts that
 * object's setting code. Object setters copy into the owned instance and never swap the pointer,
 * so the handlers stay attached; those for bitmaps and fonts that need a broadcast send it
 * themselves. The menu styler is the exception: an external one is referenced, not copied, and the
 * internal one steps in when there is none.
 */
#include "office/stylers/ToolBarStyler.h"

#include "office/glow/GlowAppearance.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/ContainerAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/SystemFont.h"
#include "platform/core/DbgList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

// The handler holds a bare this, which relies on the styler owning the appearance: it must not be
// handed to an owner that outlives the styler.
template <typename T>
std::unique_ptr<T> TCustomAdvToolBarStyler::MakeBound(int Code) {
    auto appearance = std::make_unique<T>();
    appearance->OnChange = [this, Code](TObject*) { BroadcastChange(Code); };
    return appearance;
}

TCustomAdvToolBarStyler::TCustomAdvToolBarStyler(TComponent* AOwner)
    : TComponent(AOwner),
      appColor_(std::make_unique<TAppColor>()),
      controlList_(std::make_unique<TDbgList>()),
      backGround_(std::make_unique<TBitmap>()),
      font_(std::make_unique<TFont>()),
      dragGripImage_(std::make_unique<TBitmap>()),
      rightHandleImage_(std::make_unique<TBitmap>()) {
    captionAppearance_ = MakeBound<TCaptionAppearance>(kStylerGeneralChange);
    color_ = MakeBound<TVistaGradientBackground>(kStylerGeneralChange);
    dockColor_ = MakeBound<TGradientBackground>(kStylerGeneralChange);
    // Made without MakeBound, so it gets no handler here and a colour written into it sends no
    // code by itself.
    buttonAppearance_ = std::make_unique<TButtonAppearance>();
    // Freed through component ownership, hence the plain pointer; a smart pointer would give it a
    // second owner. It becomes the current menu styler at once, so CurrentAdvMenuStyler has an
    // answer before any external one is set.
    internalAdvMenuStyler_ = new TAdvMenuStyler(this);
    internalAdvMenuStyler_->SetName(QStringLiteral("InternalMenuStyler"));
    currentAdvMenuStyler_ = internalAdvMenuStyler_;
    colorHot_ = std::make_unique<TVistaGradientBackground>();
    // A new gradient background starts as clWhite to clBtnFace. Clearing both colours leaves the
    // toolbar's hover glow off until a scheme sets Color.
    colorHot_->SetColor(clNone);
    colorHot_->SetColorTo(clNone);
    captionFont_ = std::make_unique<TFont>();
    containerAppearance_ = MakeBound<TContainerAppearance>(kStylerContainerChanged);
    glowButtonAppearance_ = MakeBound<TGlowButtonAppearance>(kStylerGlowButtonChanged);
    compactGlowButtonAppearance_ = MakeBound<TGlowButtonAppearance>(kStylerGlowButtonChanged);
    pagerCaption_ = MakeBound<TVistaTextBackground>(kStylerPagerCaptionChanged);
    tabAppearance_ = MakeBound<TTabAppearance>(kStylerRibbonAppearanceChanged);
    pageAppearance_ = MakeBound<TVistaPageBackground>(kStylerRibbonAppearanceChanged);
    groupAppearance_ = MakeBound<TGroupAppearance>(kStylerRibbonAppearanceChanged);
    qatAppearance_ = MakeBound<TQATAppearance>(kStylerQATChanged);
    // Has to follow the creation of captionFont_, which it dereferences. It is called directly
    // because systemFont_ already starts as true, so SetSystemFont(true) would see no change and
    // do nothing.
    ApplyStylerSystemFont();
}

// Users are detached while controlList_ still exists. The destructor is defined here because the
// owned types are only forward declared in the header, and unique_ptr needs them complete to
// delete them.
TCustomAdvToolBarStyler::~TCustomAdvToolBarStyler() {
    Destroying();
    DetachUsers();
    // Controls that remove themselves later, while they learn of the end, find no list.
    controlList_.reset();
}

// Font gets the system font applied, but the caption font only takes the default name, so this
// sets neither its size nor its style.
void TCustomAdvToolBarStyler::ApplyStylerSystemFont() {
    const bool vista = IsWindowsVistaOrLater();
    ApplySystemFont(*font_, vista);
    String name;
    DefaultUIFontName(name);
    captionFont_->SetName(name);
}

void TCustomAdvToolBarStyler::SetSystemFont(bool Value) {
    // StoreChanged stands first so that the flag is stored in both directions. Turning it off
    // leaves the fonts as they are, and setting true twice applies them once.
    if (StoreChanged(systemFont_, Value) && Value) {
        ApplyStylerSystemFont();
    }
}

void TCustomAdvToolBarStyler::SetAppColor(TAppColor* Value) {
    appColor_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetBackGround(TBitmap* Value) {
    backGround_->Assign(Value);
    BroadcastChange(kStylerBackGroundChanged);
}

// The gradient's Assign fires no OnChange, so this setter sends no code; UpdateStyle tells the
// controls. Writing a single colour through Color() does broadcast.
void TCustomAdvToolBarStyler::SetColor(TVistaGradientBackground* Value) {
    color_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetDockColor(TGradientBackground* Value) {
    dockColor_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetAdvMenuStyler(TCustomAdvMenuStyler* Value) {
    // The styler watches an external menu styler, so one freed elsewhere never stays in force.
    if (advMenuStyler_ != nullptr && advMenuStyler_ != Value) {
        // Ends the watch on the menu styler being replaced; passing the same one again skips this.
        RemoveFreeNotification(advMenuStyler_);
    }
    advMenuStyler_ = Value;
    if (Value != nullptr) {
        FreeNotification(Value);
        currentAdvMenuStyler_ = Value;
        // The menu font is refreshed before the broadcast below, so controls that react to the
        // code find it up to date.
        if (Value->RootItem()->UseSystemFont()) {
            Value->RootItem()->UpdateFont();
        }
    } else {
        currentAdvMenuStyler_ = internalAdvMenuStyler_;
    }
    BroadcastChange(kStylerMenuStylerChanged);
}

void TCustomAdvToolBarStyler::SetDragGripImage(TBitmap* Value) {
    dragGripImage_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetRightHandleImage(TBitmap* Value) {
    rightHandleImage_->Assign(Value);
    BroadcastChange(kStylerGeneralChange);
}

void TCustomAdvToolBarStyler::SetFont(TFont* Value) {
    font_->Assign(Value);
    BroadcastChange(kStylerBackGroundChanged);
}

void TCustomAdvToolBarStyler::SetRoundEdges(bool Value) {
    roundEdges_ = Value;
    BroadcastChange(kStylerGeneralChange);
}

// Takes over the colours and GradientDirection only; the owned object's caption font stays.
void TCustomAdvToolBarStyler::SetButtonAppearance(TButtonAppearance* Value) {
    buttonAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetAutoThemeAdapt(bool Value) {
    autoThemeAdapt_ = Value;
}

void TCustomAdvToolBarStyler::SetColorHot(TVistaGradientBackground* Value) {
    colorHot_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetCaptionFont(TFont* Value) {
    captionFont_->Assign(Value);
    BroadcastChange(kStylerGeneralChange);
}

void TCustomAdvToolBarStyler::SetContainerAppearance(TContainerAppearance* Value) {
    containerAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetGlowButtonAppearance(TGlowButtonAppearance* Value) {
    glowButtonAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetPagerCaption(TVistaTextBackground* Value) {
    pagerCaption_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetTabAppearance(TTabAppearance* Value) {
    tabAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetPageAppearance(TVistaPageBackground* Value) {
    pageAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetCaptionAppearance(TCaptionAppearance* Value) {
    captionAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetGroupAppearance(TGroupAppearance* Value) {
    groupAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetCompactGlowButtonAppearance(TGlowButtonAppearance* Value) {
    compactGlowButtonAppearance_->Assign(Value);
}

void TCustomAdvToolBarStyler::SetQATAppearance(TQATAppearance* Value) {
    qatAppearance_->Assign(Value);
}

// Copies the part of the scheme listed here. The container, glow button, tab, page, group and
// quick access appearances, the caption font and the round edges keep this styler's values.
void TCustomAdvToolBarStyler::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TCustomAdvToolBarStyler*>(Source);
    if (source == nullptr) {
        TComponent::Assign(Source);
        return;
    }
    // Copies the settings of the source's external menu styler into the one in force here, without
    // adopting the pointer. A source that uses just its internal menu styler contributes nothing.
    if (currentAdvMenuStyler_ != nullptr && source->advMenuStyler_ != nullptr) {
        currentAdvMenuStyler_->Assign(source->advMenuStyler_);
    }
    color_->Assign(source->color_.get());
    dockColor_->Assign(source->dockColor_.get());
    // The bitmap goes in before the two setters below, since either may broadcast
    // kStylerBackGroundChanged and receivers should then find the new picture.
    backGround_->Assign(source->backGround_.get());
    SetBackGroundTransparent(source->backGroundTransparent_);
    SetBackGroundDisplay(source->backGroundDisplay_);
    font_->Assign(source->font_.get());
    SetDragGripStyle(source->dragGripStyle_);
    dragGripImage_->Assign(source->dragGripImage_.get());
    rightHandleImage_->Assign(source->rightHandleImage_.get());
    // These setters send their code only for a different value: a border width going from 2 to 3
    // broadcasts kStylerGeneralChange, 2 to 2 sends nothing. The code goes out at once, while
    // members copied further down still hold their old values.
    SetFloatingWindowBorderColor(source->floatingWindowBorderColor_);
    SetFloatingWindowBorderWidth(source->floatingWindowBorderWidth_);
    captionAppearance_->Assign(source->captionAppearance_.get());
    // Only stores the colour, with no broadcast, unlike the shadow and 3D setters below.
    SetFormBorderColor(source->formBorderColor_);
    buttonAppearance_->Assign(source->buttonAppearance_.get());
    SetShowShadow(source->showShadow_);
    SetShow3D(source->show3D_);
}

}  // namespace AdvToolBar
