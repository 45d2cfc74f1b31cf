// Actions: a command object (TBasicAction, TAction) that controls link to. A linked control
// follows the action's caption, enabled, visible and hint state, and its click executes the
// action. The link is the control's own object; either side may be freed first.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/SettingChange.h"

#include <vector>

class TBasicActionLink;
class TControl;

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

private:
    friend class TBasicActionLink;
    std::vector<TBasicActionLink*> links_;
};

class TAction : public TBasicAction {
public:
    using TBasicAction::TBasicAction;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& Value) { Set(caption_, Value); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value) { Set(enabled_, Value); }
    bool Visible() const { return visible_; }
    void SetVisible(bool Value) { Set(visible_, Value); }
    const String& Hint() const { return hint_; }
    void SetHint(const String& Value) { Set(hint_, Value); }
    bool Checked() const { return checked_; }
    void SetChecked(bool Value) { Set(checked_, Value); }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value) { Set(groupIndex_, Value); }

private:
    template <typename T>
    void Set(T& field, const T& value) {
        if (StoreChanged(field, value))
            Change();
    }

    String caption_;
    bool enabled_ = true;
    bool visible_ = true;
    String hint_;
    bool checked_ = false;
    int groupIndex_ = 0;
};

// Carries the application's current hint to the controls that show it.
class THintAction : public TAction {
public:
    using TAction::TAction;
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

// The link of a control: an action change reaches the control's ActionChange.
class TControlActionLink : public TBasicActionLink {
public:
    explicit TControlActionLink(TControl* AClient) : client_(AClient) {}
    TControl* Client() const { return client_; }

protected:
    void Change() override;

private:
    TControl* client_;
};
