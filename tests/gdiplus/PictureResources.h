// RCDATA resources for the picture tests: "LOGO", a 40 x 20 PNG whose left half is opaque
// red and whose right half is red at alpha 128 (a soft edge), and resource number 7, a
// 16 x 16 blue BMP.
#pragma once

#include <QtCore/QByteArray>

namespace PictureResources {
// Registers the resources once per program.
void Register();
QByteArray LogoBytes();
}  // namespace PictureResources
