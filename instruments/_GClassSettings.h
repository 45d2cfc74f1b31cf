// The common settings objects of the instrument controls: the shared about-information, the
// base of every settings sub-object (change notification to its owner), inner margins and
// surface gradients.
#pragma once

#include "instruments/_AbProc.h"
#include "platform/core/Classes.h"

// About the library; one shared instance that every control refers to and none frees.
class TAbInfo : public TPersistent {
public:
    String About;
    String Version;
    String Copyright;
    String Contact;
    String Web;
    int NoComp = 0;

    void Assign(TPersistent* Source) override;
};

// The process-wide about-information object.
TAbInfo* SharedAbInfo();

class TAbPersistent : public TPersistent {
public:
    TNotifyEvent OnChange;

    // Fires OnChange with the object itself as sender.
    virtual void Change();
    // Fires OnChange with the given sender.
    virtual void ChangeObject(TObject* Sender);
};

class TAbOffset : public TAbPersistent {
public:
    int Top() const { return top_; }
    int Left() const { return left_; }
    int Right() const { return right_; }
    int Bottom() const { return bottom_; }
    void SetTop(int Value) { Store(top_, Value); }
    void SetLeft(int Value) { Store(left_, Value); }
    void SetRight(int Value) { Store(right_, Value); }
    void SetBottom(int Value) { Store(bottom_, Value); }

    // Stores all four without notification.
    void Write(int ATop, int ALeft, int ABottom, int ARight);
    // R shrunk by the four margins.
    TRect SetOffset(const TRect& R) const;

    void Assign(TPersistent* Source) override;

private:
    void Store(int& field, int value);

    int top_ = 0;
    int left_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

class TAbGradSettings : public TAbPersistent {
public:
    TColor ColorFrom() const { return colorFrom_; }
    TColor ColorTo() const { return colorTo_; }
    bool Visible() const { return visible_; }
    TGradientStyle Style() const { return style_; }
    void SetColorFrom(TColor Value);
    void SetColorTo(TColor Value);
    void SetVisible(bool Value);
    void SetStyle(TGradientStyle Value);

    // Fills R with the gradient.
    void Paint(TCanvas* Canvas, const TRect& R) const;

    void Assign(TPersistent* Source) override;

private:
    TColor colorFrom_ = TColor(RGB(226, 226, 226));
    TColor colorTo_ = TColor(RGB(143, 143, 143));
    bool visible_ = false;
    TGradientStyle style_ = gsHorizontal1;
};

// Stores a changed value and notifies: the setter pattern of every settings object.
template <typename T>
void StoreAndChange(TAbPersistent& Owner, T& Field, const T& Value) {
    if (Field != Value) {
        Field = Value;
        Owner.Change();
    }
}
