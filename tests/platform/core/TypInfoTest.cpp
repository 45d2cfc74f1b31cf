/*
 * Exercises the lookup of component properties by class and name, ignoring case, with values read
 * through registered getters. The fixture registers getters for a small class tree before each
 * test, which also puts back the Margin getter that one test replaces. A derived object uses its
 * base's entries unless its own class has registered the name. The last test is separate and
 * checks the style bits of a plain component.
 */
#include "platform/core/TypInfo.h"

#include <gtest/gtest.h>

namespace {

class TTypInfoBase : public TComponent {
public:
    using TComponent::TComponent;
    int Margin() const { return margin; }
    String Title() const { return title; }
    bool Transparent() const { return transparent; }
    int margin = 7;
    String title = QStringLiteral("base");
    bool transparent = true;
};

class TTypInfoDerived : public TTypInfoBase {
public:
    using TTypInfoBase::TTypInfoBase;
    // Hides the base's non-virtual Title rather than overriding it, so a getter registered with
    // the base's method would still return "base" for a derived object.
    String Title() const { return QStringLiteral("derived ") + title; }
};

class TTypInfoUnrelated : public TComponent {
public:
    using TComponent::TComponent;
};

class TypInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterOrdProp<TTypInfoBase>(QStringLiteral("Margin"), &TTypInfoBase::Margin);
        // A bool is registered as an ordinal too, and reads back as 1 or 0.
        RegisterOrdProp<TTypInfoBase>(QStringLiteral("Transparent"), &TTypInfoBase::Transparent);
        RegisterStrProp<TTypInfoBase>(QStringLiteral("Title"), &TTypInfoBase::Title);
        RegisterStrProp<TTypInfoDerived>(
            QStringLiteral("Title"), [](const TTypInfoDerived& object) { return object.Title(); });
    }
};

TEST_F(TypInfoTest, RegisteredPropertiesAreReadByNameWithoutRegardToCase) {
    TTypInfoBase base(nullptr);
    base.margin = 12;
    EXPECT_EQ(GetOrdProp(&base, QStringLiteral("Margin")), 12);
    EXPECT_EQ(GetOrdProp(&base, QStringLiteral("margin")), 12);
    EXPECT_EQ(GetOrdProp(&base, QStringLiteral("Transparent")), 1);
    EXPECT_EQ(GetStrProp(&base, QStringLiteral("TITLE")), QStringLiteral("base"));
}

TEST_F(TypInfoTest, DerivedClassesInheritAndMayReplaceTheirBasesProperties) {
    TTypInfoDerived derived(nullptr);
    derived.margin = 3;
    EXPECT_EQ(GetOrdProp(&derived, QStringLiteral("Margin")), 3);
    EXPECT_EQ(GetStrProp(&derived, QStringLiteral("Title")), QStringLiteral("derived base"));
    // Registering again replaces, it does not add a second entry.
    RegisterOrdProp<TTypInfoBase>(QStringLiteral("MARGIN"),
                                  [](const TTypInfoBase& object) { return object.margin * 10; });
    // The name differs only in case, so it takes over the base's entry, and the derived object
    // sees the change: 3 * 10 = 30.
    EXPECT_EQ(GetOrdProp(&derived, QStringLiteral("Margin")), 30);
}

TEST_F(TypInfoTest, AbsentPropertiesAreNotFound) {
    TTypInfoBase base(nullptr);
    TTypInfoUnrelated other(nullptr);
    struct Case {
        TObject* object;
        const char* name;
    };
    // The cases are a class without the property, an unknown name and a null object; the queries
    // answer null or false, and only the read throws.
    for (const Case c : {Case{&other, "Margin"}, Case{&base, "Width"}, Case{nullptr, "Margin"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetPropInfo(c.object, QString::fromLatin1(c.name)), nullptr);
        EXPECT_FALSE(IsPublishedProp(c.object, QString::fromLatin1(c.name)));
        EXPECT_THROW(GetOrdProp(c.object, QString::fromLatin1(c.name)), EPropertyError);
    }
    // A property of the other kind is not found either.
    EXPECT_THROW(GetStrProp(&base, QStringLiteral("Margin")), EPropertyError);
    EXPECT_THROW(GetOrdProp(&base, QStringLiteral("Title")), EPropertyError);
}

TEST(ComponentStyleTest, SetSubComponentSetsAndClearsOnlyItsBit) {
    TComponent component(nullptr);
    EXPECT_EQ(component.ComponentStyle(), TComponentStyle(csInheritable));
    component.SetSubComponent(true);
    EXPECT_EQ(component.ComponentStyle(), TComponentStyle(csInheritable | csSubComponent));
    // Setting the bit twice must leave it set, which a toggle would not.
    component.SetSubComponent(true);
    EXPECT_EQ(component.ComponentStyle(), TComponentStyle(csInheritable | csSubComponent));
    component.SetSubComponent(false);
    EXPECT_EQ(component.ComponentStyle(), TComponentStyle(csInheritable));
}

}  // namespace
