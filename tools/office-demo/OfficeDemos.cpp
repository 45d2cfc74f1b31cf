#include "tools/office-demo/OfficeDemos.h"

#include "tools/office-demo/GlowButtonDemo.h"
#include "tools/office-demo/GlowButtonDemo2.h"
#include "tools/office-demo/MdiFrameDemo.h"
#include "tools/office-demo/MenuStylerDemo.h"
#include "tools/office-demo/OfficeMenusDemo.h"
#include "tools/office-demo/OwnerDrawnMenuDemo.h"

const std::vector<TOfficeDemo>& OfficeDemos() {
    static const std::vector<TOfficeDemo> demos{
        {QStringLiteral("Menu styler"), CreateMenuStylerDemo},
        {QStringLiteral("Owner-drawn menus"), CreateOwnerDrawnMenuDemo},
        {QStringLiteral("Office menus"), CreateOfficeMenusDemo},
        {QStringLiteral("Glow buttons I"), CreateGlowButtonDemo},
        {QStringLiteral("Glow buttons II"), CreateGlowButtonDemo2},
        {QStringLiteral("MDI frame"), CreateMdiFrameDemo},
    };
    return demos;
}
