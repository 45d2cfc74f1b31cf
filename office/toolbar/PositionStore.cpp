#include "office/toolbar/PositionStore.h"

#include "office/toolbar/IniFileNames.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/system/RegistryIniFile.h"
#include "platform/ui/Application.h"

namespace AdvToolBar {

std::unique_ptr<TCustomIniFile> OpenPositionStore(const TPersistence& Settings,
                                                  const TComponent& Owner) {
    if (!Settings.Enabled() || Settings.Key().isEmpty() || Settings.Section().isEmpty() ||
        Owner.HasState(csDesigning)) {
        return nullptr;
    }
    if (Settings.Location() == plIniFile) {
        return std::make_unique<TIniFile>(PreparedIniFileName(Settings.Key()));
    }
    return std::make_unique<TRegistryIniFile>(Settings.Key());
}

void SaveReportingErrors(TComponent* Sender, const std::function<void()>& Save) noexcept {
    try {
        Save();
    } catch (...) {
        if (Application != nullptr) {
            Application->HandleException(Sender);
        }
    }
}

}  // namespace AdvToolBar
