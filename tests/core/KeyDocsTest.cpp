// Every key of the board's key table is in the README's table of keys and
// in the key sections of both manual pages, under the name each uses.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Code/Board/BoardKeys.h"

namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(TRABOLIN_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines from the one that starts with `heading` up to the next that
// starts with `next`.
std::vector<std::string> Section(const std::string& text, const std::string& heading,
                                 const std::string& next) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(heading, 0) == 0) {
            inside = true;
            continue;
        }
        if (inside && line.rfind(next, 0) == 0) break;
        if (inside) lines.push_back(line);
    }
    return lines;
}

// The names of the first column of a Markdown table: "Space, Return" names
// two keys.
std::set<std::string> MarkdownKeys(const std::vector<std::string>& lines) {
    std::set<std::string> keys;
    for (const std::string& line : lines) {
        if (line.rfind("| ", 0) != 0) continue;
        const std::string first = line.substr(2, line.find(" |", 2) - 2);
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = first.find(", ", start);
            keys.insert(first.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 2;
        }
    }
    return keys;
}

// The names a manual page's tagged paragraphs give: `.B Name` or `.BR A ", "
// "B C"`, quoted or not.
std::set<std::string> ManualKeys(const std::vector<std::string>& lines) {
    std::set<std::string> keys;
    for (const std::string& line : lines) {
        std::string rest;
        if (line.rfind(".B ", 0) == 0) {
            std::string name = line.substr(3);
            if (!name.empty() && name.front() == '"') name = name.substr(1, name.size() - 2);
            keys.insert(name);
            continue;
        }
        if (line.rfind(".BR ", 0) != 0) continue;
        rest = line.substr(4);
        std::vector<std::string> words;
        for (std::size_t i = 0; i < rest.size();) {
            if (rest[i] == ' ') {
                ++i;
            } else if (rest[i] == '"') {
                const std::size_t end = rest.find('"', i + 1);
                words.push_back(rest.substr(i + 1, end - i - 1));
                i = end + 1;
            } else {
                const std::size_t end = rest.find(' ', i);
                words.push_back(rest.substr(i, end - i));
                i = end == std::string::npos ? rest.size() : end;
            }
        }
        for (const std::string& word : words)
            if (word != ", ") keys.insert(word);
    }
    return keys;
}

// The German manual page's names for the table's keys.
const std::map<std::string, std::string> kGermanNames{
    {"Arrow keys", "Pfeiltasten"},
    {"Home", "Pos1"},
    {"End", "Ende"},
    {"Ctrl+Home", "Strg+Pos1"},
    {"Ctrl+End", "Strg+Ende"},
    {"Page Up", "Bild auf"},
    {"Page Down", "Bild ab"},
    {"Space", "Leertaste"},
    {"Return", "Eingabetaste"},
    {"F", "F"},
    {"Ctrl+Space", "Strg+Leertaste"},
    {"I", "I"},
    {"Ctrl+arrow keys", "Strg+Pfeiltasten"},
    {"K", "K"},
    {"U", "U"},
    {"Z", "Z"},
    {"S", "S"},
    {"L", "L"},
};

TEST(KeyTable, EveryKeyIsInTheReadmeAndBothManualPages) {
    const std::set<std::string> readme =
        MarkdownKeys(Section(ReadSource("README.md"), "## Playing", "## "));
    const std::set<std::string> english =
        ManualKeys(Section(ReadSource("packaging/man/trabolin.6.in"), ".SH KEYS", ".SH "));
    const std::set<std::string> german =
        ManualKeys(Section(ReadSource("packaging/man/de/trabolin.6.in"), ".SH TASTEN", ".SH "));
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(german.empty());
    for (const KeyBinding& binding : kBoardKeys) {
        SCOPED_TRACE(binding.name);
        EXPECT_TRUE(readme.count(binding.name)) << "README.md";
        EXPECT_TRUE(english.count(binding.name)) << "trabolin.6";
        const auto german_name = kGermanNames.find(binding.name);
        ASSERT_NE(german_name, kGermanNames.end()) << "no German name known";
        EXPECT_TRUE(german.count(german_name->second)) << "de/trabolin.6";
    }
}

// Each key and modifier has one command: no line of the table hides
// another.
TEST(KeyTable, NoKeyIsBoundTwice) {
    for (std::size_t i = 0; i < kBoardKeys.size(); ++i)
        for (std::size_t j = i + 1; j < kBoardKeys.size(); ++j)
            EXPECT_FALSE(kBoardKeys[i].key == kBoardKeys[j].key &&
                         kBoardKeys[i].ctrl == kBoardKeys[j].ctrl)
                << kBoardKeys[i].name << " and " << kBoardKeys[j].name;
}

}  // namespace
