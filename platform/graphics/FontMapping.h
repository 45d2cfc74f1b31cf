// Windows font names to the faces installed here, and logical fonts to QFont.
#pragma once

#include "platform/core/String.h"
#include "platform/graphics/GdiObjects.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>

// The face that draws a Windows font name: the substitution table for the usual Windows
// faces, the name itself when it is installed here, otherwise the default sans face.
String ResolveFontFamily(const String& windowsName);
// True for names of the substitution table and faces installed here.
bool IsFontInstalled(const String& name);
// The default sans face (Liberation Sans, else DejaVu Sans).
String DefaultSansFamily();
// Every font name a program may offer: the table's names and the installed faces, sorted
// without regard to case.
QStringList InstalledFontNames();
class TStrings;
// The installed font list as the screen offers it (Screen.Fonts): InstalledFontNames in a
// sorted list that finds names without regard to case. Built on first use.
TStrings* ScreenFonts();

// The QFont of a logical font at 96 DPI. Escapement is not part of the QFont; the
// drawing code rotates.
QFont QFontFromLogFont(const LOGFONT& logFont);
