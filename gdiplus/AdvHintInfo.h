// TAdvHintInfo: the settings of a rich (Office-style) tooltip: title, notes, picture and a
// help flag.
#pragma once

#include "gdiplus/GDIPicture.h"
#include "platform/core/StringList.h"

class TAdvHintInfo : public TPersistent {
public:
    TAdvHintInfo() = default;

    // Copies another hint info; any other source is ignored.
    void Assign(TPersistent* Source) override;
    // No title and no note text; the picture, the help flag and the wide texts do not count.
    bool IsEmpty() const { return Title.isEmpty() && notes_.Text().isEmpty(); }

    TGDIPPicture* Picture() { return &picture_; }
    void SetPicture(TGDIPPicture* Value) { picture_.Assign(Value); }
    TStrings* Notes() { return &notes_; }
    void SetNotes(TStrings* Value) { notes_.Assign(Value); }

    bool ShowHelp = false;
    String Title;
    String WideTitle;
    String WideNotes;

private:
    TGDIPPicture picture_;
    TStringList notes_;
};
