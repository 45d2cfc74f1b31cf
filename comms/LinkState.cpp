#include "comms/LinkState.h"

#include "app/QV61umM.h"

LinkState& Link(TQV61umM& Form) {
    return Form.Attachment<LinkState>();
}
