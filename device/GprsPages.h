// The layouts of the four GPRS pages: the own number, GPRS switches and server, DNS addresses
// and access point (page 1), the access point's user name and password (page 2), the server
// domain (page 3), and the login, port, ethernet add-on addresses and site name (page 4).
#pragma once

#include "device/PageLayout.h"

// Page 1 to 4.
PageLayout GprsLayout(int Page);
