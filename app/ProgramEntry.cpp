/*
 * Runs the program inside one call and turns an exception from a module, the form or the loop into
 * a message and exit code 1. RunProgram starts the modules, hands over to Entry::RunAdmitted for
 * the guard, the form and the loop, then ends the modules backwards. The counter `started` links
 * the two halves, so a failed start ends just what came up before it. Entry keeps a reference to
 * the caller's ProgramSetup, which must outlive the call.
 */
#include "app/ProgramEntry.h"

#include "app/CheckPrevious.h"
#include "app/FormBuild.h"
#include "app/QV61umM.h"
#include "platform/core/Exception.h"
#include "platform/graphics/FontPreload.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Shows the exception being handled in a message box and on standard error.
void ReportCurrentException() {
    String text;
    try {
        // A bare throw raises the exception in flight again so that the clauses below can sort it
        // by type. Outside a catch block it would call std::terminate.
        throw;
    } catch (const Exception& e) {
        text = e.Message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown exception");
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
    try {
        MessageBox(text, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                   MB_OK | MB_ICONERROR);
    } catch (...) {
        // Standard error already has it.
    }
}

class Entry {
public:
    explicit Entry(const ProgramSetup& setup) : setup_(setup) {}

    void Trace(const String& step) const {
        if (setup_.trace) {
            setup_.trace(step);
        }
    }

    // From the guard to the end of the loop; the guard and the form go on the way out.
    void RunAdmitted() const {
        Trace(QStringLiteral("guard"));
        // A refused start returns normally and skips EndAdmitted, so RunProgram still ends the
        // modules.
        if (ActivatePreviousInstance(kInstanceLimit)) {
            return;
        }
        // Declared outside the try so that the catch clause can still destroy it; it stays null if
        // the constructor throws.
        std::unique_ptr<TApplication> application;
        try {
            application = std::make_unique<TApplication>();
            Trace(QStringLiteral("application"));
            application->Initialize();
            application->MainFormOnTaskBar = true;
            TQV61umM* const form = BuildForm(*application);
            if (setup_.formReady) {
                setup_.formReady(*form);
            }
            Trace(QStringLiteral("loop"));
            application->Run();
        } catch (...) {
            // Cleaning up before the rethrow means the guard is released and the form gone by the
            // time RunProgram shows the message.
            EndAdmitted(application);
            throw;
        }
        EndAdmitted(application);
    }

private:
    // The guard goes first, then the application object with the form (FormDestroy).
    void EndAdmitted(std::unique_ptr<TApplication>& application) const {
        ReleasePreviousInstance();
        Trace(QStringLiteral("guard released"));
        if (application) {
            application.reset();
            Trace(QStringLiteral("form destroyed"));
        }
    }

    TQV61umM* BuildForm(TApplication& application) const {
        HandlerTable handlers;
        for (const HandlerRegistration registration : setup_.registrations) {
            registration(handlers);
        }
        FormBuildContext context{&handlers, setup_.missingHandler};
        // The fallback is read before the new scope is constructed, so it comes from the
        // surrounding build context.
        if (!context.missingHandler) {
            context.missingHandler = FormBuildScope::Current().missingHandler;
        }
        const FormBuildScope scope(context);
        Trace(QStringLiteral("form"));
        TQV61umM* form = nullptr;
        application.CreateForm(form);
        return form;
    }

    const ProgramSetup& setup_;
};

}  // namespace

int RunProgram(int argc, char** argv, const ProgramSetup& setup) {
    std::optional<QApplication> qt;
    // Declared after the application object so that it ends first: its thread reads fonts
    // through that object.
    std::optional<FontPreload> fonts;
    // Qt allows one application object, so a caller that already has one keeps it and no font
    // preload is started.
    if (QCoreApplication::instance() == nullptr) {
        fonts.emplace();
        qt.emplace(argc, argv);
        fonts->ApplicationReady();
    }
    const ProgramModuleList& modules = setup.modules ? *setup.modules : ProgramModules();
    const Entry entry(setup);
    int exitCode = 0;
    std::size_t started = 0;
    try {
        // The counter moves on only after a start has returned: if modules[2] throws, `started` is
        // 2, and modules[1] and modules[0] are ended.
        for (; started < modules.size(); ++started) {
            entry.Trace(QStringLiteral("start ") + modules[started].name);
            if (modules[started].start) {
                modules[started].start();
            }
        }
        entry.RunAdmitted();
    } catch (...) {
        ReportCurrentException();
        exitCode = 1;
    }
    while (started > 0) {
        const ProgramModule& module = modules[--started];
        entry.Trace(QStringLiteral("end ") + module.name);
        try {
            if (module.end) {
                module.end();
            }
        } catch (...) {
            ReportCurrentException();
            exitCode = 1;
        }
    }
    return exitCode;
}
