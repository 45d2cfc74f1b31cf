// What holds on both customizer dialogs as shown: no caption of a visible check box, button or
// label is cut, in the font the native control draws with.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/WindowHandles.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

// The room the native control's caption takes: the text, and the box and gap before it or the
// margins around it.
inline int CaptionRoom(TWinControl& Control) {
    const QWidget* const widget = WindowHandles::WidgetOf(Control.Handle());
    const int text = QFontMetrics(widget->font()).horizontalAdvance(StripHotkey(Control.Caption()));
    const QStyle* const style = widget->style();
    if (dynamic_cast<TCheckBox*>(&Control) != nullptr) {
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget) + text;
    }
    return text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
}

inline void ExpectNoCaptionCut(TWinControl& Parent) {
    for (int i = 0; i < Parent.ControlCount(); ++i) {
        TControl* const control = Parent.Controls(i);
        if (!control->Visible()) {
            continue;
        }
        SCOPED_TRACE(control->Name().toStdString() + " \"" + control->Caption().toStdString() +
                     "\"");
        if (auto* const label = dynamic_cast<TLabel*>(control)) {
            EXPECT_GE(label->Left(), 0);
            EXPECT_LE(label->Left() + label->Width(), Parent.ClientWidth());
        } else if (dynamic_cast<TCheckBox*>(control) != nullptr ||
                   dynamic_cast<TButton*>(control) != nullptr) {
            const int room = CaptionRoom(*static_cast<TWinControl*>(control));
            EXPECT_LE(room, control->Width());
            EXPECT_LE(control->Left() + room, Parent.ClientWidth());
        }
        if (auto* const holder = dynamic_cast<TWinControl*>(control)) {
            ExpectNoCaptionCut(*holder);
        }
    }
}
