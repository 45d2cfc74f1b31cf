#include "office/toolbar/PositionStore.h"

#include "office/toolbar/IniFileNames.h"
#include "office/toolbar/ToolBarPersistence.h"
#include "platform/system/ConfigPaths.h"
#include "platform/system/RegistryIniFile.h"
#include "platform/ui/Application.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace AdvToolBar {

std::unique_ptr<TCustomIniFile> OpenPositionStore(const TPersistence& Settings,
                                                  const TComponent& Owner) {
    if (!Settings.Enabled() || Settings.Key().isEmpty() || Settings.Section().isEmpty() ||
        Owner.HasState(csDesigning)) {
        return nullptr;
    }
    if (Settings.Location() == plIniFile) {
        const String fileName = IniFileName(Settings.Key());
        // The configuration folder is the program's own: a first run finds none yet.
        if (QFileInfo(fileName).absolutePath() == UserConfigDir()) {
            QDir().mkpath(UserConfigDir());
        }
        return std::make_unique<TIniFile>(fileName);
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
