// The platform's input box: a caption, a prompt and one line of text.
#pragma once

#include "platform/core/String.h"
#include "platform/ui/Dialogs.h"

#include <functional>

// Answers an input box in place of the user: may change Value; false means Cancel.
using TInputQueryHook =
    std::function<bool(const String& Caption, const String& Prompt, String& Value)>;

// Shows the box with Value as its text; on OK, Value takes the text typed and the answer is
// true. On Cancel, Value is left as it was.
bool InputQuery(const String& ACaption, const String& APrompt, String& Value);
// The text typed, or ADefault when the box was cancelled.
String InputBox(const String& ACaption, const String& APrompt, const String& ADefault);

TInputQueryHook SetInputQueryHook(TInputQueryHook Hook);
using TInputQueryHookScope = TDialogHookScope<TInputQueryHook, SetInputQueryHook>;
