// The toolbar's simple settings: each writer stores a changed value, then lays out or
// repaints what it affects.
#include "gdiplus/GDIPicture.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "platform/graphics/Font.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/SizeConstraints.h"

namespace AdvToolBar {

namespace {
// SetShowRightHandle stores one of these two in popupIndicatorWidth_.
constexpr int kRightHandleWidth = 14;
constexpr int kNoRightHandleWidth = 4;
}  // namespace

void TAdvCustomToolBar::SetCaption(const String& Value) {
    if (Value != caption_) {
        caption_ = Value;
        Invalidate();
        // Only this caption is also passed on as the control's text; the wide caption just
        // repaints.
        SetText(Value);
    }
}

void TAdvCustomToolBar::SetWideCaption(const String& Value) {
    if (Value != wideCaption_) {
        wideCaption_ = Value;
        Invalidate();
    }
}

void TAdvCustomToolBar::SetCaptionFont(TFont* Value) {
    // Copies into the toolbar's own font object, which stays the same one. There is no comparison,
    // so each call repaints.
    captionFont_->Assign(Value);
    Invalidate();
}

void TAdvCustomToolBar::SetCaptionHeight(int Value) {
    if (Value != captionHeight_) {
        captionHeight_ = Value;
        // A hidden caption takes up no layout, so the new height is just kept; SetShowCaption lays
        // the toolbar out when the caption appears.
        if (showCaption_) {
            PositionControls(false);
            Invalidate();
        }
    }
}

void TAdvCustomToolBar::SetShowCaption(bool Value) {
    if (Value != showCaption_) {
        showCaption_ = Value;
        PositionControls(true);
        Invalidate();
    }
}

void TAdvCustomToolBar::SetCaptionPosition(TCaptionPosition Value) {
    if (Value != captionPosition_) {
        captionPosition_ = Value;
        if (showCaption_) {
            PositionControls(false);
            Invalidate();
        }
    }
}

void TAdvCustomToolBar::SetCaptionAlignment(TAlignment Value) {
    if (Value != captionAlignment_) {
        captionAlignment_ = Value;
        Invalidate();
    }
}

void TAdvCustomToolBar::SetShowOptionIndicator(bool Value) {
    if (Value != showOptionIndicator_) {
        showOptionIndicator_ = Value;
        Invalidate();
    }
}

void TAdvCustomToolBar::SetShowPopupIndicator(bool Value) {
    if (Value != showPopupIndicator_) {
        showPopupIndicator_ = Value;
        Invalidate();
    }
}

void TAdvCustomToolBar::SetShowRightHandle(bool Value) {
    if (Value == showRightHandle_) {
        return;
    }
    showRightHandle_ = Value;
    // Stored before PositionControls, so that the layout runs with the new width in place.
    popupIndicatorWidth_ = Value ? kRightHandleWidth : kNoRightHandleWidth;
    if (Visible()) {
        PositionControls(true);
        // The dock's rows are refreshed after the toolbar's own layout, once its controls have
        // been placed.
        if (toolBarState_ == tsDocked && currentDock_ != nullptr) {
            currentDock_->UpdateRowRects();
        }
    }
    Invalidate();
}

void TAdvCustomToolBar::SetAllowFloating(bool Value) {
    // While the toolbar floats the new value is dropped, not remembered for later.
    if (Value != allowFloating_ && toolBarState_ != tsFloating) {
        allowFloating_ = Value;
    }
}

void TAdvCustomToolBar::SetLocked(bool Value) {
    if (Value != locked_ && toolBarState_ != tsFloating) {
        locked_ = Value;
    }
}

void TAdvCustomToolBar::SetAutoSize(bool Value) {
    // Switching on is accepted in any state, switching off only for a tsFixed toolbar outside a
    // dock panel. SetAutoSize(false) on a docked toolbar therefore returns with autoSize_ still
    // true.
    if (Value == autoSize_ ||
        (!Value && (toolBarState_ != tsFixed || dynamic_cast<TAdvDockPanelBase*>(Parent())))) {
        return;
    }
    autoSize_ = Value;
    PositionControls(true);
    if (!Value) {
        TSizeConstraints* const constraints = Constraints();
        // Limits left over from automatic sizing would still bind the toolbar, so all four are
        // reset once the last layout is done.
        constraints->SetMaxHeight(0);
        constraints->SetMaxWidth(0);
        constraints->SetMinHeight(0);
        constraints->SetMinWidth(0);
    }
}

void TAdvCustomToolBar::SetAutoPositionControls(bool Value) {
    if (Value == autoPositionControls_ ||
        (!Value && (toolBarState_ != tsFixed || dynamic_cast<TAdvDockPanelBase*>(Parent())))) {
        return;
    }
    autoPositionControls_ = Value;
    if (Value) {
        PositionControls(true);
    } else {
        // Sizing follows positioning, so it is switched off as well. The guard above is the same
        // as SetAutoSize's, so that call is not refused for the toolbar's state.
        SetAutoSize(false);
    }
}

void TAdvCustomToolBar::SetFullSize(bool Value) {
    if (Value == fullSize_) {
        return;
    }
    fullSize_ = Value;
    // The value is kept even when the toolbar is not in a dock; only the rearranging is left out.
    if (toolBarState_ != tsDocked || currentDock_ == nullptr) {
        return;
    }
    if (Value) {
        SetParentStyler(true);
        // The dock is told before the toolbar arranges and positions its controls, so both steps
        // come after the dock's own response.
        currentDock_->ToolBarFullSizeChanged(this);
        ArrangeRecentlyUsed();
        PositionControls(false);
    } else {
        UpdateSize();
    }
}

void TAdvCustomToolBar::SetAntiAlias(TAntiAlias Value) {
    antiAlias_ = Value;
    Invalidate();
}

void TAdvCustomToolBar::SetOptionPicture(TGDIPPicture* Value) {
    optionPicture_->Assign(Value);
}

void TAdvCustomToolBar::SetOptionDisabledPicture(TGDIPPicture* Value) {
    optionDisabledPicture_->Assign(Value);
}

void TAdvCustomToolBar::SetParentOptionPicture(bool Value) {
    if (Value != parentOptionPicture_) {
        parentOptionPicture_ = Value;
        Invalidate();
    }
}

void TAdvCustomToolBar::SetOptionMenu(TPopupMenu* Value) {
    optionMenu_ = Value;
    if (Value != nullptr) {
        // Asks to be told when the menu is destroyed, since optionMenu_ would otherwise go on
        // pointing at it. Null just clears the field.
        FreeNotification(Value);
    }
}

String TAdvCustomToolBar::Version() const {
    const unsigned number = GetVersionNr();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(number >> 24)
        .arg((number >> 16) & 0xFF)
        .arg((number >> 8) & 0xFF)
        .arg(number & 0xFF);
}

}  // namespace AdvToolBar
