// The link look of TAdvEdit: a text that is a link shows underlined in URLColor and opens
// through the shell when clicked.
#include "edits/AdvEdit.h"

#include "platform/graphics/Font.h"
#include "platform/system/ShellOpen.h"

bool TAdvEdit::IsLinkText(const String& Value) {
    return Value.contains(QStringLiteral("://")) || Value.indexOf(u'@') >= 1 ||
           Value.toLower().startsWith(QStringLiteral("www."));
}

void TAdvEdit::UpdateLinkLook() {
    if (!showURL_) {
        return;
    }
    const bool link = IsURLText(Text());
    if (link == isUrl_) {
        return;
    }
    isUrl_ = link;
    TFontStyles style = Font()->Style();
    if (link) {
        // The label no longer takes the field's (now underlined, link-coloured) font.
        parentFnt_ = false;
        style.Include(fsUnderline);
        Font()->SetStyle(style);
        ShowFontColor(urlColor_);
        SetCursor(crHandPoint);
    } else {
        style.Exclude(fsUnderline);
        Font()->SetStyle(style);
        ShowFontColor(fontColor_);
        SetCursor(crDefault);
    }
    Invalidate();
}

bool TAdvEdit::ClickLink() {
    if (!isUrl_ || !showURL_ || !Focused()) {
        return false;
    }
    bool show = true;
    if (OnURLClick) {
        OnURLClick(this, Text(), show);
    }
    if (show) {
        winapi::ShellExecute(Handle(), QStringLiteral("open"), Text(), String(), String(),
                             winapi::SW_SHOWNORMAL);
    }
    return true;
}
