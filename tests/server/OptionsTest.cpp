// The server's command line.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ServerOptions.h"

namespace gridlark::test {
namespace {

TEST(ServerOptions, DefaultsAndEveryOption) {
    const TServerOptions Default = TServerOptions::Parse({QStringLiteral("gridlark-server")});
    EXPECT_EQ(Default.Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Default.Port, 8642);
    EXPECT_EQ(Default.Prefix, QStringLiteral("/gridlark/"));
    EXPECT_TRUE(Default.Database.isEmpty());

    const TServerOptions All = TServerOptions::Parse(
        {QStringLiteral("gridlark-server"), QStringLiteral("--listen"), QStringLiteral("[::1]:9000"), QStringLiteral("--prefix"),
         QStringLiteral("games"), QStringLiteral("--db"), QStringLiteral("postgresql://u@/g?host=/run/pg"),
         QStringLiteral("--threads"), QStringLiteral("8")});
    EXPECT_EQ(All.Host, QStringLiteral("::1"));
    EXPECT_EQ(All.Port, 9000);
    EXPECT_EQ(All.Prefix, QStringLiteral("/games/"));
    EXPECT_EQ(All.Database, QStringLiteral("postgresql://u@/g?host=/run/pg"));
    EXPECT_EQ(All.Threads, 8);
}

TEST(ServerOptions, RefusesBadValues) {
    const QStringList Rows[] = {
        {QStringLiteral("--listen"), QStringLiteral("8642")},
        {QStringLiteral("--listen"), QStringLiteral("host:99999")},
        {QStringLiteral("--listen"), QStringLiteral("host:x")},
        {QStringLiteral("--threads"), QStringLiteral("0")},
        {QStringLiteral("--bogus")},
        {QStringLiteral("stray")},
    };
    for (const QStringList& Row : Rows)
        EXPECT_THROW(TServerOptions::Parse(QStringList{QStringLiteral("gridlark-server")} + Row), std::invalid_argument)
            << Row.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace gridlark::test
