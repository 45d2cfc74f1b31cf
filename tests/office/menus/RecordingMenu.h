// A main menu with the owner-drawn menu interface, and a styler bound to it that records
// which of its writes refresh or rebuild the menu.
#pragma once

#include "office/menus/AdvMenuInterface.h"
#include "office/menus/AdvMenuStyler.h"
#include "platform/ui/Menus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct RecordingMenu : TMainMenu, IAdvMenu {
    using TMainMenu::TMainMenu;

    void UpdateItems() override { ++updates; }
    TComponent* GetMenuObject() override { return this; }
    TCustomAdvMenuStyler* GetMenuStyler() override { return nullptr; }
    TCustomAdvMenuStyler* GetCurrentMenuStyler() override { return nullptr; }
    void SetMenuStyler(TCustomAdvMenuStyler*) override {}
    std::uint8_t GetOpacity() override { return 255; }
    void SetOpacity(std::uint8_t) override {}
    bool GetShowNotes() override { return true; }
    void SetShowNotes(bool) override {}
    bool GetIntlKeybShortCuts() override { return false; }
    void SetIntlKeybShortCuts(bool) override {}
    TCustomImageList* GetDisabledImages() override { return nullptr; }

    int updates = 0;  // item re-creations asked for
};

// What the menu was told since the last Take: "" (nothing), "refresh", "rebuild" or several
// joined by spaces.
struct StyledMenu {
    StyledMenu()
        : menu(std::make_unique<RecordingMenu>(nullptr)),
          styler(std::make_unique<TAdvMenuStyler>(nullptr)),
          watch([this](IAdvMenu* Menu, bool Rebuild) {
              log += std::string(log.empty() ? "" : " ") + (Rebuild ? "rebuild" : "refresh");
              EXPECT_EQ(Menu, static_cast<IAdvMenu*>(menu.get()));
          }) {
        styler->SetMenu(menu.get());
        Take();
    }
    std::string Take() {
        std::string taken;
        taken.swap(log);
        return taken;
    }

    std::unique_ptr<RecordingMenu> menu;
    std::unique_ptr<TAdvMenuStyler> styler;
    std::string log;
    ScopedMenuStyleWatch watch;
};
