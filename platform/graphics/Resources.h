// Resources embedded in the program at build time from the files under resources/:
// resources/<kind>/<NAME>.<ext>, kind "bitmap", "icon" or "rcdata"; a name made of digits
// only is a resource number. Names are looked up without regard to case.
#pragma once

#include "platform/core/MemoryStream.h"
#include "platform/core/String.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <optional>

enum class ResourceType { Bitmap = 2, Icon = 3, RCData = 10 };

struct EmbeddedResource {
    int type;
    const char* name;  // the file's base name
    int id;            // its number, or -1 for a named resource
    const unsigned char* data;
    std::size_t size;
};

// Adds a table of resources (a generated source file calls this for test programs).
void RegisterResources(const EmbeddedResource* table, std::size_t count);

// A name of the form "#123" looks the number up.
std::optional<QByteArray> FindResource(ResourceType type, const String& name);
std::optional<QByteArray> FindResource(ResourceType type, int id);
// As FindResource; raises EResNotFound "Resource %s not found" when missing.
QByteArray LoadResource(ResourceType type, const String& name);
QByteArray LoadResource(ResourceType type, int id);

// A read-only stream over a resource's bytes, positioned at the start. A missing resource
// raises EResNotFound; writing raises EStreamError.
class TResourceStream : public TMemoryStream {
public:
    TResourceStream(const String& name, ResourceType type);
    TResourceStream(int id, ResourceType type);
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;

private:
    void Fill(const QByteArray& data);
};
