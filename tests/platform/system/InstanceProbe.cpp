// A program that takes part in the single-instance tests as one start of an instance:
//   instance_probe <name> [--hold] [--gate] [--as-uid <uid>]
// It prints "admitted", "refused delivered" or "refused unanswered", or "error: <text>" (exit
// 2). An admitted probe with --hold keeps its admission until its standard input closes and
// prints "raised" for each raise request. --gate waits until descriptor 3 closes first, so
// that several probes start together; --as-uid drops root rights before the check.
#include "platform/core/Exception.h"
#include "platform/system/InstanceFolder.h"
#include "platform/system/SingleInstance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>

#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool hold = false;
    for (int i = 2; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--hold")) {
            hold = true;
        } else if (arguments[i] == QStringLiteral("--gate")) {
            char byte = 0;
            while (::read(3, &byte, 1) > 0) {
            }
            ::close(3);
        } else if (arguments[i] == QStringLiteral("--as-uid") && i + 1 < arguments.size()) {
            const uid_t uid = arguments[++i].toUInt();
            if (::setgid(uid) != 0 || ::setuid(uid) != 0) {
                Say("error: cannot drop rights");
                return 2;
            }
            ::prctl(PR_SET_DUMPABLE, 1);  // the leak checker still needs to trace the process
        }
    }
    try {
        SingleInstanceGuard guard(InstancePaths(InstanceFolder(), arguments.value(1)));
        if (!guard.Admit(1, [] { Say("raised"); })) {
            Say(guard.RaiseDelivered() ? "refused delivered" : "refused unanswered");
            return 0;
        }
        Say("admitted");
        if (hold) {
            QSocketNotifier input(0, QSocketNotifier::Read);
            QObject::connect(&input, &QSocketNotifier::activated, [&] {
                char buffer[64];
                if (::read(0, buffer, sizeof buffer) <= 0) {
                    application.quit();
                }
            });
            application.exec();
        }
        return 0;
    } catch (const Exception& e) {
        std::printf("error: %s\n", e.what());
        return 2;
    }
}
