// The IP address fields of the Ethernet page: four octet fields per address (OwnIP, SubnetIP,
// GatewayIP), whose key handlers move the focus on from octet to octet while the user types.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

namespace handlers {

// The key handler of octet Octet (1 to 4) of the address whose fields are Stem1 to Stem4;
// Key may be swallowed (set to 0). Octets 1-3: "." is swallowed and moves on from a field
// that is not empty and has nothing selected; any key moves on from a field of 2 characters,
// the key still acting on the field it was typed into. Octet 4 swallows "." and Enter; Enter
// leads to the first octet of NextStem when there is one.
void OctetKeyPress(TQV61umM& form, const char* stem, int octet, const char* nextStem, Char& key);

}  // namespace handlers
