/*
 * Keeps the settings of the side bar and its caption, and has the bound menu rebuilt when the
 * image or background is set, or the visibility of a bar in a live main menu. Font and backgrounds
 * are owned objects made in the constructors; setters assign into them and don't take over the
 * pointer passed in. TSideBar::Assign copies the bar's part and leaves the caption's part, and
 * sources of other types, to TBarCaption::Assign.
 */
#include "office/menus/SideBar.h"

#include "office/menus/GradientBars.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Menus.h"

// ---- TBarCaption ----

TBarCaption::TBarCaption() : font_(std::make_unique<TFont>()) {
    font_->SetName(QStringLiteral("Tahoma"));
    font_->SetSize(14);
    font_->SetColor(clWhite);
    font_->SetStyle({fsBold, fsItalic});
}

// Defined here because the header only forward-declares TFont, and unique_ptr needs the complete
// type to delete it.
TBarCaption::~TBarCaption() = default;

void TBarCaption::SetFont(TFont* Value) {
    font_->Assign(Value);
    captionMenu_.RebuildMenu();
}

void TBarCaption::Assign(TPersistent* Source) {
    auto* caption = dynamic_cast<TBarCaption*>(Source);
    if (caption == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    offsetY_ = caption->offsetY_;
    alignment_ = caption->alignment_;
    caption_ = caption->caption_;
    SetFont(caption->Font());
    shadowColor_ = caption->shadowColor_;
    highlightColor_ = caption->highlightColor_;
    depth_ = caption->depth_;
    direction_ = caption->direction_;
}

// ---- TSideBar ----

// Its two backgrounds have no menu: their own setters notify nobody.
TSideBar::TSideBar()
    : background_(std::make_unique<TBackground>(nullptr)),
      image_(std::make_unique<TBackground>(nullptr)) {}

TSideBar::~TSideBar() = default;

void TSideBar::SetVisible(bool Value) {
    visible_ = Value;
    auto* mainMenu = dynamic_cast<TMainMenu*>(Menu());
    // An unbound bar has a null menu, for which the cast gives null too, so only the flag is
    // stored.
    if (mainMenu != nullptr && mainMenu->WindowHandle() != nullptr) {
        RebuildMenu();
    }
}

void TSideBar::SetImage(TBackground* Value) {
    image_->Assign(Value);
    RebuildMenu();
}

void TSideBar::SetBackground(TBackground* Value) {
    background_->Assign(Value);
    // Tests the picture just assigned, so it has to follow the Assign.
    if (dynamic_cast<TBitmap*>(background_->Image()->Graphic()) != nullptr) {
        background_->RenderBuffer()->SetTransparent(true);
    }
    RebuildMenu();
}

void TSideBar::Assign(TPersistent* Source) {
    if (auto* bar = dynamic_cast<TSideBar*>(Source)) {
        SetVisible(bar->visible_);
        // Assigned directly, as the setters would each rebuild the menu.
        image_->Assign(bar->Image());
        background_->Assign(bar->Background());
        position_ = bar->position_;
        size_ = bar->size_;
        splitterWidth_ = bar->splitterWidth_;
        splitterMargin_ = bar->splitterMargin_;
        splitterGradientWidth_ = bar->splitterGradientWidth_;
        splitterGradientType_ = bar->splitterGradientType_;
        borderColor_ = bar->borderColor_;
    }
    TBarCaption::Assign(Source);
}
