#include "platform/voix.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // No test reaches the desktop's speech service unless it asks for it.
    remplacervoix([](const std::string&) {});
    return RUN_ALL_TESTS();
}
