// Reads the system's font configuration and family list on a thread of its own while the
// program starts: the first text measure would otherwise wait for both on the main thread, and
// reading the configuration alone costs more than building the application object.
#pragma once

#include <functional>
#include <future>
#include <thread>

class FontPreload {
public:
    // Starts reading the font configuration, which needs no application object. ReadFamilies
    // reads the family list once the application is ready (tests give their own).
    explicit FontPreload(std::function<void()> ReadFamilies = ReadFontFamilies);
    // Waits for the thread; the family list is not read if the application never became ready.
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // The application object exists: the thread goes on to read the family list, and from now
    // on AwaitFontPreload waits for it.
    void ApplicationReady();

    // What the program reads: the font database's family list.
    static void ReadFontFamilies();

private:
    std::promise<bool> applicationReady_;
    std::promise<void> finished_;
    std::thread thread_;
    bool readySaid_ = false;
};

// Waits until a preload whose application is ready has finished, so that the configuration is
// not read twice at once; returns at once when there is none.
void AwaitFontPreload();
