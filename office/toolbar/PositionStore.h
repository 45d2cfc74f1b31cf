// How a dock panel or a toolbar reaches the store its settings name: an INI file or a key of
// the registry, opened for one save or load and closed after it.
#pragma once

#include "platform/core/IniFile.h"
#include "platform/graphics/Geometry.h"

#include <functional>
#include <memory>

class TComponent;

namespace AdvToolBar {

class TPersistence;
class TStoredSection;

// The store for one run, or none when the settings are off, lack a key or a section, or the
// owner is being designed.
std::unique_ptr<TCustomIniFile> OpenPositionStore(const TPersistence& Settings,
                                                  const TComponent& Owner);

// A stored place or size that no screen has is damage, as is a number no int holds: it reads as
// missing, giving Default.
int ReadStoredCoordinate(const TStoredSection& Stored, const String& Ident, int Default);
int ReadStoredExtent(const TStoredSection& Stored, const String& Ident, int Default);

// Where a floating window of Bounds can be reached: where it is when its caption strip (the
// top CaptionHeight pixels) lies whole on the work areas, one monitor's or several side by
// side, else moved onto the work area of the nearest monitor, whole when it fits.
TPoint ReachableWindowPosition(const TRect& Bounds, int CaptionHeight);

// Runs a save from a destructor: an error of the store goes to the application's exception
// handling, since it must not leave a destructor.
void SaveReportingErrors(TComponent* Sender, const std::function<void()>& Save) noexcept;

}  // namespace AdvToolBar
