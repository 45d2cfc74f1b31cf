#include "app/DumpClasses.h"

#include "app/BuiltForm.h"
#include "app/DumpText.h"
#include "platform/core/Exception.h"
#include "platform/graphics/ColorIdents.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timer.h"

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
        {typeid(TForm), Make<TForm>()},           {typeid(TCustomControl), Make<TCustomControl>()},
        {typeid(TTimer), Make<TTimer>()},         {typeid(TMenuItem), Make<TMenuItem>()},
        {typeid(TPopupMenu), Make<TPopupMenu>()},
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
