// The toolbar position store: a form's dock panels write their rows and hidden toolbars, the
// toolbars their floating state and items, when the form goes; a form built again reads them
// back once loaded. Stored in an INI file or the registry.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/CheckListPopup.h"
#include "office/toolbar/DockPanel.h"
#include "office/toolbar/PopupWindows.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "office/toolbar/ToolBarRows.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "platform/system/RegistryIniFile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/office/toolbar/CheckListSteps.h"
#include "tests/platform/system/TemporaryRegistry.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class TStoreItem : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
};

// What a form's components are told about their store.
struct StoreSettings {
    AdvToolBar::TPersistenceLocation location = AdvToolBar::plIniFile;
    String key;
    bool enabled = true;
};

// A form built as the program builds its forms: a top and a bottom dock panel, toolbars A
// and B side by side and C below them on the top panel, D on a third row, E on the bottom
// panel; every toolbar holds two named items. Adjust runs before loading ends.
class StoreForm : public TForm {
public:
    StoreForm(const StoreSettings& Settings, const std::function<void(StoreForm&)>& Adjust = {})
        : TForm(nullptr) {
        SetBounds(0, 0, 600, 300);
        BeginLoading();
        top = NewDock(QStringLiteral("TopDock"), AdvToolBar::daTop, Settings);
        bottom = NewDock(QStringLiteral("BottomDock"), AdvToolBar::daBottom, Settings);
        a = NewToolBar(QStringLiteral("A"), top, 3, 4);
        b = NewToolBar(QStringLiteral("B"), top, 150, 4);
        c = NewToolBar(QStringLiteral("C"), top, 3, 31);
        d = NewToolBar(QStringLiteral("D"), top, 3, 58);
        e = NewToolBar(QStringLiteral("E"), bottom, 3, 4);
        if (Adjust) {
            Adjust(*this);
        }
        EndLoading();
    }

    AdvToolBar::TAdvDockPanel* NewDock(const String& Name, AdvToolBar::TDockAlign Align,
                                       const StoreSettings& Settings) {
        auto* const dock = new AdvToolBar::TAdvDockPanel(this);
        dock->SetName(Name);
        dock->SetAlign(Align);
        dock->SetParent(this);
        // As a designed form gives it: the width of the form.
        dock->SetWidth(ClientWidth());
        dock->Persistence()->SetLocation(Settings.location);
        dock->Persistence()->SetKey(Settings.key);
        dock->Persistence()->SetSection(Name);
        dock->Persistence()->SetEnabled(Settings.enabled);
        return dock;
    }
    AdvToolBar::TAdvToolBar* NewToolBar(const String& Name, TWinControl* Parent, int Left,
                                        int Top) {
        auto* const toolBar = new AdvToolBar::TAdvToolBar(this);
        toolBar->SetName(Name);
        toolBar->SetParent(Parent);
        toolBar->SetBounds(Left, Top, toolBar->Width(), toolBar->Height());
        for (int i = 1; i <= 2; ++i) {
            auto* const item = new TStoreItem(this);
            item->SetName(Name + QStringLiteral("Item") + QString::number(i));
            item->SetBounds(0, 0, 30, 22);
            item->SetParent(toolBar);
        }
        return toolBar;
    }
    TControl* Item(const AdvToolBar::TAdvCustomToolBar* ToolBar, int Number) const {
        return dynamic_cast<TControl*>(
            FindComponent(ToolBar->Name() + QStringLiteral("Item") + QString::number(Number)));
    }
    // The names of each row's toolbars, in row order.
    static std::vector<QStringList> RowNames(const AdvToolBar::TAdvDockPanel* Dock) {
        std::vector<QStringList> rows;
        for (int r = 0; r < Dock->RowCount(); ++r) {
            const AdvToolBar::TRowCollectionItem* const row = Dock->Rows()->Items(r);
            QStringList names;
            for (int i = 0; i < row->ToolBarCount(); ++i) {
                names << row->ToolBars(i)->Name();
                EXPECT_EQ(row->ToolBars(i)->Row(), r) << names.last().toStdString();
            }
            rows.push_back(names);
        }
        return rows;
    }
    static QStringList HiddenNames(const AdvToolBar::TAdvDockPanel* Dock) {
        QStringList names;
        for (int i = 0; i < Dock->HiddenToolBars().Count(); ++i) {
            names << static_cast<AdvToolBar::TAdvCustomToolBar*>(
                         Dock->HiddenToolBars().GetItemsEx(i))
                         ->Name();
        }
        return names;
    }
    static bool Lists(const AdvToolBar::TAdvDockPanel* Dock,
                      const AdvToolBar::TAdvCustomToolBar* ToolBar) {
        for (int i = 0; i < Dock->AdvToolBarCount(); ++i) {
            if (Dock->GetAdvToolBars(i) == ToolBar) {
                return true;
            }
        }
        return false;
    }

    AdvToolBar::TAdvDockPanel* top = nullptr;
    AdvToolBar::TAdvDockPanel* bottom = nullptr;
    AdvToolBar::TAdvToolBar* a = nullptr;
    AdvToolBar::TAdvToolBar* b = nullptr;
    AdvToolBar::TAdvToolBar* c = nullptr;
    AdvToolBar::TAdvToolBar* d = nullptr;
    AdvToolBar::TAdvToolBar* e = nullptr;
};

class PositionStore : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(registry_.Valid());
    }
    String File() const { return dir_.filePath(QStringLiteral("layout.ini")); }
    StoreSettings Ini() const { return {AdvToolBar::plIniFile, File()}; }
    static StoreSettings Registry() {
        return {AdvToolBar::plRegistry, QStringLiteral("Software\\QV61\\Layout")};
    }
    std::unique_ptr<TCustomIniFile> Open(const StoreSettings& Settings) const {
        if (Settings.location == AdvToolBar::plIniFile) {
            return std::make_unique<TIniFile>(Settings.key);
        }
        return std::make_unique<TRegistryIniFile>(Settings.key);
    }
    // The top panel's layout as a user leaves it: rows (A, B) and (C), D hidden.
    static void LeaveTopLayout(StoreForm& Form) {
        Form.d->SetVisible(false);
        Form.b->SetLeft(200);
    }

    // Where toolbar C's floating window stands once a form loads it stored floating at Left,
    // Top.
    TRect FloatingWindowLoadedAt(const char* Left, const char* Top) const {
        QFile::remove(File());
        {
            TIniFile ini(File());
            const String section = QStringLiteral("UnDockedAdvToolBars");
            ini.WriteString(section, "C.Name", "C");
            ini.WriteInteger(section, "C.State", 1);
            ini.WriteString(section, "C.Left", Left);
            ini.WriteString(section, "C.Top", Top);
        }
        StoreForm form(Ini());
        const TCustomForm* const window = form.c->FloatingWindow();
        EXPECT_NE(window, nullptr);
        return window != nullptr ? window->BoundsRect() : TRect();
    }

    GdiplusSession gdiplus_;
    QTemporaryDir dir_;
    TemporaryRegistry registry_;
};

// Hides the item as a user does: a click on its check in the toolbar's check-list.
void HideThroughTheCheckList(AdvToolBar::TAdvCustomToolBar* ToolBar, const TControl* Item) {
    ToolBar->SetAutoOptionMenu(true);
    AdvToolBar::TATBPopupPanel* const list = CheckListSteps::OpenItemList(ToolBar);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->Items()->Count(); ++i) {
        if (list->Items()->GetItem(i)->Objects == Item) {
            const TPoint at = CheckListSteps::CentreOfRect(list->Items()->GetItem(i)->BoundRect);
            UiInput::Click(list, at.X, at.Y);
            return;
        }
    }
    FAIL() << "the check-list does not list " << Item->Name().toStdString();
}

// An item hidden through the check-list stays hidden when the form is made again from the
// store its closing wrote, whether the toolbar was docked or floating.
TEST_F(PositionStore, ItemHiddenThroughTheCheckListStaysHiddenAfterClosing) {
    for (const StoreSettings& settings : {Ini(), Registry()}) {
        for (const bool floating : {false, true}) {
            SCOPED_TRACE(settings.key.toStdString() + (floating ? " floating" : " docked"));
            {
                StoreForm form(settings);
                UiInput::ShowForm(&form);
                if (floating) {
                    form.c->MakeFloating(40, 50, true);
                }
                HideThroughTheCheckList(form.c, form.Item(form.c, 2));
                ASSERT_FALSE(form.Item(form.c, 2)->Visible());
            }
            StoreForm form(settings);
            EXPECT_TRUE(form.Item(form.c, 1)->Visible());
            EXPECT_FALSE(form.Item(form.c, 2)->Visible());
            form.Item(form.c, 2)->SetVisible(true);
            form.c->SetAdvDockPanel(form.top);
        }
    }
}

TEST_F(PositionStore, DockPanelWritesRowsThenHiddenToolBarsInTableOrder) {
    {
        StoreForm form(Ini());
        LeaveTopLayout(form);
        ASSERT_EQ(StoreForm::RowNames(form.top), (std::vector<QStringList>{{"A", "B"}, {"C"}}));
    }
    TIniFile ini(File());
    const String section = QStringLiteral("TopDock");
    EXPECT_EQ(ini.ReadInteger(section, "ToolBarCount", -1), 4);
    EXPECT_EQ(ini.ReadInteger(section, "RowCount", -1), 2);
    TStringList keys;
    ini.ReadSection(section, keys);
    QStringList expected{"ToolBarCount", "RowCount"};
    int n = 1;
    for (const char* name : {"A", "B", "C", "D"}) {
        EXPECT_EQ(ini.ReadString(section, QStringLiteral("Name%1").arg(n), {}), name);
        expected << QStringLiteral("Name%1").arg(n++);
        for (const char* item : {"Row", "Left", "Top", "Width", "Height", "Visible"}) {
            expected << QStringLiteral("%1.%2").arg(name, item);
        }
    }
    QStringList written;
    for (int i = 0; i < keys.Count(); ++i) {
        written << keys.Get(i);
    }
    EXPECT_EQ(written, expected);
    EXPECT_EQ(ini.ReadInteger(section, "D.Row", -1), 2) << "the row it was last in";
    EXPECT_EQ(ini.ReadInteger(section, "D.Visible", -1), 0);
    EXPECT_EQ(ini.ReadInteger(section, "B.Left", -1), 200);
    EXPECT_FALSE(ini.ValueExists("UnDockedAdvToolBars", "A.State")) << "never floated";
}

// Each toolbar writes its named items' visibility into its own section.
TEST_F(PositionStore, ToolBarWritesItsItemsVisibility) {
    StoreForm form(Ini());
    form.Item(form.c, 2)->SetVisible(false);
    form.c->SavePosition();
    TIniFile ini(File());
    EXPECT_EQ(ini.ReadInteger("UnDockedAdvToolBars", "C.CItem1", -1), 1);
    EXPECT_EQ(ini.ReadInteger("UnDockedAdvToolBars", "C.CItem2", -1), 0);
    EXPECT_FALSE(ini.ValueExists("UnDockedAdvToolBars", "C.Name")) << "written only floating";
}

// Saved, then built again from the same store: the same rows, places and hidden toolbar.
TEST_F(PositionStore, LoadRestoresRowsPlacesAndHiddenToolBarsInBothStores) {
    for (const StoreSettings& settings : {Ini(), Registry()}) {
        SCOPED_TRACE(settings.key.toStdString());
        std::vector<TRect> saved;
        {
            StoreForm form(settings);
            LeaveTopLayout(form);
            for (const AdvToolBar::TAdvCustomToolBar* t : {form.a, form.b, form.c}) {
                saved.push_back(t->BoundsRect());
            }
        }
        StoreForm form(settings);
        EXPECT_EQ(StoreForm::RowNames(form.top), (std::vector<QStringList>{{"A", "B"}, {"C"}}));
        EXPECT_EQ(StoreForm::HiddenNames(form.top), QStringList{"D"});
        EXPECT_FALSE(form.d->Visible());
        EXPECT_EQ(form.a->BoundsRect(), saved[0]);
        EXPECT_EQ(form.b->BoundsRect(), saved[1]);
        EXPECT_EQ(form.c->BoundsRect(), saved[2]);
        EXPECT_EQ(StoreForm::RowNames(form.bottom), (std::vector<QStringList>{{"E"}}));
    }
}

// A store written by hand: the top panel's section with the given entries.
struct StoredEntry {
    const char* name;
    int row;
    int left;
    bool visible = true;
};

void WriteTopSection(TCustomIniFile& Store, int ToolBarCount, int RowCount,
                     const std::vector<StoredEntry>& Entries) {
    const String section = QStringLiteral("TopDock");
    Store.WriteInteger(section, "ToolBarCount", ToolBarCount);
    Store.WriteInteger(section, "RowCount", RowCount);
    int n = 1;
    for (const StoredEntry& entry : Entries) {
        const String key = QString::fromLatin1(entry.name) + QLatin1Char('.');
        Store.WriteString(section, QStringLiteral("Name%1").arg(n++), entry.name);
        Store.WriteInteger(section, key + "Row", entry.row);
        Store.WriteInteger(section, key + "Left", entry.left);
        Store.WriteBool(section, key + "Visible", entry.visible);
    }
}

// A toolbar the store names, docked in another panel when the form loads, moves into its stored
// row here and is listed here; names match whatever their case.
TEST_F(PositionStore, ToolBarOfAnotherPanelMovesIntoItsStoredRow) {
    {
        TIniFile ini(File());
        WriteTopSection(ini, 5, 2,
                        {{"a", 0, 3}, {"B", 0, 200}, {"C", 1, 3}, {"e", 1, 150}, {"D", 0, 300}});
    }
    StoreForm form(Ini());
    EXPECT_EQ(StoreForm::RowNames(form.top),
              (std::vector<QStringList>{{"A", "B", "D"}, {"C", "E"}}));
    EXPECT_EQ(form.e->Parent(), form.top);
    EXPECT_EQ(form.e->AdvDockPanel(), form.top);
    EXPECT_TRUE(StoreForm::Lists(form.top, form.e));
    EXPECT_FALSE(StoreForm::Lists(form.bottom, form.e));
    EXPECT_EQ(form.bottom->RowCount(), 0);
    EXPECT_EQ(form.e->Left(), 150);
    EXPECT_EQ(form.d->Left(), 300);
    // The panel's list carries the toolbar through an edge change.
    form.top->SetAlign(AdvToolBar::daLeft);
    EXPECT_FALSE(form.e->IsHorizontal());
}

TEST_F(PositionStore, NoToolBarCountLeavesTheDesignedLayout) {
    const std::vector<QStringList> designed{{"A", "B"}, {"C"}, {"D"}};
    for (const char* count : {"", "0", "-3"}) {
        SCOPED_TRACE(count);
        QFile::remove(File());
        {
            TIniFile ini(File());
            WriteTopSection(ini, 1, 1, {{"D", 0, 3}});
            ini.WriteString("TopDock", "ToolBarCount", count);
        }
        StoreForm form(Ini());
        EXPECT_EQ(StoreForm::RowNames(form.top), designed);
    }
}

// Enabled with an empty section (or key): nothing opens, nothing is written.
TEST_F(PositionStore, EmptySectionOpensNoStore) {
    {
        StoreForm form(Ini(), [](StoreForm& F) {
            for (AdvToolBar::TAdvDockPanel* const dock : {F.top, F.bottom}) {
                dock->Persistence()->SetSection({});
            }
            for (AdvToolBar::TAdvCustomToolBar* const t : {F.a, F.b, F.c, F.d, F.e}) {
                t->Persistence()->SetSection({});
            }
        });
        LeaveTopLayout(form);
        form.c->MakeFloating(40, 50, true);
    }
    EXPECT_FALSE(QFile::exists(File()));
    {
        StoreForm form(StoreSettings{AdvToolBar::plIniFile, {}});
        LeaveTopLayout(form);
    }
    EXPECT_FALSE(QFile::exists(File()));
}

// A visible toolbar whose stored row lies outside the rows gets a row of its own at the end,
// after it those the store does not name; moving it later across rows raises nothing.
TEST_F(PositionStore, ToolBarWithRowOutOfRangeGetsItsOwnRow) {
    {
        TIniFile ini(File());
        WriteTopSection(ini, 3, 1, {{"A", 0, 3}, {"B", 7, 150}, {"C", 0, 200}});
    }
    StoreForm form(Ini());
    UiInput::ShowForm(&form);
    EXPECT_EQ(StoreForm::RowNames(form.top), (std::vector<QStringList>{{"A", "C"}, {"B"}, {"D"}}));
    // What a drag does: ask for a place in the first row.
    EXPECT_NO_THROW(form.b->SetBounds(100, 0, form.b->Width(), form.b->Height()));
    EXPECT_NO_THROW(form.b->SetBounds(100, 60, form.b->Width(), form.b->Height()));
}

// A damaged count asks for any number of rows or entries: the rows stay within the bound and
// the entries end at the first one not written.
TEST_F(PositionStore, DamagedCountsStayBounded) {
    {
        TIniFile ini(File());
        WriteTopSection(ini, 2147483647, 2147483647, {{"A", 0, 3}, {"B", 1, 3}});
    }
    StoreForm form(Ini());
    EXPECT_EQ(StoreForm::RowNames(form.top),
              (std::vector<QStringList>{{"A"}, {"B"}, {"C"}, {"D"}}));
    for (const int rows : {-1, 2147483647}) {
        {
            TIniFile ini(File());
            ini.WriteInteger("TopDock", "ToolBarCount", 2);
            ini.WriteInteger("TopDock", "RowCount", rows);
        }
        const int before = form.top->RowCount();
        form.top->LoadToolBarsPosition();
        EXPECT_EQ(form.top->RowCount(), before) << rows;
    }
}

// The form goes while its file cannot be written: each error is reported, the form is freed.
TEST_F(PositionStore, UnwritableStoreAtDestructionIsReported) {
    {
        QFile blocker(dir_.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const StoreSettings settings{AdvToolBar::plIniFile, dir_.filePath("blocker/layout.ini")};
    auto form = std::make_unique<StoreForm>(settings);
    form->c->MakeFloating(40, 50, true);
    form.reset();
    ASSERT_FALSE(shown_.isEmpty());
    for (const String& text : shown_) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to write to"))) << text.toStdString();
    }
}

// Floating: saved floating, the toolbar floats again at its window's place, with at least the
// stored rows; its stored size is not read. Docked again, its entry says so.
TEST_F(PositionStore, FloatingToolBarFloatsAgainAndDockedAfterFloatingStaysDocked) {
    for (const StoreSettings& settings : {Ini(), Registry()}) {
        SCOPED_TRACE(settings.key.toStdString());
        {
            StoreForm form(settings);
            form.c->MakeFloating(40, 50, true);
            form.c->SetFloatingRows(2);
            ASSERT_EQ(form.c->FloatingRows(), 2);
        }
        const String section = QStringLiteral("UnDockedAdvToolBars");
        {
            const auto store = Open(settings);
            EXPECT_EQ(store->ReadInteger(section, "C.State", -1), 1);
            EXPECT_EQ(store->ReadInteger(section, "C.FloatingRows", -1), 2);
            store->WriteInteger(section, "C.Width", 999);
            store->WriteInteger(section, "C.Height", 999);
        }
        {
            StoreForm form(settings);
            ASSERT_EQ(form.c->GetToolBarState(), AdvToolBar::tsFloating);
            ASSERT_NE(form.c->FloatingWindow(), nullptr);
            EXPECT_EQ(form.c->FloatingWindow()->Left(), 40);
            EXPECT_EQ(form.c->FloatingWindow()->Top(), 50);
            EXPECT_EQ(form.c->GetPosition(), TPoint(40, 50));
            EXPECT_EQ(form.c->FloatingRows(), 2);
            EXPECT_NE(form.c->Width(), 999);
            EXPECT_NE(form.c->Height(), 999);
            EXPECT_EQ(StoreForm::RowNames(form.top), (std::vector<QStringList>{{"A", "B"}, {"D"}}));
            form.c->SetAdvDockPanel(form.top);
        }
        EXPECT_EQ(Open(settings)->ReadInteger(section, "C.State", -1), 0);
        StoreForm form(settings);
        EXPECT_EQ(form.c->GetToolBarState(), AdvToolBar::tsDocked);
        EXPECT_EQ(form.c->AdvDockPanel(), form.top);
    }
}

// The stored count raises a toolbar's floating rows but never lowers them.
TEST_F(PositionStore, StoredFloatingRowsNeverLowerTheToolBars) {
    {
        TIniFile ini(File());
        ini.WriteString("UnDockedAdvToolBars", "c.Name", "C");
        ini.WriteInteger("UnDockedAdvToolBars", "C.State", 1);
        ini.WriteInteger("UnDockedAdvToolBars", "C.FloatingRows", 1);
        ini.WriteInteger("UnDockedAdvToolBars", "C.Visible", 0);
        ini.WriteInteger("UnDockedAdvToolBars", "C.CItem1", 0);
        ini.WriteInteger("UnDockedAdvToolBars", "C.CItem2", 1);
    }
    StoreForm form(Ini(), [](StoreForm& F) {
        F.c->SetFloatingRows(2);
        F.Item(F.c, 2)->SetVisible(false);
    });
    EXPECT_EQ(form.c->GetToolBarState(), AdvToolBar::tsFloating);
    EXPECT_EQ(form.c->FloatingRows(), 2);
    EXPECT_FALSE(form.c->Visible());
    EXPECT_FALSE(form.Item(form.c, 1)->Visible()) << "hidden by the store";
    EXPECT_TRUE(form.Item(form.c, 2)->Visible()) << "shown by the store";
}

}  // namespace

namespace {

// A floating window's place as stored, and whether the window stays there when loaded.
struct StoredPlace {
    const char* name;
    const char* left;
    const char* top;
    bool kept;
};

// A stored place no screen shows, or one no int holds, never loses the toolbar: its floating
// window comes back with its caption on the nearest work area, whole when it fits.
TEST_F(PositionStore, FloatingWindowStoredOffEveryScreenComesBackOnTheWorkArea) {
    const TRect work(0, 0, 1600, 960);
    const TWorkAreaHookScope monitors(std::vector<TMonitorLayout>{{TRect(0, 0, 1600, 1000), work}});
    const StoredPlace cases[] = {
        {"on the screen", "40", "50", true},
        {"far off every screen", "-50000", "-40000", false},
        {"past the right and bottom edges", "1590", "990", false},
        {"above the top edge", "300", "-5", false},
        {"beyond an int", "99999999999", "-2147483648", false},
        {"not a number", "left", "$", false},
    };
    for (const StoredPlace& c : cases) {
        SCOPED_TRACE(c.name);
        const TRect bounds = FloatingWindowLoadedAt(c.left, c.top);
        EXPECT_GE(bounds.Left, work.Left);
        EXPECT_GE(bounds.Top, work.Top);
        EXPECT_LE(bounds.Right, work.Right);
        EXPECT_LE(bounds.Bottom, work.Bottom);
        if (c.kept) {
            EXPECT_EQ(bounds.TopLeft(), TPoint(40, 50));
        }
    }
}

// Two monitors side by side, the left one with a 40-pixel task bar at its bottom and the right
// one 200 pixels lower: a window whose caption lies on the work areas, on one monitor or across
// both, stays where it was stored; one whose caption leaves them goes onto the nearest.
TEST_F(PositionStore, FloatingWindowAcrossMonitorsStaysWhileItsCaptionIsOnTheWorkAreas) {
    const TWorkAreaHookScope monitors(
        std::vector<TMonitorLayout>{{TRect(0, 0, 1600, 1000), TRect(0, 0, 1600, 960)},
                                    {TRect(1600, 200, 3200, 1200), TRect(1600, 200, 3200, 1200)}});
    const StoredPlace cases[] = {
        {"half on each monitor", "1570", "300", true},
        {"on the right monitor", "2000", "600", true},
        {"across both, above the right one", "1570", "150", false},
        {"across both, on the left task bar", "1570", "950", false},
        {"across the left edge of the left one", "-10", "300", false},
    };
    for (const StoredPlace& c : cases) {
        SCOPED_TRACE(c.name);
        const TRect bounds = FloatingWindowLoadedAt(c.left, c.top);
        EXPECT_EQ(bounds.TopLeft() == TPoint(std::stoi(c.left), std::stoi(c.top)), c.kept)
            << bounds.Left << "," << bounds.Top;
    }
}

// Docked places and sizes near the int limits read as missing: the toolbar keeps its place in
// its row.
TEST_F(PositionStore, DockedPlacesBeyondAnyScreenReadAsMissing) {
    {
        TIniFile ini(File());
        WriteTopSection(ini, 2, 1, {{"A", 0, 3}, {"B", 0, 150}});
        ini.WriteString("TopDock", "A.Left", "-2147483648");
        ini.WriteString("TopDock", "A.Width", "2147483647");
        ini.WriteString("TopDock", "B.Left", "2147483647");
        ini.WriteString("TopDock", "B.Height", "-7");
    }
    StoreForm form(Ini());
    for (const AdvToolBar::TAdvCustomToolBar* const toolBar : {form.a, form.b}) {
        SCOPED_TRACE(toolBar->Name().toStdString());
        EXPECT_GE(toolBar->Left(), 1);
        EXPECT_LE(toolBar->Left() + toolBar->Width(), form.top->Width());
        EXPECT_GT(toolBar->Height(), 0);
    }
}

}  // namespace
