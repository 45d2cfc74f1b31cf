// The status badge of the smooth controls: a small pill with a caption at the top right of
// the control, drawn by TGDIPStatus. The control places it, hit-tests it and repaints when
// any of its settings (or its appearance) changes.
#pragma once

#include "gdiplus/GDIPProgress.h"
#include "gdiplus/SettingChange.h"

#include <functional>
#include <memory>

class TGPGraphics;

class TSmoothBadge : public TPersistent {
public:
    // OwnerChanged repaints the control; it runs on every change, before OnChange.
    explicit TSmoothBadge(std::function<void()> OwnerChanged, String Caption = String());
    ~TSmoothBadge() override;

    // Copies appearance (by value), offsets, visibility and caption of another badge, without
    // repainting; other sources are ignored.
    void Assign(TPersistent* Source) override;

    bool Visible() const { return visible_; }
    void SetVisible(bool v) { Set(visible_, v); }
    const String& Caption() const { return caption_; }
    void SetCaption(const String& v) { Set(caption_, v); }
    int OffsetLeft() const { return offsetLeft_; }
    void SetOffsetLeft(int v) { Set(offsetLeft_, v); }
    int OffsetTop() const { return offsetTop_; }
    void SetOffsetTop(int v) { Set(offsetTop_, v); }
    TGDIPStatus* Appearance() const { return appearance_.get(); }
    void SetAppearance(TGDIPStatus* v);

    // Visible with a caption or a fill picture: only then drawn, hit and given room.
    bool Shows() const;
    // Where the badge lies at the top right corner (Right, Top) of a control or tab: its size
    // for the caption, at x = Right - width + 2 x OffsetLeft (twice the offset), y = Top +
    // OffsetTop.
    TRect Bounds(TGPGraphics* g, int Right, int Top = 0) const;
    // As Bounds, measured without a paint.
    TRect Bounds(int Right, int Top = 0) const;
    void Draw(TGPGraphics* g, int Right, int Top = 0) const;

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Set(T& field, const T& value) {
        if (StoreChanged(field, value))
            Changed();
    }
    void Changed();

    std::function<void()> ownerChanged_;
    int offsetTop_ = 0;
    int offsetLeft_ = 0;
    bool visible_ = false;
    String caption_;
    std::unique_ptr<TGDIPStatus> appearance_;
};
