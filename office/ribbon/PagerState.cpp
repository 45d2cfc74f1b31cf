// The ribbon's saved state: whether it is collapsed and whether the quick access toolbar sits
// below it, kept in the store its Persistence names.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/toolbar/PositionStore.h"
#include "office/toolbar/ToolBarPersistence.h"

namespace AdvToolBar {

namespace {

const String kMinimizedIdent = QStringLiteral("Minimized");
const String kShowQATBelowIdent = QStringLiteral("ShowQATBelow");

}  // namespace

void TAdvToolBarPager::SetPersistence(TPersistence* Value) {
    persistence_->Assign(Value);
}

// Loading only collapses and only moves the quick access toolbar below: a stored 0 leaves
// the ribbon as it is.
void TAdvToolBarPager::LoadState() {
    const std::unique_ptr<TCustomIniFile> store = OpenPositionStore(*persistence_, *this);
    if (store == nullptr) {
        return;
    }
    const String& section = persistence_->Section();
    if (store->ReadInteger(section, kMinimizedIdent, expanded_ ? 0 : 1) > 0) {
        Collaps();
    }
    if (store->ReadInteger(section, kShowQATBelowIdent, ShowQATBelow() ? 1 : 0) > 0) {
        SetShowQATBelow(true);
    }
}

// Raises the store's error when it cannot be written.
void TAdvToolBarPager::SaveState() {
    const std::unique_ptr<TCustomIniFile> store = OpenPositionStore(*persistence_, *this);
    if (store == nullptr) {
        return;
    }
    const String& section = persistence_->Section();
    store->WriteInteger(section, kMinimizedIdent, expanded_ ? 0 : 1);
    store->WriteInteger(section, kShowQATBelowIdent, ShowQATBelow() ? 1 : 0);
    store->UpdateFile();
}

}  // namespace AdvToolBar
