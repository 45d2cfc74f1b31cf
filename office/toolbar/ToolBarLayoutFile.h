// The toolbar layout file of the customizer: an INI file with two sections per customizer,
// [Name] for the customized layout and [Name + "Org"] for the snapshot of the designed one.
// Each lists the toolbar caption, the glyph position, the large-icon choice and the items in
// order, each by its component name and kind, with the button properties the customizer
// carries. The customizer's routines that read and snapshot it are its methods; the writer
// the customize dialog calls on OK and the naming of new separators are here.
#pragma once

#include "platform/core/String.h"

class TCustomIniFile;
class TObject;
class TStrings;

namespace AdvToolBar {

class ROdeVavaZirUrezivedez;
class TAdvCustomToolBar;

namespace LayoutKeys {
inline const String kCaption = QStringLiteral("ATBCaption");
inline const String kGlyphPosition = QStringLiteral("GlyphPosition");
inline const String kLargeIcon = QStringLiteral("LargeIcon");
inline const String kItemCount = QStringLiteral("ToolBarItemCount");
inline const String kSnapshotSuffix = QStringLiteral("Org");
// The kinds an entry names.
inline const String kButtonKind = QStringLiteral("ADVTOOLBARBUTTON");
inline const String kSeparatorKind = QStringLiteral("ADVTOOLBARSEPARATOR");
inline const String kGlowButtonKind = QStringLiteral("ADVCUSTOMGLOWBUTTON");
inline const String kOtherKind = QStringLiteral("-1");

// "Name" + Index + Suffix: the name of an entry's key.
String ItemKey(int Index, const char* Suffix = "");
}  // namespace LayoutKeys

// What a toolbar item is to the layout file.
enum class TLayoutItemKind { Button, Separator, GlowButton, Other };
TLayoutItemKind LayoutItemKind(const TObject* Item);

// Rewrites the customized layout (section [Name]) from the dialog's item list: Entries in list
// order, each object the entry's TATBItemProp (none for a plain control's entry, whose text is
// the control's name), and the dialog's caption text, glyph-position entry and large-icon
// check. The customizer's settings decide which keys are written. New buttons get unused
// "ADVTOOLBARBUTTONn" names, new glow buttons a valid unused name made from their entry text.
// Nothing without a toolbar, with persistence off or without a file name.
void SaveToolBarItemsToIni(ROdeVavaZirUrezivedez* Customizer, const TStrings& Entries,
                           const String& CaptionText, int GlyphPositionEntry,
                           bool LargeIconChecked);

// Base followed by the smallest n >= 1 that no child of the toolbar, no component it owns (a
// detached separator among them) and no other entry bears, case ignored.
String NewSeparatorName(TAdvCustomToolBar* ToolBar, const String& Base, const TStrings& Entries);
inline String NewSeparatorName(TAdvCustomToolBar* ToolBar, const TStrings& Entries) {
    return NewSeparatorName(ToolBar, QStringLiteral("AdvToolBarSeparator"), Entries);
}

// Deletes every key of a section one by one.
void EmptyLayoutSection(TCustomIniFile& File, const String& Section);

}  // namespace AdvToolBar
