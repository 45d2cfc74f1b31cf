// How a dock panel or a toolbar reaches the store its settings name: an INI file or a key of
// the registry, opened for one save or load and closed after it.
#pragma once

#include "platform/core/IniFile.h"

#include <functional>
#include <memory>

class TComponent;

namespace AdvToolBar {

class TPersistence;

// The store for one run, or none when the settings are off, lack a key or a section, or the
// owner is being designed.
std::unique_ptr<TCustomIniFile> OpenPositionStore(const TPersistence& Settings,
                                                  const TComponent& Owner);

// Runs a save from a destructor: an error of the store goes to the application's exception
// handling, since it must not leave a destructor.
void SaveReportingErrors(TComponent* Sender, const std::function<void()>& Save) noexcept;

}  // namespace AdvToolBar
