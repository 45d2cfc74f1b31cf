// Actions: a command object (TBasicAction, TCustomAction, TAction) that controls and menu items
// link to, and the lists that hold actions (TActionList, TActionManager). A linked client
// follows the action's state, and its click executes the action. When a property of the
// action changes, each link is first asked to pass the new value on (SetCaption ...: a link
// passes it when its client still agrees with the action's old value), then every link hears
// of the change. The link is the client's own object; either side may be freed first.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/SettingChange.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/MenuItem.h"

#include <vector>

class TActionLink;
class TBasicActionLink;
class TControl;
class TCustomActionList;
class TCustomImageList;

class TBasicAction : public TComponent {
public:
    explicit TBasicAction(TComponent* AOwner);
    // The links forget the action.
    ~TBasicAction() override;

    // Raises OnExecute; false when there is no handler.
    virtual bool Execute();

    TNotifyEvent OnExecute;

protected:
    // Tells every linked client that a property changed.
    void Change();
    // Calls Pass on every link that is an action link (a client may unlink itself meanwhile).
    void ForEachActionLink(const std::function<void(TActionLink&)>& Pass);

private:
    friend class TBasicActionLink;
    std::vector<TBasicActionLink*> links_;
};

class TCustomAction : public TBasicAction {
public:
    explicit TCustomAction(TComponent* AOwner);
    // Leaves its action list.
    ~TCustomAction() override;

    // Nothing while disabled. With AutoCheck, Checked flips first (a checked action of a group
    // stays checked); then OnExecute.
    bool Execute() override;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& Value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    bool Visible() const { return visible_; }
    void SetVisible(bool Value);
    const String& Hint() const { return hint_; }
    void SetHint(const String& Value);
    bool Checked() const { return checked_; }
    // A checked action of a group (GroupIndex above 0) unchecks the others of its list.
    void SetChecked(bool Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut Value);
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool Value);
    THelpContext HelpContext() const { return helpContext_; }
    void SetHelpContext(THelpContext Value);
    const String& HelpKeyword() const { return helpKeyword_; }
    void SetHelpKeyword(const String& Value);
    THelpType HelpType() const { return helpType_; }
    void SetHelpType(THelpType Value);

    TCustomActionList* ActionList() const { return actionList_; }
    // Moves the action into the list (nullptr: out of any).
    void SetActionList(TCustomActionList* Value);
    int Index() const;

private:
    // Passes Value to the links, stores it and tells them of the change, when it differs.
    template <typename T, typename Pass>
    void ChangeProperty(T& Field, const T& Value, Pass PassToLink) {
        if (Field == Value) {
            return;
        }
        ForEachActionLink([&](TActionLink& link) { PassToLink(link, Value); });
        Field = Value;
        Change();
    }
    void UncheckGroup();

    String caption_;
    String hint_;
    String helpKeyword_;
    TCustomActionList* actionList_ = nullptr;
    int groupIndex_ = 0;
    int imageIndex_ = -1;
    THelpContext helpContext_ = 0;
    TShortCut shortCut_ = scNone;
    THelpType helpType_ = htContext;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool autoCheck_ = false;
};

class TAction : public TCustomAction {
public:
    using TCustomAction::TCustomAction;
};

// Carries the application's current hint to the controls that show it.
class THintAction : public TAction {
public:
    using TAction::TAction;
};

// Holds actions in order and frees those it still holds when it goes.
class TCustomActionList : public TComponent {
public:
    explicit TCustomActionList(TComponent* AOwner);
    ~TCustomActionList() override;

    int ActionCount() const { return int(actions_.size()); }
    TCustomAction* Actions(int Index) const;
    int IndexOf(const TCustomAction* Action) const;

    // The images the actions' ImageIndex picks from (not owned; forgotten when freed).
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Points Field at Value, watching Value for its freeing.
    void SetImageListField(TCustomImageList*& Field, TCustomImageList* Value);

private:
    friend class TCustomAction;
    std::vector<TCustomAction*> actions_;
    TCustomImageList* images_ = nullptr;
};

class TActionList : public TCustomActionList {
public:
    using TCustomActionList::TCustomActionList;
};

// An action list with the image lists the action bars draw from.
class TActionManager : public TCustomActionList {
public:
    using TCustomActionList::TCustomActionList;

    TCustomImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TCustomImageList* Value) { SetImageListField(disabledImages_, Value); }
    TCustomImageList* LargeImages() const { return largeImages_; }
    void SetLargeImages(TCustomImageList* Value) { SetImageListField(largeImages_, Value); }
    TCustomImageList* LargeDisabledImages() const { return largeDisabledImages_; }
    void SetLargeDisabledImages(TCustomImageList* Value) {
        SetImageListField(largeDisabledImages_, Value);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TCustomImageList* disabledImages_ = nullptr;
    TCustomImageList* largeImages_ = nullptr;
    TCustomImageList* largeDisabledImages_ = nullptr;
};

class TBasicActionLink {
public:
    TBasicActionLink() = default;
    virtual ~TBasicActionLink();
    TBasicActionLink(const TBasicActionLink&) = delete;
    TBasicActionLink& operator=(const TBasicActionLink&) = delete;

    TBasicAction* Action() const { return action_; }
    void SetAction(TBasicAction* Value);
    // Executes the action; false without one.
    virtual bool Execute();

protected:
    friend class TBasicAction;
    // The action changed a property.
    virtual void Change() {}

private:
    TBasicAction* action_ = nullptr;
};

// The link to a TCustomAction: which of the client's properties follow the action
// (Is...Linked) and the passing on of single new values (Set...), which the client's link
// class overrides. Here every property is linked and nothing is passed on.
class TActionLink : public TBasicActionLink {
public:
    // The action, when it is a TCustomAction.
    TCustomAction* CustomAction() const;

    virtual bool IsCaptionLinked() const { return CustomAction() != nullptr; }
    virtual bool IsCheckedLinked() const { return CustomAction() != nullptr; }
    virtual bool IsEnabledLinked() const { return CustomAction() != nullptr; }
    virtual bool IsGroupIndexLinked() const { return CustomAction() != nullptr; }
    virtual bool IsHelpContextLinked() const { return CustomAction() != nullptr; }
    virtual bool IsHelpLinked() const { return CustomAction() != nullptr; }
    virtual bool IsHintLinked() const { return CustomAction() != nullptr; }
    virtual bool IsImageIndexLinked() const { return CustomAction() != nullptr; }
    virtual bool IsShortCutLinked() const { return CustomAction() != nullptr; }
    virtual bool IsVisibleLinked() const { return CustomAction() != nullptr; }
    virtual bool IsAutoCheckLinked() const { return CustomAction() != nullptr; }

    virtual void SetCaption(const String& Value) {}
    virtual void SetChecked(bool Value) {}
    virtual void SetEnabled(bool Value) {}
    virtual void SetGroupIndex(int Value) {}
    virtual void SetHelpContext(THelpContext Value) {}
    virtual void SetHelpKeyword(const String& Value) {}
    virtual void SetHelpType(THelpType Value) {}
    virtual void SetHint(const String& Value) {}
    virtual void SetImageIndex(int Value) {}
    virtual void SetShortCut(TShortCut Value) {}
    virtual void SetVisible(bool Value) {}
    virtual void SetAutoCheck(bool Value) {}
};

// The link of a control: an action change reaches the control's ActionChange; single values
// reach the control's caption, enabled, visible, hint and help properties while they agree
// with the action's.
class TControlActionLink : public TActionLink {
public:
    explicit TControlActionLink(TControl* AClient) : client_(AClient) {}
    TControl* Client() const { return client_; }

    bool IsCaptionLinked() const override;
    bool IsEnabledLinked() const override;
    bool IsHelpLinked() const override;
    bool IsHintLinked() const override;
    bool IsVisibleLinked() const override;
    void SetCaption(const String& Value) override;
    void SetEnabled(bool Value) override;
    void SetHelpContext(THelpContext Value) override;
    void SetHelpKeyword(const String& Value) override;
    void SetHelpType(THelpType Value) override;
    void SetHint(const String& Value) override;
    void SetVisible(bool Value) override;

protected:
    void Change() override;

private:
    TControl* client_;
};
