// The layouts of the channel page families: the phone book (numbers and names, four entries
// a page), the digital inputs (On and Off pages) and the analog inputs (pages 1 and 2). Each
// is one layout parameterised by its channel: the page number 1 to 4 of the phone book, the
// input number 1 to 8, the analog input number 1 to 10.
#pragma once

#include "device/PageLayout.h"

PageLayout CellNumbersLayout(int Page);
PageLayout NamesLayout(int Page);
PageLayout InputOnLayout(int Input);
PageLayout InputOffLayout(int Input);
PageLayout AnalogPage1Layout(int Input);
PageLayout AnalogPage2Layout(int Input);
