/*
 * Keeps one process-wide table of properties that can be read by name: Register fills it and
 * GetPropInfo searches it. GetOrdProp and GetStrProp go through RequireProp, which turns a missing
 * name or a wrong kind into EPropertyError, then call the stored reader on the object. The
 * pointers handed out lead into the table itself, so a later Register may invalidate them.
 */
#include "platform/core/TypInfo.h"

#include <vector>

namespace {

struct PublishedProperty {
    std::type_index owner;
    std::function<bool(TObject*)> accepts;
    TPropInfo info;
};

// A static inside the function is built at the first call, so start-up code in other files can
// register whatever order it runs in.
std::vector<PublishedProperty>& PublishedProperties() {
    static std::vector<PublishedProperty> properties;
    return properties;
}

const TPropInfo& RequireProp(TObject* Instance, const String& PropName, TPropKind Kind) {
    const TPropInfo* const info = GetPropInfo(Instance, PropName);
    // The kind must match before the reader is called: an integer property's ReadStr is an empty
    // function, and calling that would throw std::bad_function_call.
    if (info == nullptr || info->Kind != Kind) {
        throw EPropertyError(QStringLiteral("Property %1 does not exist").arg(PropName));
    }
    return *info;
}

}  // namespace

void TypInfoDetail::Register(std::type_index Class, std::function<bool(TObject*)> Accepts,
                             TPropInfo Info) {
    for (PublishedProperty& property : PublishedProperties()) {
        if (property.owner == Class &&
            property.info.Name.compare(Info.Name, Qt::CaseInsensitive) == 0) {
            // The owner is the same class, so the stored accepts test still holds and only the
            // info is replaced.
            property.info = std::move(Info);
            return;
        }
    }
    PublishedProperties().push_back({Class, std::move(Accepts), std::move(Info)});
}

const TPropInfo* GetPropInfo(TObject* Instance, const String& PropName) {
    if (Instance == nullptr) {
        return nullptr;
    }
    // The object's own class first, then the first base that publishes the name.
    const TPropInfo* inherited = nullptr;
    for (const PublishedProperty& property : PublishedProperties()) {
        if (property.info.Name.compare(PropName, Qt::CaseInsensitive) != 0 ||
            !property.accepts(Instance)) {
            continue;
        }
        if (property.owner == std::type_index(typeid(*Instance))) {
            return &property.info;
        }
        // A base's entry is only remembered, as the object's own class may come later in the
        // table.
        if (inherited == nullptr) {
            inherited = &property.info;
        }
    }
    return inherited;
}

bool IsPublishedProp(TObject* Instance, const String& PropName) {
    return GetPropInfo(Instance, PropName) != nullptr;
}

std::int64_t GetOrdProp(TObject* Instance, const String& PropName) {
    return RequireProp(Instance, PropName, TPropKind::Ordinal).ReadOrd(Instance);
}

String GetStrProp(TObject* Instance, const String& PropName) {
    return RequireProp(Instance, PropName, TPropKind::String).ReadStr(Instance);
}
