/*
 * Moves the whole configuration between the window's controls and a file, by way of a
 * ConfigFileImage in memory. Saving checks the number fields, encodes the pages and then writes;
 * loading reads and parses, checks the codecs and then decodes into the controls. Both walk
 * PageTable() and find a page's slot by its entry's Index().
 */
#include "device/ConfigFile.h"

#include "app/QV61umM.h"
#include "device/ConfigFileFormat.h"
#include "device/FieldCheck.h"
#include "device/PageTable.h"
#include "platform/core/AtomicFile.h"
#include "platform/ui/Edit.h"

namespace {

String SiteOf(TQV61umM& Form) {
    return SiteFromSitename(Form.Control<TCustomEdit>(QStringLiteral("Sitename"))->Text());
}

}  // namespace

String ProposedConfigFileName(TQV61umM& Form) {
    return ProposedConfigFileName(SiteOf(Form), Now());
}

void SaveConfigFile(TQV61umM& Form, const String& FileName) {
    // Must come before the first Encode: the check also makes a field take a number that was typed
    // but not yet taken.
    CheckNumberFields(Form);
    ConfigFileImage image;
    for (const PageEntry& entry : PageTable()) {
        // The slot comes from Index(), so the file's page order does not hang on the table's
        // order.
        image.pages[entry.Index()] = entry.Encode(Form);
    }
    image.header = ConfigFileHeader(SiteOf(Form), Now());
    WriteFileAtomically(FileName, ConfigFileBytes(image));
}

int LoadConfigFile(TQV61umM& Form, const String& FileName) {
    const ConfigFileImage image = ParseConfigFile(ReadConfigFileBytes(FileName), FileName);
    // A page the window cannot take would stop the load halfway: refuse before any change.
    for (const PageEntry& entry : PageTable()) {
        entry.CheckCodec();
    }
    Form.SetCaption(kFileLoadedCaption + image.header);
    for (const PageEntry& entry : PageTable()) {
        entry.Decode(Form, image.pages[entry.Index()]);
    }
    return image.extraLines;
}
