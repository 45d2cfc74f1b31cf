// The screen's menu font that the styler's fonts start as copies of.
#pragma once

class TFont;

// Makes Font a copy of the screen's menu font.
void CopyScreenMenuFont(TFont& Font);
