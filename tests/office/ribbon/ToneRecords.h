// Colour-tone records for ribbon tests.
#pragma once

#include "gdiplus/AdvStyleIF.h"

namespace ToneRecords {

// A record whose fifteen colours all differ, counting up from First.
inline TColorTones DistinctTones(TColor First = 0x010101) {
    TColorTones tones;
    TColor next = First;
    for (TColorTone* const tone :
         {&tones.Background, &tones.Foreground, &tones.Selected, &tones.Hover, &tones.Disabled}) {
        tone->BrushColor = next++;
        tone->BorderColor = next++;
        tone->TextColor = next++;
    }
    return tones;
}

}  // namespace ToneRecords
