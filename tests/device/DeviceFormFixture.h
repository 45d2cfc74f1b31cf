// The main form with its pages, and the page codecs by address.
#pragma once

#include "device/PageTable.h"
#include "tests/kit/GroupLamps.h"
#include "tests/kit/MainFormFixture.h"

#include <map>

class DeviceFormFixture : public MainFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        Rebuild();
    }
    // A fresh form with the defaults.
    void Rebuild() { BuildForm(); }

    TQV61umM& Form() { return *form_; }
    template <class T>
    T* Named(const String& Name) {
        return form_->Control<T>(Name);
    }
    ConfigPage Encode(int Address) { return FindPageByAddress(Address)->Encode(*form_); }
    void Decode(int Address, const ConfigPage& Page) {
        FindPageByAddress(Address)->Decode(*form_, Page);
    }
    // The window's 68 pages as they encode now, by address.
    std::map<int, ConfigPage> EncodedPages() {
        std::map<int, ConfigPage> pages;
        for (const PageEntry& entry : PageTable()) {
            pages[entry.address] = entry.Encode(*form_);
        }
        return pages;
    }
};
