/*
 * Builds a form whose toolbar the user can rearrange, and finds its parts again for callers. The
 * toolbar is filled and given its icon list, then the customizer gets its layout file and two
 * commands and is attached to the toolbar last, all between BeginLoading and EndLoading. The
 * components made here are owned by the form, and the lookup functions depend on the names set
 * while building.
 */
#include "tools/office-demo/CustomizerDemo.h"

#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "tools/office-demo/OfficeDemos.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

namespace {

constexpr int kCustomizerDemoGlyph = 16;

// A coloured square whose fuchsia corner is the glyph's transparent key.
void SetCustomizerDemoGlyph(AdvToolBar::TAdvToolBarButton& Button, TColor Color) {
    TBitmap glyph(kCustomizerDemoGlyph, kCustomizerDemoGlyph);
    TCanvas* const canvas = glyph.Canvas();
    canvas->Brush()->SetColor(clFuchsia);
    // The whole 16 by 16 bitmap is filled with the key colour first; the square over it runs from
    // 2 to 14, which leaves a rim of two pixels. Color must differ from clFuchsia, or the square
    // would turn transparent too.
    canvas->FillRect(TRect(0, 0, kCustomizerDemoGlyph, kCustomizerDemoGlyph));
    canvas->Brush()->SetColor(Color);
    canvas->FillRect(TRect(2, 2, kCustomizerDemoGlyph - 2, kCustomizerDemoGlyph - 2));
    Button.SetGlyph(&glyph);
}

void AddDemoButton(TForm* Form, AdvToolBar::TAdvToolBar* ToolBar, const char* Name,
                   const char* Caption, TColor Color) {
    // The form owns the button; SetAdvToolBar puts it on the bar once its name, texts and glyph
    // are set.
    auto* const button = new AdvToolBar::TAdvToolBarButton(Form);
    button->SetName(QString::fromLatin1(Name));
    button->SetCaption(QString::fromLatin1(Caption));
    button->SetHint(QString::fromLatin1(Caption));
    SetCustomizerDemoGlyph(*button, Color);
    button->SetAdvToolBar(ToolBar);
}

// The icons the commands' buttons may take: a square in each colour.
TImageList* NewCustomizerDemoImages(TForm* Form) {
    auto* const images = new TImageList(Form);
    images->SetName(QStringLiteral("EditImages"));
    images->SetSize(kCustomizerDemoGlyph, kCustomizerDemoGlyph);
    for (const QColor colour :
         {QColor(200, 60, 60), QColor(60, 120, 200), QColor(230, 170, 40), QColor(120, 60, 160)}) {
        QImage image(kCustomizerDemoGlyph, kCustomizerDemoGlyph, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the rim has to be cleared. Here alpha marks what
        // is transparent, with no key colour as in the buttons' own glyphs.
        image.fill(Qt::transparent);
        for (int y = 3; y < kCustomizerDemoGlyph - 3; ++y) {
            for (int x = 3; x < kCustomizerDemoGlyph - 3; ++x) {
                image.setPixelColor(x, y, colour);
            }
        }
        images->AddImage(image);
    }
    return images;
}

}  // namespace

TForm* CreateCustomizerDemo(TComponent* Owner) {
    TForm* const form =
        NewDemoForm(Owner, QStringLiteral("Customizer"), 360, 160, CustomizerDemoLayout::kFormWidth,
                    CustomizerDemoLayout::kFormHeight);
    // Built as a designed form is loaded: once the toolbar has loaded, the customizer snapshots
    // it and applies the layout the user made last time.
    form->BeginLoading();
    auto* const dock = new AdvToolBar::TAdvDockPanel(form);
    dock->SetName(QStringLiteral("TopDock"));
    dock->SetAlign(AdvToolBar::daTop);
    dock->SetParent(form);
    auto* const toolBar = new AdvToolBar::TAdvToolBar(form);
    toolBar->SetName(QStringLiteral("EditToolBar"));
    toolBar->SetCaption(QStringLiteral("Edit"));
    toolBar->SetAutoOptionMenu(true);
    toolBar->SetImages(NewCustomizerDemoImages(form));
    toolBar->SetParent(dock);
    AddDemoButton(form, toolBar, "CutButton", "Cut", 0x004040C0);
    AddDemoButton(form, toolBar, "CopyButton", "Copy", 0x00C08040);
    AddDemoButton(form, toolBar, "PasteButton", "Paste", 0x0040A040);
    auto* const separator = new AdvToolBar::TAdvToolBarSeparator(form);
    separator->SetName(QStringLiteral("EditSeparator"));
    separator->SetAdvToolBar(toolBar);
    AddDemoButton(form, toolBar, "UndoButton", "Undo", 0x00808080);

    auto* const status = new TLabel(form);
    status->SetName(QStringLiteral("StatusLabel"));
    status->SetParent(form);
    status->SetBounds(8, 100, 300, 16);
    status->SetCaption(QStringLiteral("Options > Customize Edit rearranges the toolbar."));

    auto* const customizer = new AdvToolBar::ROdeVavaZirUrezivedez(form);
    customizer->SetName(QStringLiteral("EditCustomizer"));
    customizer->SetFileName(QString::fromLatin1(CustomizerDemoLayout::kLayoutFile));
    int icon = 0;
    for (const char* caption : {"Select All", "Find Text"}) {
        AdvToolBar::TATBCommand* const command = customizer->Commands()->Add();
        command->SetCaption(QString::fromLatin1(caption));
        // "Select All" takes icon 0 and "Find Text" icon 1, the first two of the four in the
        // toolbar's list.
        command->SetItemIndex(icon++);
        // The handler runs after this loop has ended, so it captures its own copy of the text; the
        // label it points to belongs to the form, as the customizer does.
        const String text = QString::fromLatin1(caption);
        command->OnExecute = [status, text](TObject*) {
            status->SetCaption(text + QStringLiteral(" clicked"));
        };
    }
    // File name, commands and toolbar contents have to be in place by EndLoading, when the
    // customizer takes its snapshot and applies the stored layout. A button added later would be
    // missing from the snapshot.
    customizer->SetAdvToolBar(toolBar);
    form->EndLoading();
    return form;
}

// The name has to match the one given in CreateCustomizerDemo. The cast yields null when the
// component found is of another type, and passes on a null lookup.
AdvToolBar::TAdvToolBar* CustomizerDemoToolBar(TForm* Form) {
    return dynamic_cast<AdvToolBar::TAdvToolBar*>(
        Form->FindComponent(QStringLiteral("EditToolBar")));
}

AdvToolBar::ROdeVavaZirUrezivedez* CustomizerDemoCustomizer(TForm* Form) {
    return dynamic_cast<AdvToolBar::ROdeVavaZirUrezivedez*>(
        Form->FindComponent(QStringLiteral("EditCustomizer")));
}

TLabel* CustomizerDemoStatus(TForm* Form) {
    return dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("StatusLabel")));
}
