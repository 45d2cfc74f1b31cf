// The styler's side of its registered controls: registration, the change broadcast, the
// pagers' look and the detaching of its users when it ends.
#include "office/menus/AdvMenuStyler.h"
#include "office/stylers/StylerClients.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/core/DbgList.h"
#include "platform/ui/CustomControl.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace AdvToolBar {

namespace {

TCustomControl* StylerEntry(const TDbgList& List, int Index) {
    return static_cast<TCustomControl*>(List.Get(Index));
}

// The glass tabs and scenic ribbon a library style gives the pagers; none leaves both.
struct TPagerLook {
    bool glass;
    bool scenic;
};

std::optional<TPagerLook> PagerLookOf(TAdvStyle Style) {
    switch (Style) {
        case tsCustom:
            return std::nullopt;
        case tsWindows7:
        case tsWindows8:
            return TPagerLook{false, true};
        case tsOffice2010Blue:
        case tsOffice2010Silver:
        case tsOffice2010Black:
            return TPagerLook{true, true};
        default:
            return TPagerLook{false, false};
    }
}

void ApplyPagerLook(IPagerStylerClient& Pager, TAdvStyle Style) {
    if (const std::optional<TPagerLook> look = PagerLookOf(Style)) {
        Pager.SetTabSettingsGlass(look->glass);
        Pager.SetWin7ScenicRibbon(look->scenic);
    }
    Pager.SetTabBackGroundShaded(Pager.TabSettingsGlass() && Pager.IsAeroVista());
    Pager.SetUpdateHelpButtonRes(true);
    Pager.UpdateHelpButton();
}

// A dock panel or pager in the Role that uses Styler falls back to its internal styler.
template <typename Role>
bool DetachRole(TCustomControl* Control, const TCustomAdvToolBarStyler* Styler) {
    auto* const role = dynamic_cast<Role*>(Control);
    if (role == nullptr || role->ToolBarStyler() != Styler) {
        return false;
    }
    role->SetToolBarStyler(nullptr);
    return true;
}

}  // namespace

void TCustomAdvToolBarStyler::AddControl(TCustomControl* AControl) {
    if (AControl == nullptr) {
        return;
    }
    controlList_->Add(AControl);
    FreeNotification(AControl);
}

void TCustomAdvToolBarStyler::RemoveControl(TCustomControl* AControl) {
    if (controlList_ != nullptr) {
        controlList_->Remove(AControl);
    }
}

void TCustomAdvToolBarStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (HasState(csDestroying) || Operation != TOperation::opRemove) {
        return;
    }
    if (AComponent != nullptr && AComponent == advMenuStyler_) {
        SetAdvMenuStyler(nullptr);
    } else {
        RemoveEveryEntry(AComponent);
    }
}

void TCustomAdvToolBarStyler::RemoveEveryEntry(const TComponent* AComponent) {
    // A control added more than once must leave no entry behind to be read after its end.
    for (int index = controlList_->Count() - 1; index >= 0; --index) {
        const TComponent* const entry = StylerEntry(*controlList_, index);
        if (entry == AComponent) {
            controlList_->Delete(index);
        }
    }
}

void TCustomAdvToolBarStyler::UpdateStyle() {
    BroadcastChange(kStylerGeneralChange);
}

void TCustomAdvToolBarStyler::BroadcastChange(int Code) {
    // Receivers may add or remove controls meanwhile: the count is read once and each entry
    // through the bounds-checked read.
    const int count = controlList_->Count();
    for (int index = 0; index < count; ++index) {
        try {
            SendToEntry(index, Code);
        } catch (...) {  // NOLINT(bugprone-empty-catch): a failing receiver stops no other
        }
    }
}

void TCustomAdvToolBarStyler::SendToEntry(int Index, int Code) {
    auto* const control = static_cast<TCustomControl*>(controlList_->GetItemsEx(Index));
    if (control == nullptr || control->Name().isEmpty()) {
        return;
    }
    if (auto* const dockPanel = dynamic_cast<IDockPanelStylerClient*>(control)) {
        dockPanel->StylerChanged(Code);
    } else if (auto* const toolBar = dynamic_cast<IToolBarStylerClient*>(control)) {
        if (IToolBarStylerClient* const clone = toolBar->CompactClone()) {
            clone->StylerChanged(Code);
        }
        toolBar->StylerChanged(Code);
    } else if (auto* const pager = dynamic_cast<IPagerStylerClient*>(control)) {
        pager->StylerChanged(Code);
    }
}

void TCustomAdvToolBarStyler::ApplyStyleToPagers(TAdvStyle Style) {
    newZUVStyle_ = Style;
    // A pager's reaction may change the list, so the scan starts again after each pager.
    std::vector<IPagerStylerClient*> handled;
    for (;;) {
        IPagerStylerClient* next = nullptr;
        for (int index = 0; index < controlList_->Count() && next == nullptr; ++index) {
            auto* const pager =
                dynamic_cast<IPagerStylerClient*>(StylerEntry(*controlList_, index));
            if (pager != nullptr &&
                std::find(handled.begin(), handled.end(), pager) == handled.end()) {
                next = pager;
            }
        }
        if (next == nullptr) {
            return;
        }
        handled.push_back(next);
        ApplyPagerLook(*next, Style);
    }
}

IPagerStylerClient* TCustomAdvToolBarStyler::FindPager() const {
    for (int index = 0; index < controlList_->Count(); ++index) {
        if (auto* const pager =
                dynamic_cast<IPagerStylerClient*>(StylerEntry(*controlList_, index))) {
            return pager;
        }
    }
    return nullptr;
}

void TCustomAdvToolBarStyler::DetachUsers() {
    // Visits at most as many entries as the list held at the start; a detached control leaves
    // the list, so the walk stays at its index.
    const int count = controlList_->Count();
    int visited = 0;
    int index = 0;
    while (visited < count && index < controlList_->Count()) {
        TCustomControl* const control = StylerEntry(*controlList_, index);
        if (control == nullptr) {
            ++index;
            continue;
        }
        ++visited;
        if (!control->HasState(csDestroying) &&
            !DetachRole<IDockPanelStylerClient>(control, this)) {
            DetachRole<IPagerStylerClient>(control, this);
        }
        if (index < controlList_->Count() && StylerEntry(*controlList_, index) == control) {
            ++index;
        }
    }
}

}  // namespace AdvToolBar
