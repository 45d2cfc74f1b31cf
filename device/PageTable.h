// The 68 pages of the configuration image: address, line of the configuration file, the
// names of its encoder and decoder, and its codec. A page family is one layout parameterised
// by its channel; families not built yet leave their pages without a codec. Each page's layout
// is made once, with the table: a whole read decodes every page at once, and naming the
// fields' controls anew for each page cost more than writing them.
#pragma once

#include "device/ConfigPage.h"
#include "device/PageLayout.h"

#include <array>
#include <cstdint>

class TQV61umM;

struct PageFamily {
    // The layout the codec walks.
    PageLayout (*layout)(int Channel);
    // An encoder that first resets malformed fields in the window; nullptr: the layout's own.
    ConfigPage (*encode)(TQV61umM& Form, int Channel) = nullptr;
};

struct PageEntry {
    std::uint16_t address = 0;
    String stem;  // the procedure names without "Encode"/"Decode", e.g. "Input3OnPage"
    const PageFamily* family = nullptr;
    int channel = 0;
    PageLayout layout;  // the family's layout for this channel; empty without a codec

    int Index() const { return address / kPageSize; }
    // The page's line in the configuration file (the header is line 1).
    int FileLine() const { return Index() + 2; }
    String EncoderName() const { return QStringLiteral("Encode") + stem; }
    String DecoderName() const { return QStringLiteral("Decode") + stem; }
    bool HasCodec() const { return family != nullptr; }
    // The page's fields; empty for a page without a codec.
    const PageLayout& Layout() const { return layout; }

    // Raises EInvalidOperation "Page <stem> has no codec" for a page whose family has none yet.
    void CheckCodec() const;
    // Raise EInvalidOperation for a page whose family has no codec yet.
    ConfigPage Encode(TQV61umM& Form) const;
    void Decode(TQV61umM& Form, const ConfigPage& Page) const;
};

// In address order, 0x0000 to 0x10C0.
const std::array<PageEntry, kPageCount>& PageTable();
// nullptr for an address that is not a page's.
const PageEntry* FindPageByAddress(int Address);
// By encoder or decoder name; nullptr when no page has it.
const PageEntry* FindPageByName(const String& Name);
