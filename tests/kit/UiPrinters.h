// Failure messages that show Qt strings as text rather than as bytes.
#pragma once

#include <gtest/gtest.h>
#include <QtCore/QString>

#include <ostream>

namespace testing::internal {

template <>
class UniversalPrinter<QString> {
public:
    static void Print(const QString& text, std::ostream* out) {
        *out << '"' << text.toStdString() << '"';
    }
};

}  // namespace testing::internal
