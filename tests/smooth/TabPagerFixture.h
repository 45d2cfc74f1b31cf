// A shown form with a smooth tab pager and a helper that adds captioned pages, logging the
// pager's and pages' events in order.
#pragma once

#include "smooth/AdvSmoothTabPager.h"
#include "tests/smooth/SmoothForm.h"

#include <string>
#include <vector>

// Handlers append strings to events, and a test compares what Take returns with the sequence it
// expects.
class TabPagerTest : public SmoothForm {
protected:
    void SetUp() override {
        SmoothForm::SetUp();
        pager = Place<TAdvSmoothTabPager>(10, 10);
        pager->SetBounds(10, 10, 360, 250);
        Log(pager);
    }
    // Pages named by their captions, each logging OnShow and OnHide.
    std::vector<TAdvSmoothTabPage*> AddPages(TAdvSmoothTabPager* to,
                                             std::initializer_list<const char*> captions) {
        std::vector<TAdvSmoothTabPage*> made;
        for (const char* caption : captions) {
            auto* page = new TAdvSmoothTabPage(form_.get());
            page->SetCaption(QString::fromUtf8(caption));
            page->SetAdvSmoothTabPager(to);
            // The caption is read when the event fires, so a page renamed later logs under its new
            // name.
            page->OnShow = [this, page](TObject*) { Note("show " + Name(page)); };
            page->OnHide = [this, page](TObject*) { Note("hide " + Name(page)); };
            made.push_back(page);
        }
        return made;
    }
    // SetUp calls this for pager only; a test with a second pager has to call it itself. Entries
    // do not say which pager they came from.
    void Log(TAdvSmoothTabPager* p) {
        // The attempt is logged whatever veto says, so a refused change from tab 0 to tab 1 still
        // leaves "changing 0>1".
        p->OnChanging = [this](TObject*, int from, int to, bool& allow) {
            Note("changing " + std::to_string(from) + ">" + std::to_string(to));
            allow = !veto;
        };
        p->OnChange = [this](TObject*) { Note("change"); };
        p->OnTabMoved = [this](TObject*, int from, int to) {
            Note("moved " + std::to_string(from) + ">" + std::to_string(to));
        };
        p->OnStatusClick = [this](TObject*, int index) { Note("status " + std::to_string(index)); };
    }
    static std::string Name(const TAdvSmoothTabPage* page) { return page->Caption().toStdString(); }
    void Note(const std::string& event) { events.push_back(event); }
    // Hands over the log and leaves it empty, so the next call returns just what came since.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    // The middle of tab i's rectangle.
    TPoint TabCentre(int i) const {
        // Reads the fixture's own pager, so the point does not fit a second one.
        const TRect r = pager->TabRect(i);
        return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    TAdvSmoothTabPager* pager = nullptr;
    std::vector<std::string> events;
    // Read at each OnChanging, so a test may flip it between two changes.
    bool veto = false;
};

using Events = std::vector<std::string>;
