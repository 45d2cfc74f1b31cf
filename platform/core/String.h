// The string types every subsystem shares: String is UTF-16 like the original platform's
// string type, AnsiString holds 8-bit bytes (Windows-1252 where text is meant).
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

#include <string>

using String = QString;
using Char = QChar;
using AnsiString = std::string;
