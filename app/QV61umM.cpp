#include "app/QV61umM.h"

TQV61umM::TQV61umM(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(QStringLiteral("QV61K7u-M Configuration Tool - Quorvan Version: 3 July 2015"));
    SetBounds(0, 0, 1024, 768);
    SetPosition(poScreenCenter);
    AfterConstruction();
}
