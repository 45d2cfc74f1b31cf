/*
 * Puts a file dialog in front of SaveConfigFile and LoadConfigFile and hands on the name the user
 * chose.
 */
#include "device/ConfigFileDialogs.h"

#include "app/QV61umM.h"
#include "device/ConfigFile.h"
#include "device/FieldCheck.h"
#include "platform/system/Beep.h"
#include "platform/ui/FileDialogs.h"

void SaveConfigFileThroughDialog(TQV61umM& Form) {
    CheckNumberFields(Form);  // before the user is asked for a name
    TSaveDialog* const dialog = Form.Control<TSaveDialog>(QStringLiteral("SaveDialog1"));
    dialog->SetFileName(ProposedConfigFileName(Form));
    if (!dialog->Execute()) {
        return;
    }
    // Runs the number check once more itself, so a save that does not come through this dialog is
    // checked too.
    SaveConfigFile(Form, dialog->FileName());
}

void LoadConfigFileThroughDialog(TQV61umM& Form) {
    TOpenDialog* const dialog = Form.Control<TOpenDialog>(QStringLiteral("OpenDialog1"));
    if (!dialog->Execute()) {
        return;
    }
    const int extraLines = LoadConfigFile(Form, dialog->FileName());
    // The count is never negative, because parsing refuses a file with fewer than 68 pages.
    for (int line = 0; line < extraLines; ++line) {
        winapi::MessageBeep(0);
    }
}
