// The common ground of the instrument controls: settings objects, bevels, the control bases
// and the on/off status model.
#pragma once

#include "instruments/AbBtnBevel.h"
#include "instruments/_GClassAnalog.h"
#include "instruments/_GClassBases.h"
#include "instruments/_GClassBevel.h"
#include "instruments/_GClassBinG.h"
#include "instruments/_GClassSettings.h"
