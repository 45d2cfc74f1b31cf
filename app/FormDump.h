// The canonical text of the main form, which the golden file holds and a reviewer reads as
// "the form":
//   the controls depth-first from the form, children in creation order, two blanks of indent
//   per level: `Name: Class L,T,W,H "caption" key=value ...`;
//   then the other components in creation order (no bounds), a menu's items beneath it;
//   then [groups], [bindings] (`Component.Event -> Handler`) and [summary].
// Key properties are written when they differ from a fresh instance of the class. An unnamed
// component is written as `Parent/Class#k`, the k-th unnamed one of its class under that parent.
#pragma once

#include "platform/core/String.h"

class TBuiltForm;

String DumpForm(TBuiltForm& form);
