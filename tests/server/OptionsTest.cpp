// The server's command line.
#include <gtest/gtest.h>

#include <stdexcept>

#include "server/ServerOptions.h"

namespace gridlark::test {
namespace {

// A command line of only the program name gives the defaults; the second parse sets every option
// at once, each to a value that differs from its default, so a value left unparsed would show.
TEST(ServerOptions, DefaultsAndEveryOption) {
    const TServerOptions Default = TServerOptions::Parse({QStringLiteral("gridlark-server")});
    EXPECT_EQ(Default.Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Default.Port, 8642);
    EXPECT_EQ(Default.Prefix, QStringLiteral("/gridlark/"));
    EXPECT_TRUE(Default.Database.isEmpty());
    EXPECT_EQ(Default.PublishesPerSecond, 10);
    EXPECT_EQ(Default.Limits.RequestSeconds, 10);

    // The expectations below show that --listen takes host:port with an IPv6 host in brackets,
    // which Host keeps without them, and that a bare prefix such as "games" gains a slash at both
    // ends.
    const TServerOptions All = TServerOptions::Parse(
        {QStringLiteral("gridlark-server"), QStringLiteral("--listen"), QStringLiteral("[::1]:9000"), QStringLiteral("--prefix"),
         QStringLiteral("games"), QStringLiteral("--db"), QStringLiteral("postgresql://u@/g?host=/run/pg"),
         QStringLiteral("--threads"), QStringLiteral("8"), QStringLiteral("--max-connections"), QStringLiteral("300"),
         QStringLiteral("--max-per-address"), QStringLiteral("0"), QStringLiteral("--request-timeout"), QStringLiteral("4"),
         QStringLiteral("--publish-rate"), QStringLiteral("2")});
    EXPECT_EQ(All.Host, QStringLiteral("::1"));
    EXPECT_EQ(All.Port, 9000);
    EXPECT_EQ(All.Prefix, QStringLiteral("/games/"));
    EXPECT_EQ(All.Database, QStringLiteral("postgresql://u@/g?host=/run/pg"));
    EXPECT_EQ(All.Threads, 8);
    EXPECT_EQ(All.Limits.MaxConnections, 300);
    // Zero is accepted here but refused for --max-connections, --threads and --request-timeout in
    // the next test.
    EXPECT_EQ(All.Limits.MaxConnectionsPerAddress, 0);
    EXPECT_EQ(All.Limits.RequestSeconds, 4);
    EXPECT_EQ(All.PublishesPerSecond, 2);
}

TEST(ServerOptions, RefusesBadValues) {
    // Each row follows the program name and must make Parse throw std::invalid_argument: a port
    // without a host, a port above 65535, a port that is not a number, a zero or negative count, a
    // rate that is not a number, an unknown option and a stray positional argument.
    const QStringList Rows[] = {
        {QStringLiteral("--listen"), QStringLiteral("8642")},
        {QStringLiteral("--listen"), QStringLiteral("host:99999")},
        {QStringLiteral("--listen"), QStringLiteral("host:x")},
        {QStringLiteral("--threads"), QStringLiteral("0")},
        {QStringLiteral("--max-connections"), QStringLiteral("0")},
        {QStringLiteral("--max-per-address"), QStringLiteral("-1")},
        {QStringLiteral("--request-timeout"), QStringLiteral("0")},
        {QStringLiteral("--publish-rate"), QStringLiteral("ten")},
        {QStringLiteral("--bogus")},
        {QStringLiteral("stray")},
    };
    // The joined row is the failure message, so a case that Parse wrongly accepts is named.
    for (const QStringList& Row : Rows)
        EXPECT_THROW(TServerOptions::Parse(QStringList{QStringLiteral("gridlark-server")} + Row), std::invalid_argument)
            << Row.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace gridlark::test
