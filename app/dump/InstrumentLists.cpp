/*
 * Lists the dump keys of the binary controls, the numeric editors and the LED. TAbBinGControl and
 * TAbNumEdit contribute keys without factories, and the instances to compare with are a TAbLED and
 * a TAbNumSpin. Keys such as "LED.Shape" are read from a settings object inside the control, and
 * the dotted name keeps that origin visible in the dump.
 */
#include "app/dump/DumpLists.h"

#include "app/DumpText.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"

namespace dump {

DumpLibrary InstrumentsLibrary() {
    return {{
                ListOf<TAbBinGControl>({
                    {"GroupIndex",
                     [](TAbBinGControl& c) { return NumberText((long long)c.GroupIndex()); }},
                    {"StatusBit",
                     [](TAbBinGControl& c) { return NumberText((long long)c.StatusBit()); }},
                    {"StatusInt",
                     [](TAbBinGControl& c) { return NumberText((long long)c.StatusInt()); }},
                    {"Mode",
                     [](TAbBinGControl& c) {
                         // Position decides the name: mRadioButton is fourth and stands for value
                         // 3.
                         return EnumText(c.Mode(),
                                         {"mButton", "mSwitch", "mIndicator", "mRadioButton"});
                     }},
                }),
                ListOf<TAbNumEdit>({
                    {"EditBase",
                     [](TAbNumEdit& c) {
                         return EnumText(c.EditBase(), {"ebBin", "ebHex", "ebFloat", "ebInt"});
                     }},
                    {"FormatStr", [](TAbNumEdit& c) { return QuotedText(c.FormatStr()); }},
                    {"MinValue", [](TAbNumEdit& c) { return NumberText(c.MinValue()); }},
                    {"MaxValue", [](TAbNumEdit& c) { return NumberText(c.MaxValue()); }},
                    {"Options",
                     [](TAbNumEdit& c) {
                         // The options are copied into a local that the lambda captures by value,
                         // so the test doesn't go back to the control for each bit. A value of 5,
                         // binary 101, yields eoLimitMax and eoMultiply.
                         const TNumEditOptions options = c.Options();
                         return SetText([options](int bit) { return (options >> bit & 1u) != 0; },
                                        {"eoLimitMax", "eoLimitMin", "eoMultiply"});
                     }},
                    {"Value", [](TAbNumEdit& c) { return NumberText(c.Value()); }},
                }),
                ListOf<TAbLED>({
                    {"LED.Shape",
                     [](TAbLED& c) {
                         // Eight shapes for values 0 to 7 in the enumeration's order; sRectangle,
                         // the sixth, stands for 5.
                         return EnumText(c.LED()->Shape(), {"sRound", "sArrowLeft", "sArrowRight",
                                                            "sArrowUp", "sArrowDown", "sRectangle",
                                                            "sDiamondLeft", "sDiamondRight"});
                     }},
                    {"LED.ColorOn", [](TAbLED& c) { return ColorText(c.LED()->ColorOn()); }},
                    {"LED.ColorOff", [](TAbLED& c) { return ColorText(c.LED()->ColorOff()); }},
                }),
            },
            {Make<TAbLED>(), Make<TAbNumSpin>()}};
}

}  // namespace dump
