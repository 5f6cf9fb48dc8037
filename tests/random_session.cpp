// Seeded random sessions: scripts mixing ordinary values, zero, negatives, huge values, letters,
// empty lines and random keys, ending with end of input. Every run must end in time with status 8
// or 1 and never print a non-finite figure.
//
// A profile shapes the mix, a line each: "answer <weight> <text>" mixes in an answer line,
// "cap <n> <text>" allows that line at most n times a script, "mix <weight> <category>" sets the
// weight of a generic category (ordinary, integer, zero, negative, huge, tiny, letters, empty, key,
// exit, long, words). Two lines add checks of a program's own: "errors <n>" fails a session whose
// error output passes n lines (a message repeated every step of a model), and "reject <text>"
// fails one whose results files hold that text anywhere (a figure a model must never reach).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

// One literal line a profile can mix in. The weight is relative to the sum of all category and
// answer weights, so it is not a percentage.
struct WeightedAnswer {
    int weight;
    std::string text;
};

struct Profile {
    // Generic categories and their weights; a profile may change them with "mix".
    std::map<std::string, int> mix = {
        {"ordinary", 30}, {"integer", 14}, {"zero", 6}, {"negative", 6}, {"huge", 3}, {"tiny", 2},
        {"letters", 4},   {"empty", 4},    {"key", 18}, {"exit", 2},     {"long", 1}, {"words", 2}};
    std::vector<WeightedAnswer> answers;
    std::map<std::string, int> caps;
    // Negative: the error output is not counted.
    int error_line_limit = -1;
    std::vector<std::string> rejected;
};

Profile read_profile(const std::string& path) {
    Profile profile;
    if (path == "-") {
        return profile;
    }
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        int number = 0;
        fields >> kind;
        if (kind.empty() || kind[0] == '#') {
            continue;
        }
        if (kind == "reject") {
            std::string text;
            std::getline(fields >> std::ws, text);
            profile.rejected.push_back(text);
            continue;
        }
        fields >> number;
        std::string rest;
        std::getline(fields, rest);
        if (!rest.empty() && rest[0] == ' ') {
            rest.erase(0, 1);
        }
        if (kind == "answer") {
            profile.answers.push_back({number, rest});
        } else if (kind == "cap") {
            profile.caps[rest] = number;
        } else if (kind == "mix") {
            profile.mix[rest] = number;
        } else if (kind == "errors") {
            profile.error_line_limit = number;
        }
    }
    return profile;
}

std::string generic_answer(const std::string& category, std::mt19937& rng) {
    // Both ends are included, so an array index must stop at the element count minus one.
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    if (category == "ordinary") {
        std::ostringstream value;
        // The second number is not padded: 12 and 5 give "12.5", not "12.05".
        value << pick(1, 2000) << "." << pick(0, 99);
        return value.str();
    }
    if (category == "integer")
        return std::to_string(pick(1, 1950));
    if (category == "zero")
        return pick(0, 1) ? "0" : "0.0";
    if (category == "negative")
        return "-" + std::to_string(pick(1, 500));
    if (category == "huge") {
        const char* huge[] = {"1e30",  "3.4e38", "1e300",     "99999999",
                              "-1e38", "65536",  "2147483648"};
        // The range must follow the seven entries above; the letters case below does the same with
        // eight.
        return huge[pick(0, 6)];
    }
    if (category == "tiny")
        return pick(0, 1) ? "1e-30" : "0.00001";
    if (category == "letters") {
        const char* letters[] = {"abc", "12abc", "e5", ".", "-", "0x1A", "nano", "infinity"};
        return letters[pick(0, 7)];
    }
    if (category == "empty")
        return "";
    if (category == "key") {
        const char keys[] = "yYnNabcdefghijklmnopqrstuvwz0123456789 ";
        // sizeof also counts the closing null character, so the last usable index is sizeof minus
        // 2. The list holds no 'x'; among the generic categories that key comes from "exit", which
        // has its own weight.
        return std::string(1, keys[pick(0, static_cast<int>(sizeof keys) - 2)]);
    }
    if (category == "exit")
        return pick(0, 1) ? "x" : "X";
    if (category == "long")
        return std::string(static_cast<std::size_t>(pick(50, 220)), 'W');
    return "two words";
}

// Builds 20 to 300 lines, using rng as its one source of chance, so the same seed and profile give
// the same script with the same standard library. The choices and weights lists run in parallel
// and must be filled in step.
std::string make_script(const Profile& profile, std::mt19937& rng) {
    std::vector<std::string> choices;
    std::vector<int> weights;
    for (const auto& [category, weight] : profile.mix) {
        // The \x01 prefix marks a category still to be turned into a value, so that a profile
        // answer such as "zero" is typed as that word.
        choices.push_back("\x01" + category);
        weights.push_back(weight);
    }
    for (const auto& answer : profile.answers) {
        choices.push_back(answer.text);
        weights.push_back(answer.weight);
    }
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    std::map<std::string, int> used;
    int lines = std::uniform_int_distribution<int>(20, 300)(rng);
    std::string script;
    for (int i = 0; i < lines; ++i) {
        std::string answer = choices[choose(rng)];
        if (!answer.empty() && answer[0] == '\x01') {
            answer = generic_answer(answer.substr(1), rng);
        }
        auto cap = profile.caps.find(answer);
        // The cap looks at the finished text, so a "y" from the key category counts like a "y"
        // from the profile. With a cap of 2 the third "y" becomes "n"; that replacement is not
        // itself checked against a cap.
        if (cap != profile.caps.end() && used[answer]++ >= cap->second) {
            answer = "n";
        }
        script += answer + "\n";
    }
    return script;
}

// A non-finite figure as printf shows it: "inf", "nan", with a sign or not, as a word.
bool shows_non_finite(const std::string& out) {
    // Adding 3 to i, instead of subtracting it from the unsigned size, keeps the loop from
    // wrapping round on output shorter than three characters.
    for (std::size_t i = 0; i + 3 <= out.size(); ++i) {
        std::string word = out.substr(i, 3);
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word != "inf" && word != "nan")
            continue;
        // Letters on either side mean a longer word: "information" and "nano" pass, while "-inf"
        // and "nan%" are caught.
        bool letter_before = i > 0 && std::isalpha(static_cast<unsigned char>(out[i - 1]));
        bool letter_after =
            i + 3 < out.size() && std::isalpha(static_cast<unsigned char>(out[i + 3]));
        if (!letter_before && !letter_after)
            return true;
    }
    return false;
}

// Everything the session left in its folder, file after file.
std::string results_files_text(const std::string& work) {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(work)) {
        if (entry.is_regular_file()) {
            text += suite_tests::read_file(entry.path().string());
        }
    }
    return text;
}

// The first rejected text that a results file holds, or none.
std::string first_rejected_written(const Profile& profile, const std::string& files) {
    for (const std::string& text : profile.rejected) {
        if (files.find(text) != std::string::npos) {
            return text;
        }
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: random_session PROGRAM PROFILE|- RUNS [FIRST_SEED] [TIMEOUT_S]\n";
        return 2;
    }
    std::string program = std::filesystem::absolute(argv[1]).string();
    Profile profile = read_profile(argv[2]);
    int runs = std::stoi(argv[3]);
    unsigned first_seed = argc > 4 ? static_cast<unsigned>(std::stoul(argv[4])) : 1u;
    double timeout = argc > 5 ? std::stod(argv[5]) : 10.0;
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        unsigned seed = first_seed + static_cast<unsigned>(run);
        std::mt19937 rng(seed);
        std::string script = make_script(profile, rng);
        std::string work = suite_tests::make_temp_dir();
        auto result = suite_tests::run_with_input(program, script, work, timeout);
        std::string files = results_files_text(work);
        suite_tests::remove_tree(work);
        long error_lines = std::count(result.err.begin(), result.err.end(), '\n');
        std::string rejected = first_rejected_written(profile, files);
        std::string fault;
        if (result.timed_out) {
            fault = "did not end in time";
        } else if (result.status != 8 && result.status != 1) {
            fault = "exit status " + std::to_string(result.status);
        } else if (shows_non_finite(result.out)) {
            fault = "printed a non-finite figure";
        } else if (shows_non_finite(files)) {
            fault = "wrote a non-finite figure";
        } else if (profile.error_line_limit >= 0 && error_lines > profile.error_line_limit) {
            fault = std::to_string(error_lines) + " lines of error output";
        } else if (!rejected.empty()) {
            fault = "wrote \"" + rejected + "\"";
        }
        if (!fault.empty() && ++failures <= 3) {
            std::cerr << "seed " << seed << ": " << fault << "\n--- script ---\n"
                      << script.substr(0, 4000) << "--- error output ---\n"
                      << result.err.substr(0, 3000) << "\n";
        }
    }
    std::cout << runs - failures << " of " << runs << " sessions ended cleanly\n";
    return failures == 0 ? 0 : 1;
}
