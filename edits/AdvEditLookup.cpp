// The lookup list of TAdvEdit: the drop-down of matching entries under the caret, the keys
// that move in it, choosing an entry, and the history kept on exit.
#include "edits/AdvEdit.h"
#include "edits/ListHintWindow.h"

#include "platform/graphics/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>

namespace {

// The drop-down's least width and what it adds round the rows.
constexpr int kMinLookupWidth = 50;
constexpr int kLookupWidthExtra = 8;
constexpr int kLookupHeightExtra = 4;
// Where the drop-down stands: right of the search text's start, over the field's bottom.
constexpr int kLookupOffsetX = 8;
constexpr int kLookupOverlapY = 6;

// The rows carry their entry's index as the row's object, as the platform's list boxes do.
TObject* IndexObject(int Index) {
    // The number itself is stored in the pointer, so the result must never be dereferenced, only
    // turned back by ObjectIndex.
    return reinterpret_cast<TObject*>(static_cast<std::intptr_t>(Index));
}

int ObjectIndex(TObject* Object) {
    return int(reinterpret_cast<std::intptr_t>(Object));
}

// Where Search stands in Value, 1-based; 0 when it does not.
int PositionIn(const String& Search, const String& Value, bool CaseSensitive) {
    const Qt::CaseSensitivity sensitivity = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A miss comes back as -1 and so becomes 0, while a match at the very start gives 1. "an" in
    // "Banana" gives 2.
    return int(Value.indexOf(Search, 0, sensitivity)) + 1;
}

}  // namespace

bool TAdvEdit::LookupVisible() const {
    return listWindow_ != nullptr && listWindow_->Visible();
}

TListBoxTab* TAdvEdit::LookupList() const {
    return listWindow_ != nullptr ? listWindow_->ListControl() : nullptr;
}

// Builds the window, its list and the handlers once; later calls return at once. LookupList() is
// null until this has run.
void TAdvEdit::EnsureLookupWindow() {
    if (listWindow_ != nullptr) {
        return;
    }
    listWindow_ = new TListHintWindow(this);
    auto* const list = new TListBoxTab(listWindow_);
    list->SetParent(listWindow_);
    list->SetAlign(alClient);
    list->SetTabStop(true);
    listWindow_->SetListControl(list);
    // When the application is deactivated, the visible drop-down is told that it has become
    // inactive.
    deactivationWatch_.emplace([this](TMessageTarget*& Target, TMessage& Message) {
        if (Message.Msg == CM_DEACTIVATE && Target == MessageFilter::ApplicationTarget() &&
            LookupVisible()) {
            listWindow_->Perform(WM_ACTIVATE, WA_INACTIVE);
        }
        return true;
    });
    const auto choose = [this](TObject*) { SelectLookupItem(); };
    // Handles keys while the list itself has the focus. Tab counts as a choice only if the list's
    // HandleTab is on, which UpdateLookup sets afresh from AcceptOnTab. Key is cleared so that the
    // list does not act on it as well.
    list->OnKeyDown = [this, list](TObject*, std::uint16_t& Key, TShiftState) {
        if (Key == VK_RETURN || (Key == VK_TAB && list->HandleTab())) {
            Key = 0;
            SelectLookupItem();
        }
    };
    list->OnMouseUp = [choose](TObject* Sender, TMouseButton, TShiftState, int, int) {
        choose(Sender);
    };
}

void TAdvEdit::HideLookup() {
    if (listWindow_ != nullptr) {
        listWindow_->Hide();
    }
}

// Rebuilds the drop-down for the current text: picks the search text, fills the rows, lets the
// event add to them, then sorts, selects and shows. A text that is too short or a list that stays
// empty hides it.
void TAdvEdit::UpdateLookup() {
    if (!lookup_->Enabled()) {
        return;
    }
    const String text = Text();
    String search = text;
    int searchStart = 0;
    // With several entries in one field only the part after the last separator is searched. For
    // "red;gr" and ";" the separator is at 3, so search is "gr" and searchStart is 4.
    if (lookup_->Multi()) {
        const qsizetype last = text.lastIndexOf(lookup_->Separator());
        if (last >= 0) {
            search = text.mid(last + 1);
            searchStart = int(last) + 1;
        }
    }
    if (search.size() < lookup_->NumChars()) {
        HideLookup();
        return;
    }
    EnsureLookupWindow();
    TListBoxTab* const list = LookupList();
    listWindow_->SetCaption(QStringLiteral("  "));
    listWindow_->SetColor(clWindow);
    list->SetColor(lookup_->Color());
    list->Font()->Assign(lookup_->Font());
    list->SetCtl3D(false);
    list->SetHandleTab(lookup_->AcceptOnTab());
    FillLookupRows(search);
    int itemIndex = 0;
    // The event comes after the built-in rows and before the count is tested, so a handler can
    // supply rows even when no entry matched.
    DoLookupNeedData(search, list->Items(), itemIndex);
    list->SetSorted(true);
    TCanvas measure;
    measure.Font()->Assign(lookup_->Font());
    list->SetItemHeight(measure.TextHeight(QStringLiteral("gh")) + lookup_->Spacing());
    // Set after sorting, so the index from the event counts in the sorted rows.
    list->SetItemIndex(itemIndex);
    if (list->Count() == 0) {
        HideLookup();
        return;
    }
    PlaceLookup(searchStart);
}

void TAdvEdit::FillLookupRows(const String& Search) {
    TStringList* const rows = LookupList()->Items();
    rows->BeginUpdate();
    // Sorting is off while the rows are filled; UpdateLookup turns it on again once the event has
    // run.
    rows->SetSorted(false);
    rows->Clear();
    const TStringList* const display = lookup_->DisplayList();
    const TStringList* const values = lookup_->ValueList();
    const bool exact = lookup_->CaseSensitive();
    for (int i = 0; i < display->Count(); ++i) {
        const int m = PositionIn(Search, display->Get(i), exact);
        int v = -1;
        // The value list may be shorter than the display list, so the index is checked. An entry
        // whose value is not searched keeps -1, which never matches.
        if (lookup_->SearchValue() && i < values->Count()) {
            v = PositionIn(Search, values->Get(i), exact);
        }
        // Without full text search the match must be at the start. Searching "an" without regard
        // to case finds "Anna" at 1 either way, but "Banana" at 2 only with full text search.
        const bool matches = fullTextSearch_ ? (m > 0 || v > 0) : (m == 1 || v == 1);
        if (matches) {
            // Stores the entry's index in the lists, not the row number. The two differ as soon as
            // an entry is filtered out or the rows are sorted, and SelectLookupItem needs the
            // former.
            rows->AddObject(lookup_->RowText(i), IndexObject(i));
        }
    }
    rows->EndUpdate();
}

void TAdvEdit::PlaceLookup(int SearchStart) {
    TListBoxTab* const list = LookupList();
    const int count = list->Count();
    const int rowHeight = list->ItemHeight();
    // Shows at most DisplayCount rows: 20 rows of height 16 with a DisplayCount of 8 give 16 * 8 +
    // 4 = 132.
    const int height = rowHeight * std::min(count, lookup_->DisplayCount()) + kLookupHeightExtra;
    TCanvas measure;
    measure.Font()->Assign(lookup_->Font());
    int widest = kMinLookupWidth;
    for (int i = 0; i < count; ++i) {
        widest = std::max(widest, measure.TextWidth(list->Items()->Get(i)));
    }
    int width = widest + kLookupWidthExtra;
    // More rows than fit bring a scroll bar, so its width is added to keep the widest row
    // readable.
    if (count > lookup_->DisplayCount()) {
        width += GetSystemMetrics(SM_CXHSCROLL);
    }
    // SearchStart counts in the value, so the prefix length is added to get a position in the
    // shown text.
    const TPoint caret = CharPos(int(prefix_.size()) + SearchStart);
    // A scrolled text can put this character outside the field, so the drop-down is held within
    // the field's width.
    const int x = std::clamp(int(caret.X), 0, Width());
    const TPoint origin =
        Parent() != nullptr ? Parent()->ClientToScreen(TPoint(Left(), Top())) : TPoint();
    listWindow_->SetBounds(origin.X + x + kLookupOffsetX, origin.Y + Height() - kLookupOverlapY,
                           width, height);
    listWindow_->Show();
}

void TAdvEdit::DoLookupNeedData(const String& Value, TStrings* List, int& ItemIndex) {
    if (OnLookupNeedData) {
        OnLookupNeedData(this, Value, List, ItemIndex);
    }
}

void TAdvEdit::CloseLookup() {
    // The list may have the focus, so the field takes it back before the list is hidden.
    if (CanFocus()) {
        SetFocus();
    }
    HideLookup();
}

void TAdvEdit::SelectLookupItem() {
    TListBoxTab* const list = LookupList();
    if (list == nullptr || list->ItemIndex() < 0) {
        return;
    }
    // Row, index and text are read before CloseLookup, while the list is still open.
    const int row = list->ItemIndex();
    const int index = ObjectIndex(list->Items()->GetObject(row));
    const String rowText = list->Items()->Get(row);
    CloseLookup();
    const TStringList* const values = lookup_->ValueList();
    String value = rowText;
    // The entry's value replaces the row text only when the value list has one at that index;
    // otherwise the row text is used.
    if (values->Count() > 0 && index >= 0 && index < values->Count()) {
        value = values->Get(index);
    }
    if (OnLookupSelect) {
        OnLookupSelect(this, value);
    }
    if (OnLookupIndexSelect) {
        OnLookupIndexSelect(this, index, value);
    }
    if (lookup_->Multi()) {
        value += lookup_->Separator();
        const String text = Text();
        // Keeps everything up to the last separator and replaces what was typed after it: "red;gr"
        // with "green" chosen becomes "red;green;". Without a separator the search gives -1,
        // nothing is kept, and the whole text is replaced. The caret then goes to the end, ready
        // for the next entry.
        SetText(text.left(text.lastIndexOf(lookup_->Separator()) + 1) + value);
        SetSelStart(ValueEnd());
    } else {
        SetText(value);
        SelectAll();
    }
}

// Expects an existing list. It returns true for its keys even when the selection cannot move
// further, so Up on the first row is still swallowed and does not reach the field.
bool TAdvEdit::HandleLookupKey(std::uint16_t Key) {
    TListBoxTab* const list = LookupList();
    const int index = list->ItemIndex();
    const int last = list->Count() - 1;
    const int page = lookup_->DisplayCount();
    switch (Key) {
        case VK_HOME:
            list->SetItemIndex(0);
            return true;
        case VK_END:
            list->SetItemIndex(last);
            return true;
        case VK_NEXT:
            // Stops at the last row: from index 5 with a page of 8 and a last index of 10 the
            // selection goes to 10. Page up from 5 goes to 0 in the same way.
            list->SetItemIndex(std::min(index + page, last));
            return true;
        case VK_PRIOR:
            list->SetItemIndex(index > page ? index - page : 0);
            return true;
        case VK_UP:
            if (index > 0) {
                list->SetItemIndex(index - 1);
            }
            return true;
        case VK_DOWN:
            if (index < last) {
                list->SetItemIndex(index + 1);
            }
            return true;
        default:
            return false;
    }
}

void TAdvEdit::AddToHistory() {
    if (!lookup_->Enabled() || !lookup_->History()) {
        return;
    }
    const String text = Text().trimmed();
    // Blank texts and texts already in the display list are not added. The text is trimmed first,
    // so outer spaces do not make a second entry.
    if (!text.isEmpty() && lookup_->DisplayList()->IndexOf(text) < 0) {
        lookup_->DisplayList()->Add(text);
    }
}

void TAdvEdit::HandleKillFocus(TMessage& Message) {
    // The drop-down stays while the focus goes into it.
    const HWND receiving = reinterpret_cast<HWND>(Message.WParam);
    // WParam holds the window that gets the focus, or null. HandleAllocated is tested before each
    // comparison, so only windows that already exist are compared.
    const bool intoList =
        listWindow_ != nullptr && receiving != nullptr &&
        ((listWindow_->HandleAllocated() && receiving == listWindow_->Handle()) ||
         (LookupList()->HandleAllocated() && receiving == LookupList()->Handle()));
    if (!intoList) {
        HideLookup();
    }
    TCustomEdit::WndProc(Message);
}
