// The caption band of the ribbon above its tabs.
#pragma once

#include "office/stylers/ChangeNotifier.h"
#include "platform/core/String.h"

namespace AdvToolBar {

class TAdvPageCaption : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(bool, Visible, visible_)
    QV_NOTIFY_PROPERTY(int, Height, height_)
    QV_NOTIFY_PROPERTY(String, Caption, caption_)
    QV_NOTIFY_PROPERTY(String, WideCaption, wideCaption_)
    // The left offset of the title text.
    QV_NOTIFY_PROPERTY(int, Indent, indent_)
    // The width at the right of the band that the quick access toolbar never covers.
    QV_NOTIFY_PROPERTY(int, MinWidth, minWidth_)
    // The right inset of the title text, kept by the pager's caption buttons.
    QV_FIELD_PROPERTY(int, RightIndent, rightIndent_)

    // From a caption: Caption and Height stored without notifying, Visible, Indent and MinWidth
    // through their writers; WideCaption and the right indent stay. Any other source raises
    // the conversion error.
    void Assign(TPersistent* Source) override;

private:
    bool visible_ = true;
    int height_ = 27;
    String caption_;
    String wideCaption_;
    int indent_ = 100;
    int minWidth_ = 100;
    int rightIndent_ = 0;
};

}  // namespace AdvToolBar
