// The colours of the application button and the Office 2013 accents.
#pragma once

#include "office/stylers/ChangeNotifier.h"
#include "platform/graphics/Colors.h"

namespace AdvToolBar {

// The nine colours, copied as a whole.
struct TAppColors {
    TColor AppButtonColor = 0xC67200;
    TColor AppButtonHoverColor = 0xFFAC3C;
    TColor TextColor = 0xFFFFFF;
    TColor HoverColor = 0xF7E6CD;
    TColor HoverTextColor = 0x000000;
    TColor HoverBorderColor = 0xE7BE7A;
    TColor SelectedColor = 0xE7BE7A;
    TColor SelectedTextColor = 0x000000;
    TColor SelectedBorderColor = 0xE7BE7A;
};

class TAppColor : public TChangeNotifier {
public:
    QV_NOTIFY_PROPERTY(TColor, AppButtonColor, colors_.AppButtonColor)
    QV_NOTIFY_PROPERTY(TColor, AppButtonHoverColor, colors_.AppButtonHoverColor)
    QV_NOTIFY_PROPERTY(TColor, TextColor, colors_.TextColor)
    QV_NOTIFY_PROPERTY(TColor, HoverColor, colors_.HoverColor)
    QV_NOTIFY_PROPERTY(TColor, HoverTextColor, colors_.HoverTextColor)
    QV_NOTIFY_PROPERTY(TColor, HoverBorderColor, colors_.HoverBorderColor)
    QV_NOTIFY_PROPERTY(TColor, SelectedColor, colors_.SelectedColor)
    QV_NOTIFY_PROPERTY(TColor, SelectedTextColor, colors_.SelectedTextColor)
    QV_NOTIFY_PROPERTY(TColor, SelectedBorderColor, colors_.SelectedBorderColor)

    // From another application colour set: all nine, silently; any other source is ignored.
    void Assign(TPersistent* Source) override;

private:
    TAppColors colors_;
};

}  // namespace AdvToolBar
