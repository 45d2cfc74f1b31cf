/*
 * Walks a built form and collects its canonical text. GroupChildren first sorts the controls by
 * parent; the form's line and its control tree follow, then the other components with their menu
 * items. IdOf names a component and keeps the name for its children to build on, and Line writes
 * it with the values that differ from a fresh instance, counting classes, pages and hidden tabs as
 * it goes. The summary reads those counts, so the sections have to come last.
 */
#include "app/FormDump.h"

#include "app/BuiltForm.h"
#include "app/DumpClasses.h"
#include "app/DumpText.h"
#include "instruments/_GClassBinG.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Menus.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <unordered_map>

namespace {

class Dumper {
public:
    explicit Dumper(TBuiltForm& form) : form_(form) {}

    // Meant for one call per Dumper: the text, counts and child lists only grow, so a second run
    // would repeat them.
    String Run() {
        GroupChildren();
        // IdOf has to run for the form before WriteChildren, which reads the parent's id from
        // ids_.
        Line(form_, IdOf(form_, nullptr), 0);
        WriteChildren(&form_, 1);
        for (int i = 0; i < form_.ComponentCount(); ++i) {
            TComponent* const component = form_.Components(i);
            // Controls belong to the tree above and menu items go beneath their menu, so both are
            // passed over here.
            if (dynamic_cast<TControl*>(component) == nullptr &&
                dynamic_cast<TMenuItem*>(component) == nullptr) {
                const String id = IdOf(*component, &form_);
                Line(*component, id, 0);
                if (auto* const menu = dynamic_cast<TMenu*>(component)) {
                    // The menu's root item gets no line. Its children take the menu's id as their
                    // parent part, so the first unnamed item of Menu1 is Menu1/TMenuItem#1.
                    WriteItems(menu->Items(), id, 1);
                }
            }
        }
        WriteSections();
        return text_;
    }

private:
    // The controls under each parent, in the order the form created them.
    void GroupChildren() {
        for (int i = 0; i < form_.ComponentCount(); ++i) {
            if (auto* const control = dynamic_cast<TControl*>(form_.Components(i))) {
                children_[control->Parent()].push_back(control);
            }
        }
    }

    void WriteChildren(TWinControl* parent, int depth) {
        const auto found = children_.find(parent);
        if (found == children_.end()) {
            return;
        }
        const String parentId = ids_.value(parent);
        for (TControl* const child : found->second) {
            Line(*child, IdOf(*child, parent, parentId), depth);
            if (auto* const container = dynamic_cast<TWinControl*>(child)) {
                WriteChildren(container, depth + 1);
            }
        }
    }

    void WriteItems(TMenuItem* parent, const String& parentId, int depth) {
        for (int i = 0; i < parent->Count(); ++i) {
            TMenuItem* const item = parent->Items(i);
            const String id = IdOf(*item, parent, parentId);
            Line(*item, id, depth);
            WriteItems(item, id, depth + 1);
        }
    }

    // The name, or `Parent/Class#k` for the k-th unnamed one of its class under the parent.
    String IdOf(TComponent& component, const void* parent, String parentId = {}) {
        String id = component.Name();
        if (id.isEmpty()) {
            if (parentId.isEmpty()) {
                parentId = form_.Name();
            }
            // Counting is a side effect, so IdOf must run once per component. A missing count
            // starts at 0: two unnamed TLabels on Panel1 become Panel1/TLabel#1 and
            // Panel1/TLabel#2, and an unnamed TPanel between them does not shift the numbers.
            const int k = ++unnamed_[{parent, component.ClassName()}];
            id = parentId + u'/' + component.ClassName() + u'#' + QString::number(k);
        }
        ids_.insert(&component, id);
        return id;
    }

    void Line(TComponent& component, const String& id, int depth) {
        String line = String(depth * 2, u' ') + id + QStringLiteral(": ") + component.ClassName();
        if (const auto* control = dynamic_cast<const TControl*>(&component)) {
            line += QStringLiteral(" %1,%2,%3,%4")
                        .arg(control->Left())
                        .arg(control->Top())
                        .arg(control->Width())
                        .arg(control->Height());
        }
        String caption;
        if (CaptionOf(component, &caption)) {
            line += u' ' + QuotedText(caption);
        }
        const std::vector<const DumpProperty*> properties = KeyPropertiesOf(component);
        // defaults[i] belongs to properties[i]. The defaults are cached by class, so
        // KeyPropertiesOf has to give the same order for every component of one class.
        const std::vector<String>& defaults = DefaultsOf(component, properties);
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (properties[i]->stored && !properties[i]->stored(component)) {
                continue;
            }
            const String value = properties[i]->value(component);
            // Texts are compared, so a difference that the property's text does not show is not
            // written.
            if (value != defaults[i]) {
                line += u' ' + properties[i]->key + u'=' + value;
            }
        }
        text_ += line + u'\n';
        ++classCounts_[component.ClassName()];
        const PageState page = PageStateOf(component);
        // A bool adds 0 or 1, so these count the pages and the hidden tabs.
        pages_ += page.page;
        hiddenTabs_ += page.tabHidden;
    }

    // The key values of a fresh instance of the component's class, made once per class.
    const std::vector<String>& DefaultsOf(const TComponent& component,
                                          const std::vector<const DumpProperty*>& properties) {
        const std::type_index type(typeid(component));
        const auto found = defaults_.find(type);
        if (found != defaults_.end()) {
            return found->second;
        }
        // For the form itself this is a plain TForm, cached under the form's real class, so the
        // properties matched on the form must be readable on that TForm too.
        const std::unique_ptr<TComponent> fresh = FreshInstanceOf(component);
        std::vector<String> values;
        for (const DumpProperty* property : properties) {
            values.push_back(property->value(*fresh));
        }
        // An unordered_map keeps references to its elements through a rehash, so the returned one
        // survives later additions.
        return defaults_.emplace(type, std::move(values)).first->second;
    }

    void WriteSections() {
        text_ += QStringLiteral("[groups]\n");
        WriteGroups();
        text_ += QStringLiteral("[bindings]\n");
        // A set, so a handler that serves several events counts once: three bindings to two
        // handlers give "bindings 3" and "handlers 2".
        QSet<String> handlers;
        for (const EventBinding& binding : form_.Bindings()) {
            text_ += binding.component + u'.' + binding.event + QStringLiteral(" -> ") +
                     binding.handler + u'\n';
            handlers.insert(binding.handler);
        }
        text_ += QStringLiteral("[summary]\n");
        // A std::map runs in key order, so the class lines do not depend on the order of creation.
        for (const auto& [className, count] : classCounts_) {
            text_ += QStringLiteral("class %1 %2\n").arg(className).arg(count);
        }
        text_ += QStringLiteral("pages %1\n").arg(pages_);
        text_ += QStringLiteral("hidden tabs %1\n").arg(hiddenTabs_);
        text_ += QStringLiteral("bindings %1\n").arg(form_.Bindings().size());
        text_ += QStringLiteral("handlers %1\n").arg(handlers.size());
    }

    // One line per status group: its named members, how many controls and which bits it shows,
    // and its word, so that a group shared by two settings would show.
    void WriteGroups() {
        struct Group {
            QStringList names;
            int members = 0;
            std::set<int> bits;
            std::int32_t word = 0;
        };
        std::map<int, Group> groups;
        for (int i = 0; i < form_.ComponentCount(); ++i) {
            const auto* const control = dynamic_cast<TAbBinGControl*>(form_.Components(i));
            // Index 0 is treated as belonging to no group.
            if (control == nullptr || control->GroupIndex() == 0) {
                continue;
            }
            Group& group = groups[control->GroupIndex()];
            if (!control->Name().isEmpty()) {
                group.names << control->Name();
            }
            ++group.members;
            // The set keeps each bit once and sorted: members with bits 2, 0 and 2 give members=3
            // bits=[0,2].
            group.bits.insert(control->StatusBit());
            // Each member overwrites this, so the line shows the word of the group's last member
            // in component order.
            group.word = control->StatusInt();
        }
        for (const auto& [number, group] : groups) {
            QStringList bits;
            for (const int bit : group.bits) {
                bits << QString::number(bit);
            }
            text_ += QStringLiteral("%1 [%2] members=%3 bits=[%4] word=%5\n")
                         .arg(number)
                         .arg(group.names.join(u','))
                         .arg(group.members)
                         .arg(bits.join(u','))
                         .arg(group.word);
        }
    }

    TBuiltForm& form_;
    String text_;
    std::map<const TWinControl*, std::vector<TControl*>> children_;
    QHash<const TComponent*, String> ids_;
    std::map<std::pair<const void*, String>, int> unnamed_;
    std::unordered_map<std::type_index, std::vector<String>> defaults_;
    std::map<String, int> classCounts_;
    int pages_ = 0;
    int hiddenTabs_ = 0;
};

}  // namespace

String DumpForm(TBuiltForm& form) {
    return Dumper(form).Run();
}
