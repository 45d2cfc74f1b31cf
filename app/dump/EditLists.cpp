#include "app/dump/DumpLists.h"

#include "app/DumpText.h"
#include "edits/AdvEdit.h"

namespace dump {

DumpLibrary EditsLibrary() {
    return {{
                ListOf<TAdvEdit>({
                    {"EditType",
                     [](TAdvEdit& c) {
                         return EnumText(
                             c.EditType(),
                             {"etString", "etNumeric", "etFloat", "etUppercase", "etMixedCase",
                              "etLowerCase", "etPassword", "etMoney", "etRange", "etHex",
                              "etAlphaNumeric", "etValidChars", "etInvalidChars"});
                     }},
                    {"ValidChars", [](TAdvEdit& c) { return QuotedText(c.ValidChars()); }},
                    {"EmptyText", [](TAdvEdit& c) { return QuotedText(c.EmptyText()); }},
                    {"FocusColor", [](TAdvEdit& c) { return ColorText(c.FocusColor()); }},
                    {"LabelCaption", [](TAdvEdit& c) { return QuotedText(c.LabelCaption()); }},
                    {"LabelPosition",
                     [](TAdvEdit& c) {
                         return EnumText(
                             c.LabelPosition(),
                             {"lpLeftTop", "lpLeftCenter", "lpLeftBottom", "lpTopLeft",
                              "lpBottomLeft", "lpLeftTopLeft", "lpLeftCenterLeft",
                              "lpLeftBottomLeft", "lpTopCenter", "lpBottomCenter", "lpRightTop",
                              "lpRightCenter", "lpRighBottom", "lpTopRight", "lpBottomRight"});
                     }},
                }),
            },
            {Make<TAdvEdit>()}};
}

}  // namespace dump
