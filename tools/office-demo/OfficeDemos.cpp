#include "tools/office-demo/OfficeDemos.h"

#include "tools/office-demo/MdiFrameDemo.h"
#include "tools/office-demo/MenuStylerDemo.h"

const std::vector<TOfficeDemo>& OfficeDemos() {
    static const std::vector<TOfficeDemo> demos{
        {QStringLiteral("Menu styler"), CreateMenuStylerDemo},
        {QStringLiteral("MDI frame"), CreateMdiFrameDemo},
    };
    return demos;
}
