#include "app/DumpClasses.h"

#include "app/BuiltForm.h"
#include "app/DumpText.h"
#include "edits/AdvEdit.h"
#include "platform/core/Exception.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"
#include "serial/VaCapture.h"
#include "serial/VaComm.h"
#include "serial/VaConfigDialog.h"

#include <typeindex>
#include <unordered_map>

namespace {

String ColorText(TColor color) {
    return ColorToString(color);
}

String FontStyleText(TFontStyles styles) {
    QStringList names;
    const char* const all[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    for (int s = fsBold; s <= fsStrikeOut; ++s) {
        if (styles.Contains(TFontStyle(s))) {
            names << QLatin1String(all[s]);
        }
    }
    return u'[' + names.join(u',') + u']';
}

// One class's own keys; `Class` is matched with dynamic_cast, so derived classes share them.
struct ClassList {
    std::function<bool(TComponent&)> matches;
    std::vector<DumpProperty> properties;
};

template <class Class>
struct Key {
    Key(const char* name, std::function<String(Class&)> reader, bool (*isStored)(Class&) = nullptr)
        : key(name), read(std::move(reader)), stored(isStored) {}
    const char* key;
    std::function<String(Class&)> read;
    bool (*stored)(Class&);
};

template <class Class>
ClassList ListOf(std::vector<Key<Class>> keys) {
    ClassList list{[](TComponent& c) { return dynamic_cast<Class*>(&c) != nullptr; }, {}};
    for (Key<Class>& key : keys) {
        DumpProperty property{
            QLatin1String(key.key),
            [read = std::move(key.read)](TComponent& c) { return read(dynamic_cast<Class&>(c)); },
            nullptr};
        if (key.stored) {
            property.stored = [stored = key.stored](TComponent& c) {
                return stored(dynamic_cast<Class&>(c));
            };
        }
        list.properties.push_back(std::move(property));
    }
    return list;
}

String ComponentText(const TComponent* component) {
    return component != nullptr ? component->Name() : QStringLiteral("nil");
}

String AnsiText(const AnsiString& text) {
    return QuotedText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

String CommEventsText(TVaCommEvents events) {
    static const char* const names[] = {"ceBreak",    "ceCts",    "ceDsr",     "ceError",  "ceRing",
                                        "ceRlsd",     "ceRxChar", "ceTxEmpty", "ceRxFlag", "cePErr",
                                        "ceRx80Full", "ceEvent1", "ceEvent2"};
    QStringList present;
    for (int e = ceBreak; e <= ceEvent2; ++e) {
        if (events.Contains(TVaCommEvent(e))) {
            present << QLatin1String(names[e]);
        }
    }
    return u'[' + present.join(u',') + u']';
}

String OpenOptionsText(TOpenOptions options) {
    static const char* const names[] = {"ofReadOnly",
                                        "ofOverwritePrompt",
                                        "ofHideReadOnly",
                                        "ofNoChangeDir",
                                        "ofShowHelp",
                                        "ofNoValidate",
                                        "ofAllowMultiSelect",
                                        "ofExtensionDifferent",
                                        "ofPathMustExist",
                                        "ofFileMustExist",
                                        "ofCreatePrompt",
                                        "ofShareAware",
                                        "ofNoReadOnlyReturn",
                                        "ofNoTestFileCreate",
                                        "ofNoNetworkButton",
                                        "ofNoLongNames",
                                        "ofOldStyleDialog",
                                        "ofNoDereferenceLinks",
                                        "ofEnableIncludeNotify",
                                        "ofEnableSizing",
                                        "ofDontAddToRecent",
                                        "ofForceShowHidden"};
    QStringList present;
    for (std::size_t bit = 0; bit < std::size(names); ++bit) {
        if ((options & (1u << bit)) != 0) {
            present << QLatin1String(names[bit]);
        }
    }
    return u'[' + present.join(u',') + u']';
}

bool OwnColor(TControl& c) {
    return !c.ParentColor();
}

bool OwnFont(TControl& c) {
    return !c.ParentFont();
}

// Base classes before derived ones.
const std::vector<ClassList>& ClassLists() {
    static const std::vector<ClassList> lists{
        ListOf<TControl>({
            {"Visible", [](TControl& c) { return BoolText(c.Visible()); }},
            {"Enabled", [](TControl& c) { return BoolText(c.Enabled()); }},
            {"Align",
             [](TControl& c) {
                 return EnumText(c.Align(), {"alNone", "alTop", "alBottom", "alLeft", "alRight",
                                             "alClient", "alCustom"});
             }},
            {"Color", [](TControl& c) { return ColorText(c.Color()); }, OwnColor},
            {"ParentColor", [](TControl& c) { return BoolText(c.ParentColor()); }},
            {"Font.Name", [](TControl& c) { return QuotedText(c.Font()->Name()); }, OwnFont},
            {"Font.Height", [](TControl& c) { return NumberText((long long)c.Font()->Height()); },
             OwnFont},
            {"Font.Style", [](TControl& c) { return FontStyleText(c.Font()->Style()); }, OwnFont},
            {"Font.Color", [](TControl& c) { return ColorText(c.Font()->Color()); }, OwnFont},
            {"ParentFont", [](TControl& c) { return BoolText(c.ParentFont()); }},
            {"Hint", [](TControl& c) { return QuotedText(c.Hint()); }},
            {"ShowHint", [](TControl& c) { return BoolText(c.ShowHint()); }},
            {"PopupMenu",
             [](TControl& c) {
                 return c.PopupMenu() != nullptr ? c.PopupMenu()->Name() : QStringLiteral("nil");
             }},
        }),
        ListOf<TWinControl>({
            {"TabStop", [](TWinControl& c) { return BoolText(c.TabStop()); }},
        }),
        ListOf<TCustomForm>({
            {"Position",
             [](TCustomForm& c) {
                 return EnumText(c.Position(),
                                 {"poDesigned", "poDefault", "poDefaultPosOnly",
                                  "poDefaultSizeOnly", "poScreenCenter", "poDesktopCenter",
                                  "poMainFormCenter", "poOwnerFormCenter"});
             }},
            {"BorderStyle",
             [](TCustomForm& c) {
                 return EnumText(c.BorderStyle(), {"bsNone", "bsSingle", "bsSizeable", "bsDialog",
                                                   "bsToolWindow", "bsSizeToolWin"});
             }},
            {"WindowState",
             [](TCustomForm& c) {
                 return EnumText(c.WindowState(), {"wsNormal", "wsMinimized", "wsMaximized"});
             }},
            {"AutoScroll", [](TCustomForm& c) { return BoolText(c.AutoScroll()); }},
            {"Icon",
             [](TCustomForm& c) {
                 return c.Icon()->Empty() ? QStringLiteral("(none)")
                                          : QStringLiteral("%1x%2")
                                                .arg(c.Icon()->Width())
                                                .arg(c.Icon()->Height());
             }},
        }),
        ListOf<TCustomEdit>({
            {"MaxLength", [](TCustomEdit& c) { return NumberText((long long)c.MaxLength()); }},
            {"ReadOnly", [](TCustomEdit& c) { return BoolText(c.ReadOnly()); }},
        }),
        ListOf<TAdvEdit>({
            {"EditType",
             [](TAdvEdit& c) {
                 return EnumText(c.EditType(),
                                 {"etString", "etNumeric", "etFloat", "etUppercase", "etMixedCase",
                                  "etLowerCase", "etPassword", "etMoney", "etRange", "etHex",
                                  "etAlphaNumeric", "etValidChars", "etInvalidChars"});
             }},
            {"ValidChars", [](TAdvEdit& c) { return QuotedText(c.ValidChars()); }},
            {"EmptyText", [](TAdvEdit& c) { return QuotedText(c.EmptyText()); }},
            {"FocusColor", [](TAdvEdit& c) { return ColorText(c.FocusColor()); }},
            {"LabelCaption", [](TAdvEdit& c) { return QuotedText(c.LabelCaption()); }},
            {"LabelPosition",
             [](TAdvEdit& c) {
                 return EnumText(c.LabelPosition(),
                                 {"lpLeftTop", "lpLeftCenter", "lpLeftBottom", "lpTopLeft",
                                  "lpBottomLeft", "lpLeftTopLeft", "lpLeftCenterLeft",
                                  "lpLeftBottomLeft", "lpTopCenter", "lpBottomCenter", "lpRightTop",
                                  "lpRightCenter", "lpRighBottom", "lpTopRight", "lpBottomRight"});
             }},
        }),
        ListOf<TVaCustomComm>({
            {"DeviceName", [](TVaCustomComm& c) { return QuotedText(c.DeviceName()); }},
            {"PortNum", [](TVaCustomComm& c) { return NumberText((long long)c.PortNum()); }},
            {"Baudrate",
             [](TVaCustomComm& c) {
                 return EnumText(c.Baudrate(),
                                 {"brUser", "br110", "br300", "br600", "br1200", "br2400", "br4800",
                                  "br9600", "br14400", "br19200", "br38400", "br56000", "br57600",
                                  "br115200", "br128000", "br256000"});
             }},
            {"FlowControl.OutCtsFlow",
             [](TVaCustomComm& c) { return BoolText(c.FlowControl()->OutCtsFlow()); }},
            {"FlowControl.OutDsrFlow",
             [](TVaCustomComm& c) { return BoolText(c.FlowControl()->OutDsrFlow()); }},
            {"FlowControl.ControlDtr",
             [](TVaCustomComm& c) {
                 return EnumText(c.FlowControl()->ControlDtr(),
                                 {"dtrDisabled", "dtrEnabled", "dtrHandshake"});
             }},
            {"FlowControl.ControlRts",
             [](TVaCustomComm& c) {
                 return EnumText(c.FlowControl()->ControlRts(),
                                 {"rtsDisabled", "rtsEnabled", "rtsHandshake", "rtsToggle"});
             }},
            {"FlowControl.XonXoffOut",
             [](TVaCustomComm& c) { return BoolText(c.FlowControl()->XonXoffOut()); }},
            {"FlowControl.XonXoffIn",
             [](TVaCustomComm& c) { return BoolText(c.FlowControl()->XonXoffIn()); }},
            {"FlowControl.DsrSensitivity",
             [](TVaCustomComm& c) { return BoolText(c.FlowControl()->DsrSensitivity()); }},
            {"FlowControl.TxContinueOnXoff",
             [](TVaCustomComm& c) { return BoolText(c.FlowControl()->TxContinueOnXoff()); }},
            {"MonitorEvents", [](TVaCustomComm& c) { return CommEventsText(c.MonitorEvents()); }},
            {"Buffers.WriteTimeout",
             [](TVaCustomComm& c) { return NumberText((long long)c.Buffers()->WriteTimeout()); }},
            {"DirectWrite", [](TVaCustomComm& c) { return BoolText(c.DirectWrite()); }},
            {"AutoOpen", [](TVaCustomComm& c) { return BoolText(c.AutoOpen()); }},
            {"Active", [](TVaCustomComm& c) { return BoolText(c.Active()); }},
        }),
        ListOf<TVaCapture>({
            {"Comm", [](TVaCapture& c) { return ComponentText(c.Comm()); }},
            {"Active", [](TVaCapture& c) { return BoolText(c.Active()); }},
            {"DataStart", [](TVaCapture& c) { return AnsiText(c.DataStart()); }},
            {"DataFinish", [](TVaCapture& c) { return AnsiText(c.DataFinish()); }},
            {"MaxMsgLen", [](TVaCapture& c) { return NumberText((long long)c.MaxMsgLen()); }},
        }),
        ListOf<TVaConfigDialog>({
            {"Comm", [](TVaConfigDialog& c) { return ComponentText(c.Comm()); }},
        }),
        ListOf<TOpenDialog>({
            {"DefaultExt", [](TOpenDialog& c) { return QuotedText(c.DefaultExt()); }},
            {"Filter", [](TOpenDialog& c) { return QuotedText(c.Filter()); }},
            {"Title", [](TOpenDialog& c) { return QuotedText(c.Title()); }},
            {"FileName", [](TOpenDialog& c) { return QuotedText(c.FileName()); }},
            {"Options", [](TOpenDialog& c) { return OpenOptionsText(c.Options()); }},
        }),
        ListOf<TTimer>({
            {"Enabled", [](TTimer& c) { return BoolText(c.Enabled()); }},
            {"Interval", [](TTimer& c) { return NumberText((long long)c.Interval()); }},
        }),
        ListOf<TMenuItem>({
            {"Enabled", [](TMenuItem& c) { return BoolText(c.Enabled()); }},
            {"Visible", [](TMenuItem& c) { return BoolText(c.Visible()); }},
            {"Checked", [](TMenuItem& c) { return BoolText(c.Checked()); }},
            {"ShortCut", [](TMenuItem& c) { return NumberText((long long)c.ShortCut()); }},
        }),
    };
    return lists;
}

using Factory = std::function<std::unique_ptr<TComponent>()>;

template <class Made>
Factory Make() {
    return [] { return std::make_unique<Made>(nullptr); };
}

const std::unordered_map<std::type_index, Factory>& Factories() {
    static const std::unordered_map<std::type_index, Factory> factories{
        {typeid(TForm), Make<TForm>()},
        {typeid(TCustomControl), Make<TCustomControl>()},
        {typeid(TTimer), Make<TTimer>()},
        {typeid(TMenuItem), Make<TMenuItem>()},
        {typeid(TPopupMenu), Make<TPopupMenu>()},
        {typeid(TAdvEdit), Make<TAdvEdit>()},
        {typeid(TVaComm), Make<TVaComm>()},
        {typeid(TVaCapture), Make<TVaCapture>()},
        {typeid(TVaConfigDialog), Make<TVaConfigDialog>()},
        {typeid(TOpenDialog), Make<TOpenDialog>()},
        {typeid(TSaveDialog), Make<TSaveDialog>()},
    };
    return factories;
}

}  // namespace

std::vector<const DumpProperty*> KeyPropertiesOf(TComponent& component) {
    std::vector<const DumpProperty*> properties;
    for (const ClassList& list : ClassLists()) {
        if (list.matches(component)) {
            for (const DumpProperty& property : list.properties) {
                properties.push_back(&property);
            }
        }
    }
    return properties;
}

std::unique_ptr<TComponent> FreshInstanceOf(const TComponent& component) {
    // A form built in code adds no state of its own: its constructor is the build itself.
    if (dynamic_cast<const TBuiltForm*>(&component) != nullptr) {
        return std::make_unique<TForm>(nullptr);
    }
    const auto found = Factories().find(typeid(component));
    if (found == Factories().end()) {
        throw EInvalidOperation(
            QStringLiteral("The form dump does not list the class %1").arg(component.ClassName()));
    }
    return found->second();
}

bool CaptionOf(TComponent& component, String* caption) {
    if (auto* const item = dynamic_cast<TMenuItem*>(&component)) {
        *caption = item->Caption();
        return true;
    }
    if (auto* const control = dynamic_cast<TControl*>(&component)) {
        *caption = control->Caption();
        return !caption->isEmpty();
    }
    return false;
}

PageState PageStateOf(TComponent&) {
    // The tab pager's pages join here when their library reaches the form.
    return {};
}
