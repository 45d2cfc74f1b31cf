/*
 * Answers a metric index from one of two sources: the screen's width and height come from Screen
 * on each call, the rest from a constant table searched front to back.
 */
#include "platform/ui/SystemMetrics.h"

#include "platform/ui/Screen.h"

#include <array>
#include <utility>

namespace {

// The count must match the entries: one too few does not compile, one too many adds a {0, 0} pair.
constexpr std::array<std::pair<int, int>, 33> kWindows7Metrics{{
    {SM_CXVSCROLL, 17},  {SM_CYHSCROLL, 17},   {SM_CYVSCROLL, 17},   {SM_CXHSCROLL, 17},
    {SM_CYVTHUMB, 17},   {SM_CXHTHUMB, 17},    {SM_CYCAPTION, 22},   {SM_CYSMCAPTION, 18},
    {SM_CXBORDER, 1},    {SM_CYBORDER, 1},     {SM_CXDLGFRAME, 3},   {SM_CYDLGFRAME, 3},
    {SM_CXFRAME, 4},     {SM_CYFRAME, 4},      {SM_CXEDGE, 2},       {SM_CYEDGE, 2},
    {SM_CXICON, 32},     {SM_CYICON, 32},      {SM_CXSMICON, 16},    {SM_CYSMICON, 16},
    {SM_CXCURSOR, 32},   {SM_CYCURSOR, 32},    {SM_CYMENU, 20},      {SM_MOUSEPRESENT, 1},
    {SM_SWAPBUTTON, 0},  {SM_CXDOUBLECLK, 4},  {SM_CYDOUBLECLK, 4},  {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},      {SM_CXMENUCHECK, 13}, {SM_CYMENUCHECK, 13}, {SM_CXMENUSIZE, 19},
    {SM_CYMENUSIZE, 19},
}};

}  // namespace

int GetSystemMetrics(int Index) {
    switch (Index) {
        case SM_CXSCREEN:
            return Screen->Width();
        case SM_CYSCREEN:
            return Screen->Height();
        default:
            break;
    }
    for (const auto& [index, value] : kWindows7Metrics) {
        if (index == Index) {
            return value;
        }
    }
    // A caller cannot tell an unknown index from a metric whose value is 0, such as SM_SWAPBUTTON.
    return 0;
}
