// Every form of the demo program as a user opens it from the list: its controls stand inside the
// form and apart, none of their captions is cut, none of them is blank; a second open brings the
// same form forward; a closed form is freed and leaves nothing of it on screen.
#include "tools/office-demo/OfficeDemoWindow.h"
#include "tools/office-demo/OfficeDemos.h"

#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanel.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <set>

namespace {

// The top-level windows on screen.
std::set<QWidget*> ShownWindows() {
    std::set<QWidget*> shown;
    for (QWidget* const widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            shown.insert(widget);
        }
    }
    return shown;
}

// The width of a caption as drawn in the font, its accelerator mark left out.
int CaptionWidth(const TFont* Font, const String& Caption) {
    return QFontMetrics(Font->ToQFont()).horizontalAdvance(StripHotkey(Caption));
}

// The room a control leaves its caption, or -1 for a control whose caption is not checked.
int CaptionRoom(const TControl* Control) {
    // A check box's caption stands right of its box.
    constexpr int kCheckBoxBox = 20;
    if (dynamic_cast<const TCheckBox*>(Control) != nullptr) {
        return Control->Width() - kCheckBoxBox;
    }
    if (dynamic_cast<const TButton*>(Control) != nullptr) {
        return Control->Width() - 4;
    }
    if (const auto* const label = dynamic_cast<const TLabel*>(Control)) {
        return label->AutoSize() ? -1 : label->Width();
    }
    if (const auto* const glow = dynamic_cast<const TAdvGlowButton*>(Control)) {
        return glow->ShowCaption() ? glow->Width() - 4 : -1;
    }
    return -1;
}

// Whether the rendered control shows more than one colour.
bool ShowsSomething(TControl* Control) {
    const QImage image = UiPixels::Render(Control);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

// The shown toolbars of a dock panel and their shown items, inside their parents.
void ExpectItemsInside(TWinControl* Dock) {
    for (int i = 0; i < Dock->ControlCount(); ++i) {
        // A toolbar too short for its items shows the rest through its chevron.
        auto* const toolBar = dynamic_cast<AdvToolBar::TAdvCustomToolBar*>(Dock->Controls(i));
        if (toolBar == nullptr || !toolBar->Visible() || toolBar->GetMissingLength() > 0) {
            continue;
        }
        SCOPED_TRACE(toolBar->Name().toStdString());
        EXPECT_LE(toolBar->BoundsRect().Bottom, Dock->ClientHeight());
        EXPECT_LE(toolBar->BoundsRect().Right, Dock->ClientWidth());
        for (int c = 0; c < toolBar->ControlCount(); ++c) {
            const TControl* const item = toolBar->Controls(c);
            if (item->Visible()) {
                SCOPED_TRACE("item " + std::to_string(c));
                EXPECT_LE(item->BoundsRect().Bottom, toolBar->ClientHeight()) << "cut";
                EXPECT_LE(item->BoundsRect().Right, toolBar->ClientWidth()) << "cut";
            }
        }
    }
}

// The demo's own controls on Parent (and in its plain panels): inside the parent's client area,
// apart from their visible siblings, their captions whole, and not blank.
void ExpectPlacedWholeAndShown(TWinControl* Parent) {
    std::vector<TRect> placed;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* const child = Parent->Controls(i);
        if (!child->Visible() || child->Width() == 0 || child->Height() == 0) {
            continue;
        }
        SCOPED_TRACE(child->ClassName().toStdString() + " " + child->Name().toStdString());
        const TRect box = child->BoundsRect();
        EXPECT_GE(box.Left, 0);
        EXPECT_GE(box.Top, 0);
        EXPECT_LE(box.Right, Parent->ClientWidth());
        EXPECT_LE(box.Bottom, Parent->ClientHeight());
        for (const TRect& other : placed) {
            const bool apart = box.Right <= other.Left || other.Right <= box.Left ||
                               box.Bottom <= other.Top || other.Bottom <= box.Top;
            EXPECT_TRUE(apart) << "overlaps a sibling";
        }
        placed.push_back(box);
        if (const int room = CaptionRoom(child); room >= 0) {
            EXPECT_LE(CaptionWidth(child->Font(), child->Caption()), room) << "caption cut";
        }
        if (auto* const panel = dynamic_cast<TPanel*>(child)) {
            ExpectPlacedWholeAndShown(panel);
            continue;
        }
        EXPECT_TRUE(ShowsSomething(child)) << "blank";
        if (auto* const dock = dynamic_cast<AdvToolBar::TAdvDockPanel*>(child)) {
            ExpectItemsInside(dock);
        }
    }
}

class OfficeDemoForms : public ApplicationFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        window = std::make_unique<TOfficeDemoWindow>(nullptr);
        UiInput::ShowForm(window.get());
        before = ShownWindows();
    }
    void TearDown() override {
        window.reset();
        ApplicationFixture::TearDown();
    }
    const TOfficeDemo& Demo() const { return OfficeDemos().at(GetParam()); }

    TemporaryRegistry config;  // forms keep their layouts in the configuration folder
    GdiplusSession gdiplus;
    std::unique_ptr<TOfficeDemoWindow> window;
    std::set<QWidget*> before;
};

TEST_P(OfficeDemoForms, OpensWithItsControlsInPlaceWholeAndDrawn) {
    ASSERT_TRUE(window->OpenDemo(Demo().name));
    TForm* const form = window->LastOpened();
    ASSERT_NE(form, nullptr);
    UiInput::ProcessEvents();
    EXPECT_TRUE(form->Visible());
    EXPECT_GT(form->ControlCount(), 0);
    ExpectPlacedWholeAndShown(form);
    String picture = QStringLiteral("demo-%1.png").arg(Demo().name);
    picture.replace(u' ', u'-');
    UiPixels::KeepForALook(UiPixels::Render(form), picture.toLatin1().constData());
}

TEST_P(OfficeDemoForms, OpensOnceAndGoesWhenClosed) {
    ASSERT_TRUE(window->OpenDemo(Demo().name));
    TForm* const form = window->LastOpened();
    UiInput::ProcessEvents();
    ASSERT_TRUE(window->OpenDemo(Demo().name));
    EXPECT_EQ(window->LastOpened(), form) << "one live form";

    form->Close();
    UiInput::ProcessEvents();
    EXPECT_EQ(window->OpenForm(GetParam()), nullptr) << "freed";
    EXPECT_EQ(window->LastOpened(), nullptr);
    EXPECT_EQ(ShownWindows(), before) << "nothing of it stays on screen";

    ASSERT_TRUE(window->OpenDemo(Demo().name));
    EXPECT_NE(window->OpenForm(GetParam()), nullptr) << "opened again";
}

std::string DemoTestName(const ::testing::TestParamInfo<int>& Info) {
    std::string name;
    for (const QChar c : OfficeDemos().at(Info.param).name) {
        if (c.isLetterOrNumber()) {
            name += char(c.toLatin1());
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, OfficeDemoForms, ::testing::Range(0, int(OfficeDemos().size())),
                         DemoTestName);

}  // namespace
