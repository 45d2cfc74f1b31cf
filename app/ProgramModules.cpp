/*
 * Supplies the program's own module list, which RunProgram uses when the setup names no other. The
 * list is built on the first call and handed out by reference from then on. Since ending runs
 * backwards, a line's position fixes both when its library starts and how long it stays up.
 */
#include "app/ProgramModules.h"

#include "edits/ASXPVS.h"
#include "edits/AdvEditUnit.h"
#include "edits/EditPublishedProperties.h"
#include "gdiplus/AdvGDIPStartup.h"
#include "gdiplus/GdiplusPublishedProperties.h"
#include "gdiplus/StartupUnits.h"
#include "instruments/InstrumentPublishedProperties.h"
#include "office/menus/MenuUnits.h"
#include "office/toolbar/AdvDWM.h"
#include "office/toolbar/DuzUZUDIV.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/PublishedProperties.h"
#include "smooth/SmoothPublishedProperties.h"

#include <optional>

namespace {

// GDI+ lives from its module's start to its end, so every form is built and freed inside it.
std::optional<TGdiplusStartup>& GdiplusSession() {
    // Empty until the module's start fills it. Resetting it from the module's end closes the
    // session at a known point instead of during static destruction.
    static std::optional<TGdiplusStartup> session;
    return session;
}

}  // namespace

// A nullptr end becomes an empty std::function, which RunProgram skips. "gdiplus" stands second,
// so it ends next to last, after "office" back to "instruments".
const ProgramModuleList& ProgramModules() {
    // One line per library, in the order the libraries depend on each other.
    static const ProgramModuleList modules{
        {QStringLiteral("platform/ui"), &RegisterUiPublishedProperties, &HintManager::Shutdown},
        {QStringLiteral("gdiplus"),
         [] {
             GdiplusSession().emplace();
             RegisterGdiplusPublishedProperties();
         },
         [] { GdiplusSession().reset(); }},
        {QStringLiteral("instruments"), &RegisterInstrumentPublishedProperties, nullptr},
        {QStringLiteral("smooth controls"), &RegisterSmoothPublishedProperties, nullptr},
        {QStringLiteral("component units"), &StartComponentUnits, &EndComponentUnits},
        {QStringLiteral("spin buttons' theme loader"), &ASXPVS::InitializeUnit,
         &ASXPVS::FinalizeUnit},
        {QStringLiteral("toolbars' theme loader"), &DuzUZUDIV::InitializeUnit,
         &DuzUZUDIV::FinalizeUnit},
        {QStringLiteral("toolbar unit and composition loader"), &AdvToolBar::StartToolBarUnit,
         &AdvDWM::FinalizeUnit},
        {QStringLiteral("enhanced edit (OLE drag and drop)"),
         [] {
             StartAdvEditUnits();
             RegisterEditPublishedProperties();
         },
         &EndAdvEditUnits},
        {QStringLiteral("office"), &StartAdvMenuUnits, &EndAdvMenuUnits},
    };
    return modules;
}
