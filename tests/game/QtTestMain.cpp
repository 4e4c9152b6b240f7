// The test program's entry for widget tests: a headless QApplication around GoogleTest.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Print-outs go into PDF files only: the print system is pointed at a socket that does not
    // exist, so no printer of the machine is reached and Qt finds none installed.
    qputenv("CUPS_SERVER", "/nonexistent/gridlark-tests/cups.sock");
    QApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
