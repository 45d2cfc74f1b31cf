// The program's own entry with its main form shown, then every page that has a tab shown once
// in turn (its pager's page first, where it lies on a sub-pager) and painted at once. Writes one
// line per page, "<name> <nanoseconds to show and paint>", then "rss <VmHWM kB> <VmRSS kB>", and
// closes the form. With QV_PAGE_PICTURES set to a folder, each page is also saved there as
// "<name>.png" after its time is taken, for a look at every page as the user sees it.
#include "app/ProgramEntry.h"
#include "app/QV61umM.h"
#include "smooth/AdvSmoothTabPager.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// "VmHWM" or "VmRSS" of this process, in kB.
long long StatusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').front().toLongLong();
        }
    }
    return 0;
}

// Makes the page the one shown, with each page it lies on shown first.
void ShowPage(TAdvSmoothTabPage* page) {
    auto* const pager = dynamic_cast<TAdvSmoothTabPager*>(page->Parent());
    if (pager == nullptr) {
        return;
    }
    if (auto* const outer = dynamic_cast<TAdvSmoothTabPage*>(pager->Parent())) {
        ShowPage(outer);
    }
    pager->SetActivePage(page);
}

void ShowEveryPage(TQV61umM& form) {
    std::vector<TAdvSmoothTabPage*> pages;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* const page = dynamic_cast<TAdvSmoothTabPage*>(form.Components(i));
        if (page != nullptr && page->TabVisible()) {
            pages.push_back(page);
        }
    }
    QWidget* const window = form.Widget();
    const QString pictures = qEnvironmentVariable("QV_PAGE_PICTURES");
    // The form's own first paint is done before the tour, so that no page's time holds it.
    QCoreApplication::processEvents();
    window->repaint();
    for (TAdvSmoothTabPage* page : pages) {
        const auto start = std::chrono::steady_clock::now();
        ShowPage(page);
        QCoreApplication::processEvents();
        window->repaint();
        const auto shown = std::chrono::steady_clock::now();
        std::printf(
            "%s %lld\n", page->Name().toUtf8().constData(),
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(shown - start).count()));
        if (!pictures.isEmpty()) {
            window->grab().save(QDir(pictures).filePath(page->Name() + QStringLiteral(".png")));
        }
    }
    std::printf("rss %lld %lld\n", StatusKb("VmHWM:"), StatusKb("VmRSS:"));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    ProgramSetup setup;
    setup.missingHandler = [](const EventBinding&) {};
    setup.formReady = [](TQV61umM& form) {
        // After the loop has shown and painted the form once.
        QTimer::singleShot(0, [&form] {
            ShowEveryPage(form);
            form.Close();
        });
    };
    return RunProgram(argc, argv, setup);
}
