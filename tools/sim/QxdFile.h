// Reads a saved configuration file: one header line, then the 68 pages in address order, one
// line of 128 hexadecimal digits each.
#pragma once

#include "tools/sim/PageImage.h"

#include <istream>
#include <string>

// The image held by `input`; raises ESimError naming the line at fault, so that a bad file
// never yields a half-loaded image.
PageImage ReadQxd(std::istream& input);
// The same for the file at `path`; a file that cannot be opened raises ESimError too.
PageImage LoadQxdFile(const std::string& path);
