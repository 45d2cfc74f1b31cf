// The published properties of the GDI+ appearance classes that code reads by name
// (platform/core/TypInfo.h); registered at the program's start.
#pragma once

void RegisterGdiplusPublishedProperties();
