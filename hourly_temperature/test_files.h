/*
 * Gives the tests fresh file paths, exact file bytes and small text checks, so expected files can
 * be written with plain newlines.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace hourly_temperature {

// A fresh path in the test's temporary folder.
inline std::string temporary_path(const std::string& name) {
    // Has to be called inside a running test; elsewhere the test info is null.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string path =
        testing::TempDir() + "hourly_" + test->test_suite_name() + "_" + test->name() + "_" + name;
    // Removes what an earlier run left behind. The result is ignored because the file is usually
    // absent.
    std::remove(path.c_str());
    return path;
}

// The bytes of a file as written, CR LF included.
inline std::string read_bytes(const std::string& path) {
    // Binary mode prevents newline translation. A missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Text as a results file holds it.
inline std::string with_crlf(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        // Expects text without carriage returns: an existing CR LF would become CR CR LF.
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

inline bool starts_with(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

inline bool ends_with(const std::string& text, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a shorter text.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Counts matches without overlap, so "aa" occurs twice in "aaaa". The needle must not be empty, or
// the search would never advance.
inline int count_of(const std::string& text, const std::string& needle) {
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

}  // namespace hourly_temperature
