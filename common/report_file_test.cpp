/*
 * Checks results files byte for byte, along with the prompts and error messages that go with them.
 * Each test works in a temporary folder that is deleted at its end, and a scripted console
 * supplies the typed answers where one is needed. Files are read back in binary, so the CR LF
 * pairs stay visible.
 */
#include "common/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/dialogue.h"
#include "common/scripted_console.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running at the same time apart. Tests within one process
// reuse the name, which works because the destructor empties it between them.
struct TempDir {
    TempDir() {
        path = fs::temp_directory_path() / ("report_file_test_" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextReportFile, WritesCrLfAndRawBytes) {
    TempDir dir;
    // The inner scope destroys the file object, and so closes the file, before its bytes are read.
    std::ostringstream err;
    {
        TextReportFile file;
        ASSERT_TRUE(file.open(dir.file("out.txt"), err));
        file.write("one\n");
        // 2.25 is exact in binary and lies halfway between 2.2 and 2.3, so it rounds to the even
        // digit, 2.2. The byte A3 must pass through unconverted.
        file.printf("%3.1f \xA3\n\n", 2.25);
    }
    EXPECT_EQ(bytes_of(dir.file("out.txt")), "one\r\n2.2 \xA3\r\n\r\n");
    EXPECT_EQ(err.str(), "");
}

TEST(TextReportFile, AFileThatCannotBeCreatedIsReportedAndNothingIsWritten) {
    TempDir dir;
    // The folder in this name does not exist, and opening a file for writing does not create
    // folders.
    ScriptedConsole sc("missing_folder/out.txt\n");
    std::string path;
    TextReportFile file;
    std::string wanted = dir.file(read_word(sc.con));
    ASSERT_FALSE(file.open(wanted, sc.con.err()));
    file.write("lost\n");
    EXPECT_FALSE(file.is_open());
    EXPECT_NE(sc.errors().find("cannot create file " + wanted), std::string::npos);
    EXPECT_FALSE(fs::exists(wanted));
}

TEST(OpenReportFile, UsesTheFirstWordAsTypedAndReplacesAnOldFile) {
    TempDir dir;
    // The typed name is relative, so the working folder decides where the file goes. The test
    // leaves this folder again before TempDir deletes it.
    fs::current_path(dir.path);
    {
        std::ofstream old("plan.txt");
        // The old text is longer than the new, so any bytes left over from it would show in the
        // comparison.
        old << "old contents that are longer";
    }
    ScriptedConsole sc("plan.txt extra\n");
    std::string path;
    TextReportFile file;
    ASSERT_TRUE(open_report_file(sc.con, "Enter filename: ", path, file));
    file.write("new\n");
    file.close();
    EXPECT_EQ(path, "plan.txt");
    EXPECT_EQ(sc.output(), "Enter filename: ");
    EXPECT_EQ(bytes_of("plan.txt"), "new\r\n");
    // Only the first word was taken as the name; the second is still waiting to be read.
    EXPECT_EQ(read_word(sc.con), "extra");
    fs::current_path(fs::temp_directory_path());
}

TEST(BeginReportFile, WritesTheTitleBlock) {
    TempDir dir;
    fs::current_path(dir.path);
    ScriptedConsole sc("9\nMy planet\ncase1\n");
    float pending = 0;
    // Reading the number leaves the rest of its line pending, which begin_report_file must discard
    // or the title would come from that line.
    prompt_real(sc.con, "", pending);
    std::string title, path;
    TextReportFile file;
    ASSERT_TRUE(begin_report_file(sc.con, "Note: ", title, "\nFile: ", path, "\n\n", file));
    file.close();
    EXPECT_EQ(title, "My planet");
    EXPECT_EQ(sc.output(), "Note: \nFile: \n\n");
    EXPECT_EQ(bytes_of("case1"), "\r\n          My planet\r\n\r\n\r\n");
    fs::current_path(fs::temp_directory_path());
}

TEST(ReadRegularFile, ReadsTextAndRefusesFoldersAndMissingFiles) {
    TempDir dir;
    {
        std::ofstream f(dir.file("ship"), std::ios::binary);
        f << "a\r\nb\r\n[M 1\r\n";
    }
    EXPECT_EQ(*read_regular_file(dir.file("ship")), "a\nb\n[M 1\n");
    EXPECT_FALSE(read_regular_file(dir.path.string()).has_value());
    EXPECT_FALSE(read_regular_file(dir.file("none")).has_value());
}

}  // namespace
}  // namespace common
