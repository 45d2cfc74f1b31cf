// The program's own entry with its main form shown, then every page that has a tab shown once
// in turn (its pager's page first, where it lies on a sub-pager). Writes one line per page,
// "<name> <nanoseconds to show it and paint what that made dirty> <nanoseconds of a repaint of
// the whole window after it>", then "rss <VmHWM kB> <VmRSS kB>", and closes the form. With
// QV_PAGE_PICTURES set to a folder, each page is also saved there as "<name>.png" after its time
// is taken, for a look at every page as the user sees it. With QV_PAGE_CHECK set, each page's
// painted window is compared with a fresh rendering of the whole window, and the number of
// pixels that differ goes to standard error as "differs <name> <pixels>".
#include "app/ProgramEntry.h"
#include "app/QV61umM.h"
#include "smooth/AdvSmoothTabPager.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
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

long long NanosecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                                start)
        .count();
}

// What the window shows against what a fresh rendering of all of it gives.
long long PixelsThatDiffer(QWidget* window) {
    const QImage shown = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage rendered = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != rendered.size()) {
        return qint64(rendered.width()) * rendered.height();
    }
    long long differ = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differ += shown.pixel(x, y) != rendered.pixel(x, y) ? 1 : 0;
        }
    }
    return differ;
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
    // As a click on its tab: choosing the page already shown repaints the whole pager.
    if (pager->ActivePage() != page) {
        pager->SetActivePage(page);
    }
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
    const bool check = qEnvironmentVariableIsSet("QV_PAGE_CHECK");
    for (TAdvSmoothTabPage* page : pages) {
        const QByteArray name = page->Name().toUtf8();
        const auto start = std::chrono::steady_clock::now();
        ShowPage(page);
        // The paints the switch asked for, as the event loop would serve them.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const long long shown = NanosecondsSince(start);
        if (check) {
            std::fprintf(stderr, "differs %s %lld\n", name.constData(), PixelsThatDiffer(window));
        }
        const auto repaintStart = std::chrono::steady_clock::now();
        window->repaint();
        std::printf("%s %lld %lld\n", name.constData(), shown, NanosecondsSince(repaintStart));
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
