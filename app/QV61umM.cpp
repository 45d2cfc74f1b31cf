/*
 * Builds the main form in its constructor, between BeginLoading and EndLoading. One FormBuilder
 * passes through the frame and page functions and gathers event bindings on the way; BindEvents
 * receives them in one go once the parts exist. The computed labels are filled in last, after
 * loading has ended.
 */
#include "app/QV61umM.h"

#include "app/FormBuilder.h"
#include "app/frame/FrameBuild.h"
#include "app/frame/FrameTables.h"
#include "app/handlers/ComputedLabels.h"
#include "app/handlers/MainWindowHandlers.h"
#include "app/pages/AnalogPages.h"
#include "app/pages/FunctionPages.h"
#include "app/pages/InputPages.h"
#include "app/pages/MirrorPages.h"
#include "app/pages/OutputPages.h"
#include "app/pages/PageHints.h"
#include "app/pages/PageParts.h"
#include "app/pages/PageTree.h"
#include "app/pages/PowerPage.h"
#include "app/pages/SystemPages.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/graphics/Resources.h"

namespace {

// The maker line of the caption is ours to word; the version date is the tool's own.
const String kCaption =
    QStringLiteral("QV61K7u-M Configuration Tool - Quorvan Version: 3 July 2015");

}  // namespace

TQV61umM::TQV61umM(TComponent* AOwner) : TBuiltForm(AOwner) {
    BeginLoading();
    SetName(QStringLiteral("QV61umM"));
    SetCaption(kCaption);
    SetBounds(0, 0, 1024, 768);
    SetPosition(poScreenCenter);
    SetColor(clBtnFace);
    SetAutoScroll(true);
    TIcon icon;
    icon.LoadFromBytes(LoadResource(ResourceType::Icon, QStringLiteral("MAINICON")));
    SetIcon(&icon);
    // The form can be built without an application object, so the global is tested before it gets
    // the same icon.
    if (Application != nullptr) {
        Application->SetIcon(&icon);
    }
    Font()->SetName(QStringLiteral("Arial"));
    // By the Windows convention a negative height measures the characters without their internal
    // leading; 11 pixels are about 8 points at 96 dpi.
    Font()->SetHeight(-11);

    FormBuilder builder(*this);
    // Bindings are recorded under the form's name, so SetName has to come first.
    builder.Bind(Name(), "OnCreate", QStringLiteral("FormCreate"));
    builder.Bind(Name(), "OnDestroy", QStringLiteral("FormDestroy"));
    frame::BuildSerial(builder, *this);
    frame::BuildTimers(builder, *this);
    frame::BuildPopupMenus(builder, *this);
    frame::BuildDialogs(builder, *this);
    frame::BuildPhoneBookPanel(builder, *this);
    frame::BuildCommsPanel(builder, *this);
    frame::BuildProgressBar(builder, *this);
    frame::BuildPager(builder, *this);
    pages::BuildPageTree(builder, *this);
    pages::BuildInputPages(builder);
    pages::BuildAnalogPages(builder, *this);
    pages::BuildOutputPages(builder);
    pages::BuildPowerPage(builder, *this);
    pages::BuildMonitorModePage(builder);
    pages::BuildHybridPage(builder, *this);
    pages::BuildDialOutPage(builder);
    pages::BuildSystemPages(builder, *this);
    pages::BuildTestPage(builder, *this);
    pages::BuildFunctionPages(builder, *this);
    pages::WriteGroupWords(builder);
    pages::ShowPageHints(*this);
    frame::BuildTransferButtons(builder, *this);
    frame::BuildStatusBar(builder, *this);
    handlers::BindFieldEvents(builder);
    // TakeBindings hands over what the builder has gathered, so a Bind call placed after this line
    // would miss BindEvents.
    BindEvents(builder.TakeBindings());
    EndLoading();
    // The labels' design captions contradict the defaults beside them until computed.
    handlers::ShowComputedValues(*this);
}
