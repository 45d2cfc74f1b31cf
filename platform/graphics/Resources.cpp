/*
 * Looks up embedded resources by type and by name or number across a list of tables. The program's
 * own table comes first and others are appended, so the earliest registered match wins.
 * FindResource returns nullopt on a miss, LoadResource raises EResNotFound instead, and
 * TResourceStream writes what it loads into its own memory for reading.
 */
#include "platform/graphics/Resources.h"

#include "platform/core/Exception.h"

#include <mutex>
#include <vector>

// The program's own table, generated from resources/ by the build.
extern const EmbeddedResource kProgramResources[];
extern const std::size_t kProgramResourcesCount;

namespace {

struct ResourceTable {
    const EmbeddedResource* entries;
    std::size_t count;
};

class Registry {
public:
    Registry() { tables_.push_back({kProgramResources, kProgramResourcesCount}); }
    void Add(ResourceTable table) {
        const std::lock_guard lock(mutex_);
        tables_.push_back(table);
    }
    template <typename Match>
    std::optional<QByteArray> Find(ResourceType type, Match match) const {
        const std::lock_guard lock(mutex_);
        for (const ResourceTable& table : tables_) {
            for (std::size_t i = 0; i < table.count; ++i) {
                const EmbeddedResource& r = table.entries[i];
                if (r.type == int(type) && match(r)) {
                    // The bytes live in the program image for its whole run.
                    return QByteArray::fromRawData(reinterpret_cast<const char*>(r.data),
                                                   qsizetype(r.size));
                }
            }
        }
        return std::nullopt;
    }

private:
    // Mutable so that the const Find can lock against an Add from another thread.
    mutable std::mutex mutex_;
    std::vector<ResourceTable> tables_;
};

Registry& Resources() {
    static Registry registry;
    return registry;
}

[[noreturn]] void RaiseNotFound(const String& name) {
    throw EResNotFound(QStringLiteral("Resource %1 not found").arg(name));
}

}  // namespace

// Only the pointer is stored, and found bytes refer straight to the entry's data, so table and
// data must stay alive and unchanged for the rest of the run.
void RegisterResources(const EmbeddedResource* table, std::size_t count) {
    Resources().Add({table, count});
}

std::optional<QByteArray> FindResource(ResourceType type, const String& name) {
    // "#101" asks for number 101; "#abc" finds nothing and is not tried as a name.
    if (name.startsWith(u'#')) {
        bool ok = false;
        const int id = name.mid(1).toInt(&ok);
        return ok ? FindResource(type, id) : std::nullopt;
    }
    return Resources().Find(type, [&](const EmbeddedResource& r) {
        // A negative id marks an entry that goes by name.
        return r.id < 0 && name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0;
    });
}

std::optional<QByteArray> FindResource(ResourceType type, int id) {
    return Resources().Find(type, [&](const EmbeddedResource& r) { return r.id == id; });
}

QByteArray LoadResource(ResourceType type, const String& name) {
    auto data = FindResource(type, name);
    if (!data) {
        RaiseNotFound(name);
    }
    return *data;
}

QByteArray LoadResource(ResourceType type, int id) {
    auto data = FindResource(type, id);
    if (!data) {
        RaiseNotFound(QString::number(id));
    }
    return *data;
}

TResourceStream::TResourceStream(const String& name, ResourceType type) {
    Fill(LoadResource(type, name));
}

TResourceStream::TResourceStream(int id, ResourceType type) {
    Fill(LoadResource(type, id));
}

void TResourceStream::Fill(const QByteArray& data) {
    // The base class's Write is called by name because this class's own always throws; the rewind
    // then lets reading start at the first byte.
    TMemoryStream::Write(data.constData(), data.size());
    Seek(0, soBeginning);
}

std::int64_t TResourceStream::Write(const void*, std::int64_t) {
    throw EStreamError(QStringLiteral("Can't write to a read-only resource stream"));
}
