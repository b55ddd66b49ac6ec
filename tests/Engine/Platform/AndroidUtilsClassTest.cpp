/*
 * Checks that the reported total RAM, in bytes, equals the MemTotal figure of /proc/meminfo, which
 * counts in units of 1024 bytes.
 */
#include "Engine/Platform/AndroidUtilsClass.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(AndroidUtilsClass, TotalRamIsTheMachinesMemory) {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::int64_t kib = 0;
    while (meminfo >> key && key != "MemTotal:") meminfo.ignore(256, '\n');
    meminfo >> kib;
    ASSERT_GT(kib, 0);
    EXPECT_EQ(Engine::AndroidUtilsClass::GetTotalRAM(), kib * 1024);
}
