// The published properties of the standard controls that code reads by name
// (platform/core/TypInfo.h); registered at the program's start.
#pragma once

void RegisterUiPublishedProperties();
