/*
 * Checks which writes to a styler reach the menu bound to it, and whether they ask for a refresh
 * or for a rebuild. Most tests use a StyledMenu, which pairs a styler with a recording menu, write
 * through one of the styler's sub-objects and then compare the text returned by Take. The others
 * watch notifications directly, to cover unbound stylers, plain menus and a menu that is freed
 * while still bound. Button appearances report through their own OnChange event, and indexed
 * colours must reject a bad index before storing or telling anything.
 */
#include "tests/office/menus/RecordingMenu.h"

#include "office/menus/AdvMenuUtil.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PopupMenu.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// One write and the notifications it must cause. The expected text is empty for none, and several
// are listed in order with a space between, as in "refresh refresh".
struct WriteCase {
    const char* write;
    std::function<void(TAdvMenuStyler&)> apply;
    const char* told;
};

// The table is the contract between setters and menu. Fonts and the icon bar size cause a rebuild,
// glyphs and check or radio colours a refresh, and many plain colours nothing. The root item's
// selected and hover colours are an exception among colours, as they rebuild. The route matters
// too: SetCheckColor on the icon bar refreshes, while setting the check border through Marks() is
// silent.
TEST(MenuStylerNotification, EachWriteTellsTheBoundMenuWhatItNeeds) {
    // These locals are captured by reference in the table's lambdas, so they have to be declared
    // before it and live as long.
    TFont font;
    font.SetName(QStringLiteral("Tahoma"));
    TBitmap glyph(3, 3);
    TPicture picture;
    TBackground background(nullptr);
    const WriteCase table[] = {
        {"IconBar.Color", [](auto& s) { s.IconBar()->SetColor(clRed); }, ""},
        {"IconBar.ColorTo", [](auto& s) { s.IconBar()->SetColorTo(clRed); }, ""},
        {"Background.Color", [](auto& s) { s.Background()->SetColor(clRed); }, ""},
        {"RootItem.GradientDirection",
         [](auto& s) { s.RootItem()->SetGradientDirection(gdVertical); }, ""},
        {"Separator.ColorTo", [](auto& s) { s.Separator()->SetColorTo(clRed); }, ""},
        {"IconBar.CheckColor", [](auto& s) { s.IconBar()->SetCheckColor(0, clRed); }, "refresh"},
        {"IconBar.RadioColorTo", [](auto& s) { s.IconBar()->SetRadioColor(1, clRed); }, "refresh"},
        {"IconBar.Size", [](auto& s) { s.IconBar()->SetSize(30); }, "rebuild"},
        {"IconBar.CheckBorder", [](auto& s) { s.IconBar()->Marks().SetCheckBorder(clRed); }, ""},
        {"SelectedItem.CheckColorTo", [](auto& s) { s.SelectedItem()->SetCheckColor(1, clRed); },
         "refresh"},
        {"SelectedItem.RadioColor", [](auto& s) { s.SelectedItem()->SetRadioColor(0, clRed); },
         "refresh"},
        {"SelectedItem.Font", [&](auto& s) { s.SelectedItem()->SetFont(&font); }, "rebuild"},
        {"SelectedItem.NotesFont", [&](auto& s) { s.SelectedItem()->SetNotesFont(&font); },
         "rebuild"},
        {"SelectedItem.UseSystemFont", [](auto& s) { s.SelectedItem()->SetUseSystemFont(false); },
         "rebuild"},
        {"SelectedItem.ColorMirror", [](auto& s) { s.SelectedItem()->SetColorMirror(clRed); }, ""},
        {"SelectedItem.BorderColor", [](auto& s) { s.SelectedItem()->SetBorderColor(clRed); }, ""},
        {"RootItem.SelectedColorMirrorTo",
         [](auto& s) { s.RootItem()->SetSelectedColor(3, clRed); }, "rebuild"},
        {"RootItem.HoverColor", [](auto& s) { s.RootItem()->SetHoverColor(0, clRed); }, "rebuild"},
        {"RootItem.Font", [&](auto& s) { s.RootItem()->SetFont(&font); }, "rebuild"},
        {"RootItem.UseSystemFont", [](auto& s) { s.RootItem()->SetUseSystemFont(false); },
         "rebuild"},
        {"RootItem.HoverTextColor", [](auto& s) { s.RootItem()->SetHoverTextColor(clRed); }, ""},
        {"Glyphs.SubMenu", [&](auto& s) { s.Glyphs()->SetSubMenu(&glyph); }, "refresh"},
        {"Glyphs.Check", [&](auto& s) { s.Glyphs()->SetCheck(&glyph); }, "refresh"},
        {"Glyphs.Radio", [&](auto& s) { s.Glyphs()->SetRadio(&glyph); }, "refresh"},
        {"SideBar.Font", [&](auto& s) { s.SideBar()->SetFont(&font); }, ""},
        {"SideBar.Image", [&](auto& s) { s.SideBar()->SetImage(&background); }, "rebuild"},
        {"SideBar.Background", [&](auto& s) { s.SideBar()->SetBackground(&background); },
         "rebuild"},
        {"SideBar.Size", [](auto& s) { s.SideBar()->SetSize(40); }, ""},
        {"SideBar.SplitterColor", [](auto& s) { s.SideBar()->SetSplitterColor(clRed); }, ""},
        {"SideBar.Caption", [](auto& s) { s.SideBar()->SetCaption(QStringLiteral("Q")); }, ""},
        {"Background.Image", [&](auto& s) { s.Background()->SetImage(&picture); }, "refresh"},
        {"Background.Position", [](auto& s) { s.Background()->SetPosition(bpXY); }, ""},
        {"Separator.Margin", [](auto& s) { s.Separator()->SetMargin(5); }, ""},
        // The background's picture is copied through its setter, which refreshes too.
        {"Styler.Background", [&](auto& s) { s.SetBackground(&background); }, "refresh refresh"},
        {"Styler.Glyphs", [](auto& s) { s.SetGlyphs(s.Glyphs()); }, "refresh"},
        {"Styler.Separator", [](auto& s) { s.SetSeparator(s.Separator()); }, "refresh"},
        {"Styler.Font", [&](auto& s) { s.SetFont(&font); }, "rebuild"},
        {"Styler.NotesFont", [&](auto& s) { s.SetNotesFont(&font); }, "rebuild"},
        {"Styler.AntiAlias", [](auto& s) { s.SetAntiAlias(aaClearType); }, "rebuild"},
        {"Styler.UseSystemFont", [](auto& s) { s.SetUseSystemFont(false); }, "rebuild"},
        {"Styler.MenuBorderColor", [](auto& s) { s.SetMenuBorderColor(clRed); }, ""},
        {"Styler.ButtonAppearance", [](auto& s) { s.SetButtonAppearance(s.ButtonAppearance()); },
         ""},
    };
    for (const WriteCase& c : table) {
        SCOPED_TRACE(c.write);
        // A new pair for each row keeps one write from changing the starting state or the recorded
        // text of the next. Binding the menu is not part of that text, since rows that expect
        // nothing compare with an empty string.
        StyledMenu styled;
        c.apply(*styled.styler);
        EXPECT_EQ(styled.Take(), c.told);
    }
}

// A size below 16 is raised to 16 rather than refused, so 10 becomes 16 while 30 is kept. The
// raised write still rebuilds, and the update counter goes from 1 to 2 over the two writes.
TEST(MenuStylerNotification, IconBarSizeIsAtLeastSixteen) {
    StyledMenu styled;
    styled.styler->IconBar()->SetSize(10);
    EXPECT_EQ(styled.styler->IconBar()->Size(), 16);
    EXPECT_EQ(styled.Take(), "rebuild");
    EXPECT_EQ(styled.menu->updates, 1);
    styled.styler->IconBar()->SetSize(30);
    EXPECT_EQ(styled.styler->IconBar()->Size(), 30);
    EXPECT_EQ(styled.menu->updates, 2);
}

// The flag is stored in both cases, but the menu is told only once it has a window handle. The
// first write therefore leaves the text empty, and the second, made after the handle is set,
// yields "rebuild".
TEST(MenuStylerNotification, SideBarVisibleRebuildsOnlyAMainMenuWithAWindow) {
    StyledMenu styled;
    styled.styler->SideBar()->SetVisible(true);
    EXPECT_TRUE(styled.styler->SideBar()->Visible());
    EXPECT_EQ(styled.Take(), "");
    TForm form(nullptr);
    // Supplies a handle from a real form. Without it the next write would be as silent as the
    // first one.
    styled.menu->SetWindowHandle(form.Handle());
    styled.styler->SideBar()->SetVisible(false);
    EXPECT_FALSE(styled.styler->SideBar()->Visible());
    EXPECT_EQ(styled.Take(), "rebuild");
}

// Setters must work without anyone to tell: the value is stored and no notification is sent. A
// plain TPopupMenu can be bound, and the sub-objects return it, but neither the binding nor later
// writes are reported.
TEST(MenuStylerNotification, UnboundStylerAndPlainMenusAreNeverTold) {
    std::string log;
    // The log is declared first because the callback holds a reference to it and must not outlive
    // it.
    ScopedMenuStyleWatch watch([&](IAdvMenu*, bool) { log += "told"; });
    TAdvMenuStyler unbound(nullptr);
    unbound.IconBar()->SetSize(40);
    unbound.SetAntiAlias(aaAntiAlias);
    EXPECT_EQ(unbound.IconBar()->Size(), 40);

    TPopupMenu plain(nullptr);
    TAdvMenuStyler styler(nullptr);
    styler.SetMenu(&plain);
    EXPECT_EQ(styler.IconBar()->Menu(), &plain);
    styler.IconBar()->SetSize(40);
    styler.SetFont(styler.Font());
    EXPECT_EQ(log, "");
}

// Colours and the gradient direction fire the event only when the value differs from the stored
// one. Assigning the caption font fires on each call, even with the font it already has.
TEST(MenuStylerNotification, ButtonAppearanceFiresOnChangeOnlyForAChange) {
    TButtonAppearance appearance;
    int changes = 0;
    appearance.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &appearance);
        ++changes;
    };
    const std::function<void(TColor)> colourWrites[] = {
        [&](TColor v) { appearance.SetColor(v); },
        [&](TColor v) { appearance.SetColorTo(v); },
        [&](TColor v) { appearance.SetHoverColor(v); },
        [&](TColor v) { appearance.SetHoverColorTo(v); },
        [&](TColor v) { appearance.SetDownColor(v); },
        [&](TColor v) { appearance.SetDownColorTo(v); },
        [&](TColor v) { appearance.SetBorderColor(v); },
    };
    for (const auto& write : colourWrites) {
        changes = 0;
        // The value matches none of the seven defaults, so the first write is a real change. The
        // second repeats it and must stay silent, leaving the count at 1.
        write(0x123456);
        write(0x123456);
        EXPECT_EQ(changes, 1);
    }
    changes = 0;
    // Vertical is already the default, so this write changes nothing. Horizontal then brings the
    // count to 1, and the two font assignments below bring it to 3.
    appearance.SetGradientDirection(gdVertical);
    EXPECT_EQ(changes, 0);
    appearance.SetGradientDirection(gdHorizontal);
    EXPECT_EQ(changes, 1);
    appearance.SetCaptionFont(appearance.CaptionFont());
    appearance.SetCaptionFont(appearance.CaptionFont());
    EXPECT_EQ(changes, 3);

    // Editing the font in place goes round the setter and does not fire. Turning the system font
    // off keeps the edited face, and turning it on again replaces Courier New with Segoe UI.
    // Neither switch fires, so the count is still 3 at the end.
    appearance.CaptionFont()->SetName(QStringLiteral("Courier New"));
    appearance.SetUseSystemFont(false);
    EXPECT_EQ(appearance.CaptionFont()->Name(), QStringLiteral("Courier New"));
    appearance.SetUseSystemFont(true);
    EXPECT_EQ(appearance.CaptionFont()->Name(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(changes, 3);
}

// Binding must pass the menu on to the sub-objects and cause exactly one refresh, not one per
// sub-object. When the menu is freed first, the styler and these sub-objects must all drop their
// pointers, or a later write would reach a destroyed menu.
TEST(MenuStylerBinding, MenuWriteBindsEverySubObjectAndFreeingTheMenuUnbinds) {
    std::string log;
    ScopedMenuStyleWatch watch([&](IAdvMenu*, bool Rebuild) { log += Rebuild ? "B" : "R"; });
    TAdvMenuStyler styler(nullptr);
    // Held by a unique_ptr so that the menu can be destroyed while the styler is still alive.
    auto menu = std::make_unique<RecordingMenu>(nullptr);
    styler.SetMenu(menu.get());
    EXPECT_EQ(log, "R");
    EXPECT_EQ(styler.Menu(), menu.get());
    const TMenuLink* links[] = {styler.Background(), styler.IconBar(), styler.SelectedItem(),
                                styler.RootItem(),   styler.Glyphs(),  styler.SideBar(),
                                styler.Separator()};
    for (const TMenuLink* link : links) {
        EXPECT_EQ(link->Menu(), menu.get());
    }
    // The side bar's image background is not bound along with the side bar itself.
    EXPECT_EQ(styler.SideBar()->Image()->Menu(), nullptr);

    menu.reset();
    EXPECT_EQ(styler.Menu(), nullptr);
    for (const TMenuLink* link : links) {
        EXPECT_EQ(link->Menu(), nullptr);
    }
    // Removes the refresh logged by the binding, so the final check sees only what the size write
    // causes.
    log.clear();
    styler.IconBar()->SetSize(50);
    EXPECT_EQ(log, "");
}

// Describes one indexed colour accessor. Valid indices run from 0 to count - 1, and the two
// functions hide which sub-object the accessor belongs to.
struct IndexCase {
    const char* accessor;
    int count;
    std::function<TColor(TAdvMenuStyler&, int)> read;
    std::function<void(TAdvMenuStyler&, int, TColor)> write;
};

// Both reading and writing with a bad index must raise EInvalidPropertyIndex. A rejected write may
// neither alter a colour nor notify the bound menu.
TEST(MenuStylerIndexedColours, IndicesOutsideTheRangeRaiseAndStoreNothing) {
    const IndexCase table[] = {
        {"Color", 2, [](auto& s, int i) { return s.Separator()->GetColor(i); },
         [](auto& s, int i, TColor v) { s.Separator()->SetColor(i, v); }},
        {"CheckColor", 2, [](auto& s, int i) { return s.IconBar()->Marks().GetCheckColor(i); },
         [](auto& s, int i, TColor v) { s.IconBar()->SetCheckColor(i, v); }},
        {"RadioColor", 2, [](auto& s, int i) { return s.SelectedItem()->Marks().GetRadioColor(i); },
         [](auto& s, int i, TColor v) { s.SelectedItem()->SetRadioColor(i, v); }},
        {"SelectedColor", 4, [](auto& s, int i) { return s.RootItem()->GetSelectedColor(i); },
         [](auto& s, int i, TColor v) { s.RootItem()->SetSelectedColor(i, v); }},
        {"HoverColor", 4, [](auto& s, int i) { return s.RootItem()->GetHoverColor(i); },
         [](auto& s, int i, TColor v) { s.RootItem()->SetHoverColor(i, v); }},
    };
    for (const IndexCase& c : table) {
        SCOPED_TRACE(c.accessor);
        StyledMenu styled;
        TAdvMenuStyler& styler = *styled.styler;
        // Snapshot of the valid entries, compared after the failed writes to show that none landed
        // in a neighbouring slot.
        std::vector<TColor> before;
        for (int i = 0; i < c.count; ++i) {
            before.push_back(c.read(styler, i));
        }
        // The nearest invalid value on each side. For an accessor with 4 entries these are -1 and
        // 4, and the messages end in "index -1." and "index 4.".
        for (const int bad : {-1, c.count}) {
            const String message = QStringLiteral("Invalid property index %1.").arg(bad);
            try {
                c.write(styler, bad, clRed);
                // Reached only if the write did not throw. It records the failure and lets the
                // remaining checks run.
                ADD_FAILURE() << "write " << bad;
            } catch (const EInvalidPropertyIndex& e) {
                EXPECT_EQ(e.Message(), message);
            }
            try {
                c.read(styler, bad);
                ADD_FAILURE() << "read " << bad;
            } catch (const EInvalidPropertyIndex& e) {
                EXPECT_EQ(e.Message(), message);
            }
        }
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(c.read(styler, i), before[i]);
        }
        EXPECT_EQ(styled.Take(), "");
        // The highest valid index has to be accepted, which catches a range check that is one too
        // strict.
        c.write(styler, c.count - 1, 0x010203);
        EXPECT_EQ(c.read(styler, c.count - 1), 0x010203);
    }
    // Repeats a write at the last hover index on an unbound styler, where the colour must be
    // stored although there is no menu to tell.
    TAdvMenuStyler styler(nullptr);
    styler.RootItem()->SetHoverColor(3, 0x445566);
    EXPECT_EQ(styler.RootItem()->GetHoverColor(3), 0x445566);
}

}  // namespace
