// The customize dialog's side of the layout file: the customized layout written from the
// dialog's item list, and the names of the items the dialog adds.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/IniFileNames.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarLayoutFile.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"

#include <QtCore/QSet>

namespace AdvToolBar {

namespace {

// Names compared without regard to case.
class TNameSet {
public:
    // An empty name is skipped, so an entry EntryName has no name for reserves nothing. Names are
    // stored upper-cased and Contains folds the same way, so "Button1" and "BUTTON1" count as one.
    void Add(const String& Name) {
        if (!Name.isEmpty()) {
            names_.insert(Name.toUpper());
        }
    }
    bool Contains(const String& Name) const { return names_.contains(Name.toUpper()); }

private:
    QSet<String> names_;
};

// Null both for an entry without an object and for one whose object is of another type; the
// callers then treat the entry as plain text.
const TATBItemProp* EntryRecord(const TStrings& Entries, int Index) {
    return dynamic_cast<const TATBItemProp*>(Entries.Objects(Index));
}

// The name an entry stands for, empty when it has none yet (a new button or glow button).
String EntryName(const TStrings& Entries, int Index) {
    // Without a record the list text is itself the name, which is also what WriteEntry stores for
    // such an entry.
    const TATBItemProp* const record = EntryRecord(Entries, Index);
    if (record == nullptr) {
        return Entries.Get(Index);
    }
    // The name of an existing component wins over whatever caption the record carries.
    if (const auto* const item = dynamic_cast<const TComponent*>(record->ATBItem)) {
        return item->Name();
    }
    // A separator not yet made keeps its name in the caption. A new button's caption is only its
    // label, so it stays nameless here until NewName picks a name during the save.
    return record->IsSeparator || !(record->IsATBButton || record->IsGlowButton) ? record->Caption
                                                                                 : String();
}

// Base followed by the smallest n >= 1 that the toolbar owns no component of and Taken lacks.
String FirstFreeName(const TAdvCustomToolBar& ToolBar, const String& Base, const TNameSet& Taken) {
    // The loop needs no upper limit because the owned components and the taken names are both
    // finite. With base "ADVTOOLBARBUTTON", number 1 owned by the toolbar and number 2 in Taken,
    // the result is "ADVTOOLBARBUTTON3".
    for (int n = 1;; ++n) {
        const String name = Base + QString::number(n);
        if (ToolBar.FindComponent(name) == nullptr && !Taken.Contains(name)) {
            return name;
        }
    }
}

// Letters, digits and "_", starting with a letter: a text every component takes as its name.
String GlowButtonNameBase(const String& EntryText) {
    // "Save as" becomes "Save_as". "2 Up" becomes "2_Up", which starts with a digit and so turns
    // into "GlowButton2_Up"; FirstFreeName then appends its number.
    String base;
    for (const QChar c : EntryText) {
        // isLetterOrNumber alone also accepts letters and digits of other scripts, hence the limit
        // to codes below 128.
        const bool plain = c.unicode() < 128 && c.isLetterOrNumber();
        base += plain ? c : QLatin1Char('_');
    }
    // The empty test has to come first, since front() needs at least one character.
    if (base.isEmpty() || !base.front().isLetter()) {
        base.prepend(QStringLiteral("GlowButton"));
    }
    return base;
}

// Writes the layout of one save; the names it hands out join the used ones.
class TLayoutWriter {
public:
    // The customizer must have a toolbar, which SaveToolBarItemsToIni checks beforehand. The
    // section is named after the customizer, so customizers with different names can share one
    // file.
    TLayoutWriter(ROdeVavaZirUrezivedez& Customizer, TCustomIniFile& File)
        : customizer_(Customizer),
          toolBar_(*Customizer.AdvToolBar()),
          props_(*Customizer.ButtonProperties()),
          file_(File),
          section_(Customizer.Name()) {}

    // All names in use are gathered before the first entry is written. Otherwise a new button near
    // the top of the list could be given the name of an existing item further down.
    void Write(const TStrings& Entries, const String& CaptionText, int GlyphPositionEntry,
               bool LargeIconChecked) {
        for (int i = 0; i < Entries.Count(); ++i) {
            if (const TATBItemProp* const record = EntryRecord(Entries, i);
                record != nullptr && record->ATBItem != nullptr) {
                used_.Add(EntryName(Entries, i));
            }
        }
        // Nor may a new item take the name of an item the dialog left out: the load would
        // find that item instead of making the new one.
        for (int i = 0; i < toolBar_.ToolBarControlCount(); ++i) {
            used_.Add(toolBar_.ToolBarControls(i)->Name());
        }
        // The old keys go first because a shorter list would not overwrite them all: after going
        // from five items to three, the keys of items 3 and 4 would remain. It also means that a
        // setting switched off below leaves no key at all.
        EmptyLayoutSection(file_, section_);
        const TDialogSettings& settings = *customizer_.DialogSettings();
        if (settings.EditCaption) {
            file_.WriteString(section_, LayoutKeys::kCaption, CaptionText);
        }
        if (settings.EditGlyphPosition) {
            file_.WriteInteger(section_, LayoutKeys::kGlyphPosition, GlyphPositionEntry);
        }
        if (settings.LargeIcon && customizer_.LargeImages() != nullptr) {
            file_.WriteInteger(section_, LayoutKeys::kLargeIcon, LargeIconChecked ? 1 : 0);
        }
        // Counts every entry, including those WriteEntry writes no keys for, so the numbers in the
        // keys equal list positions and may have gaps.
        file_.WriteInteger(section_, LayoutKeys::kItemCount, Entries.Count());
        for (int i = 0; i < Entries.Count(); ++i) {
            WriteEntry(i, Entries.Get(i), EntryRecord(Entries, i));
        }
    }

private:
    void WriteEntry(int Index, const String& Text, const TATBItemProp* Record) {
        if (Record == nullptr) {
            WriteNameAndKind(Index, Text, LayoutKeys::kOtherKind);
            return;
        }
        // For an existing component the kind comes from its actual type, not from the flags in the
        // record. The command is stored only when the customizer created the item.
        if (const auto* const item = dynamic_cast<const TComponent*>(Record->ATBItem)) {
            switch (LayoutItemKind(item)) {
                case TLayoutItemKind::Button:
                    WriteButton(Index, item->Name(), LayoutKeys::kButtonKind, *Record,
                                Record->CustomizerCreated);
                    break;
                case TLayoutItemKind::GlowButton:
                    WriteButton(Index, item->Name(), LayoutKeys::kGlowButtonKind, *Record,
                                Record->CustomizerCreated);
                    break;
                case TLayoutItemKind::Separator:
                    WriteNameAndKind(Index, item->Name(), LayoutKeys::kSeparatorKind);
                    break;
                // Nothing is written for such a component, so its index has no keys.
                case TLayoutItemKind::Other:
                    break;
            }
            return;
        }
        // From here on the record has no component, and only items added through the customizer
        // are given keys.
        if (!Record->CustomizerCreated) {
            return;
        }
        if (Record->IsATBButton) {
            WriteButton(Index, NewName(QStringLiteral("ADVTOOLBARBUTTON")), LayoutKeys::kButtonKind,
                        *Record, true);
        } else if (Record->IsGlowButton) {
            WriteButton(Index, NewName(GlowButtonNameBase(Text)), LayoutKeys::kGlowButtonKind,
                        *Record, true);
        } else {
            // The caption serves as the separator's name, just as EntryName reports it.
            WriteNameAndKind(Index, Record->Caption, LayoutKeys::kSeparatorKind);
        }
    }

    // The name is reserved at once, because the toolbar does not own the new item yet and
    // FindComponent cannot see it. Two new buttons in one save thus get, say, numbers 1 and 2
    // rather than 1 twice.
    String NewName(const String& Base) {
        const String name = FirstFreeName(toolBar_, Base, used_);
        used_.Add(name);
        return name;
    }

    void WriteNameAndKind(int Index, const String& Name, const String& Kind) {
        file_.WriteString(section_, LayoutKeys::ItemKey(Index), Name);
        file_.WriteString(section_, LayoutKeys::ItemKey(Index, ".ClassName"), Kind);
    }

    // Apart from name, kind and command, a value is stored only if the customizer's button
    // properties include it; otherwise its key is missing from the section.
    void WriteButton(int Index, const String& Name, const String& Kind, const TATBItemProp& Record,
                     bool WithCommand) {
        WriteNameAndKind(Index, Name, Kind);
        if (WithCommand) {
            file_.WriteInteger(section_, LayoutKeys::ItemKey(Index, ".CommandID"),
                               Record.CommandID);
        }
        // One property, Glyph, decides over both image keys, so they are written or left out
        // together.
        if (props_.Glyph()) {
            file_.WriteInteger(section_, LayoutKeys::ItemKey(Index, ".ImageIndex"),
                               Record.ImageIndex);
            file_.WriteBool(section_, LayoutKeys::ItemKey(Index, ".ForceImageIndex"),
                            Record.ForceImageIndex);
        }
        if (props_.Visible()) {
            file_.WriteBool(section_, LayoutKeys::ItemKey(Index, ".Visible"), Record.Visible);
        }
        if (props_.ShowCaption()) {
            file_.WriteBool(section_, LayoutKeys::ItemKey(Index, ".ShowCaption"),
                            Record.ShowCaption);
        }
        if (props_.Caption()) {
            file_.WriteString(section_, LayoutKeys::ItemKey(Index, ".Caption"), Record.Caption);
        }
        if (props_.Hint()) {
            file_.WriteString(section_, LayoutKeys::ItemKey(Index, ".Hint"), Record.Hint);
        }
    }

    // The references are borrowed and must outlive the writer, which exists for a single save.
    ROdeVavaZirUrezivedez& customizer_;
    const TAdvCustomToolBar& toolBar_;
    const TButtonProperties& props_;
    TCustomIniFile& file_;
    const String section_;
    TNameSet used_;
};

}  // namespace

// ItemKey(3, ".Visible") gives "Name3.Visible".
String LayoutKeys::ItemKey(int Index, const char* Suffix) {
    return QStringLiteral("Name") + QString::number(Index) + QLatin1String(Suffix);
}

// Derived classes count as the kind of their base. A null item fails every cast and comes out as
// Other.
TLayoutItemKind LayoutItemKind(const TObject* Item) {
    if (dynamic_cast<const TAdvToolBarButton*>(Item) != nullptr) {
        return TLayoutItemKind::Button;
    }
    if (dynamic_cast<const TAdvToolBarSeparator*>(Item) != nullptr) {
        return TLayoutItemKind::Separator;
    }
    if (dynamic_cast<const TAdvCustomGlowButton*>(Item) != nullptr) {
        return TLayoutItemKind::GlowButton;
    }
    return TLayoutItemKind::Other;
}

// The lines are read into a separate list first, so deleting keys does not disturb the loop.
void EmptyLayoutSection(TCustomIniFile& File, const String& Section) {
    TStringList values;
    File.ReadSectionValues(Section, values);
    for (int i = 0; i < values.Count(); ++i) {
        const String line = values.Get(i);
        // The key is the text before the first "=": "Name0.Caption=a=b" deletes "Name0.Caption".
        // For a line without "=", indexOf gives -1 and left returns the whole line.
        File.DeleteKey(Section, line.left(line.indexOf(QLatin1Char('='))));
    }
}

void SaveToolBarItemsToIni(ROdeVavaZirUrezivedez* Customizer, const TStrings& Entries,
                           const String& CaptionText, int GlyphPositionEntry,
                           bool LargeIconChecked) {
    // Each of these cases ends the save silently, before the file is opened.
    if (Customizer == nullptr || Customizer->AdvToolBar() == nullptr ||
        !Customizer->EnablePersistence() || Customizer->FileName().isEmpty()) {
        return;
    }
    TIniFile file(PreparedIniFileName(Customizer->FileName()));
    TLayoutWriter(*Customizer, file)
        .Write(Entries, CaptionText, GlyphPositionEntry, LargeIconChecked);
    file.UpdateFile();  // a full disk is reported, not left to the file's end
}

// The toolbar must not be null. The entries are looked at as well as the controls because a
// separator added earlier in the dialog exists only as a record, with its name in the caption.
String NewSeparatorName(TAdvCustomToolBar* ToolBar, const String& Base, const TStrings& Entries) {
    TNameSet taken;
    for (int i = 0; i < ToolBar->ControlCount(); ++i) {
        taken.Add(ToolBar->Controls(i)->Name());
    }
    for (int i = 0; i < Entries.Count(); ++i) {
        taken.Add(EntryName(Entries, i));
    }
    return FirstFreeName(*ToolBar, Base, taken);
}

}  // namespace AdvToolBar
