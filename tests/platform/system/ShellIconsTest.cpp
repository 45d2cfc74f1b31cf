/*
 * Checks the size limits of shell icons and the scoped replacement of their lookup. While a
 * ScopedShellIconLookup exists, ShellIcon takes its image from the given function; after its scope
 * the function is no longer asked.
 */
#include "platform/system/ShellIcons.h"

#include <gtest/gtest.h>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <vector>

namespace {

using namespace winapi;

TEST(ShellIconsTest, IconsHaveTheSideOfTheirSize) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const String& path :
         {folder.path(), QStringLiteral("report.txt"), QStringLiteral("no-extension")}) {
        for (const TShellIconSize size : {TShellIconSize::Small, TShellIconSize::Large}) {
            const QImage icon = ShellIcon(path, size);
            // An empty image is accepted, so the test holds where no icon is found; an image that
            // is given may be smaller than the nominal side but not larger.
            if (!icon.isNull()) {
                EXPECT_LE(icon.width(), ShellIconSide(size)) << path.toStdString();
                EXPECT_LE(icon.height(), ShellIconSide(size)) << path.toStdString();
            }
        }
    }
    EXPECT_EQ(ShellIconSide(TShellIconSize::Small), 16);
    EXPECT_EQ(ShellIconSide(TShellIconSize::Large), 32);
}

TEST(ShellIconsTest, ALookupInPlaceAnswersUntilItsScopeEnds) {
    std::vector<String> asked;
    {
        const ScopedShellIconLookup hook([&](const String& Path, TShellIconSize Size) {
            asked.push_back(Path);
            QImage image(ShellIconSide(Size), ShellIconSide(Size), QImage::Format_ARGB32);
            image.fill(Qt::red);
            return image;
        });
        const QImage icon = ShellIcon(QStringLiteral("a.doc"), TShellIconSize::Large);
        EXPECT_EQ(icon.size(), QSize(32, 32));
        EXPECT_EQ(icon.pixel(5, 5), QColor(Qt::red).rgb());
    }
    EXPECT_EQ(asked, std::vector<String>{QStringLiteral("a.doc")});
    // The hook is gone by now, so this call must leave the record at its one entry.
    ShellIcon(QStringLiteral("b.doc"), TShellIconSize::Small);
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
