// Stand-ins for the dock panel, toolbar and pager that listen to a toolbar styler: each
// records the setting codes it receives and can run a reaction inside StylerChanged.
#pragma once

#include "office/stylers/OfficeTones.h"
#include "office/stylers/StylerClients.h"
#include "office/stylers/StylerRegistration.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/ui/CustomControl.h"

#include <functional>
#include <string>
#include <vector>

namespace AdvToolBar {

// Every StylerChanged as "name:code", in the order received.
using TStylerReceipts = std::vector<std::string>;

class TRecordingControl : public TCustomControl {
public:
    TRecordingControl(TStylerReceipts& Receipts, const char* Name)
        : TCustomControl(nullptr), receipts_(Receipts) {
        SetName(QString::fromLatin1(Name));
    }

    // Runs after the receipt is recorded.
    std::function<void(int Code)> OnStylerChanged;

protected:
    void Record(int Code) {
        receipts_.push_back(Name().toStdString() + ":" + std::to_string(Code));
        if (OnStylerChanged) {
            OnStylerChanged(Code);
        }
    }

private:
    TStylerReceipts& receipts_;
};

// A control that uses a styler as the dock panel and pager do: it joins and leaves the
// styler's list as its ToolBarStyler changes and when it ends, and forgets a freed styler.
template <typename Role>
class TStylerUser : public TRecordingControl, public Role {
public:
    using TRecordingControl::TRecordingControl;
    ~TStylerUser() override { MoveStylerRegistration(*this, styler_, nullptr); }

    void StylerChanged(int Code) override { Record(Code); }
    TCustomAdvToolBarStyler* ToolBarStyler() const override { return styler_; }
    void SetToolBarStyler(TCustomAdvToolBarStyler* Value) override {
        MoveStylerRegistration(*this, styler_, Value);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TRecordingControl::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == styler_) {
            styler_ = nullptr;
        }
    }

private:
    TCustomAdvToolBarStyler* styler_ = nullptr;
};

using TDockPanelDouble = TStylerUser<IDockPanelStylerClient>;

class TPagerDouble : public TStylerUser<IPagerStylerClient> {
public:
    using TStylerUser::TStylerUser;

    void ClearOfficeTones() override {}
    void SetOfficeTones(const TOfficeTones&, TGroupStyle) override {}
    bool TabSettingsGlass() const override { return glass; }
    void SetTabSettingsGlass(bool Value) override { glass = Value; }
    void SetWin7ScenicRibbon(bool Value) override { scenic = Value; }
    bool IsAeroVista() const override { return aeroVista; }
    bool TabBackGroundShaded() const override { return shaded; }
    void SetTabBackGroundShaded(bool Value) override { shaded = Value; }
    bool UpdateHelpButtonRes() const override { return helpButtonRes; }
    void SetUpdateHelpButtonRes(bool Value) override { helpButtonRes = Value; }
    void UpdateHelpButton() override {
        ++helpButtonUpdates;
        if (OnUpdateHelpButton) {
            OnUpdateHelpButton();
        }
    }

    bool glass = false;
    bool scenic = false;
    bool aeroVista = false;
    bool shaded = false;
    bool helpButtonRes = false;
    int helpButtonUpdates = 0;
    std::function<void()> OnUpdateHelpButton;
};

// A toolbar registers itself with AddControl; it learns of its styler's end only by the free
// notification.
class TToolBarDouble : public TRecordingControl, public IToolBarStylerClient {
public:
    using TRecordingControl::TRecordingControl;

    void StylerChanged(int Code) override { Record(Code); }
    IToolBarStylerClient* CompactClone() const override { return clone; }

    // Shown in the compact window while compact.
    IToolBarStylerClient* clone = nullptr;
    TComponent* watched = nullptr;
    bool toldOfWatchedEnd = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TRecordingControl::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == watched) {
            toldOfWatchedEnd = true;
        }
    }
};

}  // namespace AdvToolBar
