#include "app/QV61umM.h"

#include "platform/graphics/Font.h"

namespace {

const String kCaption =
    QStringLiteral("QV61K7u-M Configuration Tool - Quorvan Version: 3 July 2015");

EventBindings FormBindings() {
    const String form = QStringLiteral("QV61umM");
    return {
        {form, QStringLiteral("OnCreate"), QStringLiteral("FormCreate")},
        {form, QStringLiteral("OnDestroy"), QStringLiteral("FormDestroy")},
    };
}

}  // namespace

TQV61umM::TQV61umM(TComponent* AOwner) : TBuiltForm(AOwner) {
    BeginLoading();
    SetName(QStringLiteral("QV61umM"));
    SetCaption(kCaption);
    SetBounds(0, 0, 1024, 768);
    SetPosition(poScreenCenter);
    Font()->SetName(QStringLiteral("Arial"));
    Font()->SetHeight(-11);
    BindEvents(FormBindings());
    EndLoading();
}
