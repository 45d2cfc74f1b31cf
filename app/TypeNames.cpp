#include "app/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

String TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const String name = QString::fromLatin1(status == 0 ? readable.get() : type.name());
    // A plain class name loses its namespaces; a template spelling stays whole.
    if (name.contains(u'<') || name.contains(u'(')) {
        return name;
    }
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}
