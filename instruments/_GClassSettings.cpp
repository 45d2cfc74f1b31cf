/*
 * Supplies the settings objects that instrument controls are built from and the way they report
 * changes. A setter stores a value that differs and calls Change, which ends in the owner's
 * OnChange handler if one is set. Copying from an object of the same type writes the fields first
 * and notifies once; another source type is left to the base class.
 */
#include "instruments/_GClassSettings.h"

void TAbInfo::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TAbInfo*>(Source)) {
        About = other->About;
        Version = other->Version;
        Copyright = other->Copyright;
        Contact = other->Contact;
        Web = other->Web;
        NoComp = other->NoComp;
        return;
    }
    TPersistent::Assign(Source);
}

TAbInfo* SharedAbInfo() {
    // The texts are filled in by the initializer, which the language runs once, at the first call,
    // so no caller gets the object half filled.
    static TAbInfo* const info = [] {
        static TAbInfo shared;
        shared.About = QStringLiteral("Instrument controls");
        shared.Version = QStringLiteral("1.0");
        shared.Copyright = QStringLiteral("Part of the QV61K7u-M configuration tool");
        shared.Contact = QStringLiteral("the tool's maintainers");
        shared.Web = QStringLiteral("none");
        return &shared;
    }();
    return info;
}

void TAbPersistent::Change() {
    ChangeObject(this);
}

void TAbPersistent::ChangeObject(TObject* Sender) {
    if (OnChange) {
        OnChange(Sender);
    }
}

void TAbOffset::Store(int& field, int value) {
    StoreAndChange(*this, field, value);
}

// The bevel's Assign relies on this being silent, as it sends one notification of its own
// afterwards.
void TAbOffset::Write(int ATop, int ALeft, int ABottom, int ARight) {
    top_ = ATop;
    left_ = ALeft;
    bottom_ = ABottom;
    right_ = ARight;
}

TRect TAbOffset::SetOffset(const TRect& R) const {
    TRect result = R;
    ShrinkRectSides(result, left_, top_, right_, bottom_);
    return result;
}

void TAbOffset::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TAbOffset*>(Source)) {
        Write(other->top_, other->left_, other->bottom_, other->right_);
        // Unlike the setters, this notifies even if all four margins were already the same.
        Change();
        return;
    }
    TAbPersistent::Assign(Source);
}

void TAbGradSettings::SetColorFrom(TColor Value) {
    StoreAndChange(*this, colorFrom_, Value);
}

void TAbGradSettings::SetColorTo(TColor Value) {
    StoreAndChange(*this, colorTo_, Value);
}

void TAbGradSettings::SetVisible(bool Value) {
    StoreAndChange(*this, visible_, Value);
}

void TAbGradSettings::SetStyle(TGradientStyle Value) {
    StoreAndChange(*this, style_, Value);
}

void TAbGradSettings::Paint(TCanvas* Canvas, const TRect& R) const {
    FillGradient(Canvas, R, colorFrom_, style_, colorTo_);
}

void TAbGradSettings::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TAbGradSettings*>(Source)) {
        colorFrom_ = other->colorFrom_;
        colorTo_ = other->colorTo_;
        visible_ = other->visible_;
        style_ = other->style_;
        // One notification covers all four fields, also when none of them differs.
        Change();
        return;
    }
    TAbPersistent::Assign(Source);
}
