// The list of levels: level files in play order, each scene named by its file, and every
// way a designer can get the list wrong refused with one line naming the list and entry.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "destruction/LevelList.h"

namespace Ferrox::Testing {
namespace {

// Level files by resource path, standing in for the assets folder.
std::optional<std::string> ReadListedFile(std::string_view path) {
    // Built once, on the first call. The transparent comparator std::less<> lets find take the
    // string_view as it is, without making a std::string for the lookup. The keys have no
    // extension, the form in which the list asks for its files.
    static const std::map<std::string, std::string, std::less<>> files{
        {"levels/heart", R"({"name": "Heart", "wall": {"image": "levels/heart"}})"},
        {"levels/robot", R"({"name": "Robot"})"},
        {"levels/car", R"({"name": "Car"})"},
        {"levels/car2", R"({"name": "Car"})"},
        {"levels/nameless", R"({"wall": {"image": "levels/nameless"}})"},
        {"levels/broken", R"({"name": "Bro)"},
    };
    const auto found = files.find(path);
    // An empty result means that there is no such file, which the list turns into a refusal. A
    // file that exists but is broken comes back as text, and the list accepts it.
    if (found == files.end()) return std::nullopt;
    return found->second;
}

// An accepted list gives its scenes and files side by side, in play order. A refused one leaves
// both empty and gives part of the reason; for an accepted one the reason is not looked at.
struct ListCase {
    const char* name;
    const char* text;
    std::vector<std::string> scenes;  // empty: refused
    std::vector<std::string> files;
    const char* reason;
};

class LevelListTest : public testing::TestWithParam<ListCase> {};

// Passing ReadListedFile makes the list look up names in the map above instead of the assets
// folder, so the cases do not depend on the shipped levels.
TEST_P(LevelListTest, ReadsTheLevelsInOrderOrRefusesTheListNamingTheEntry) {
    std::string error;
    const std::optional<LevelList> list = LevelList::FromText(GetParam().text, error, ReadListedFile);
    if (GetParam().scenes.empty()) {
        ASSERT_FALSE(list);
        // Every refusal starts with the list's own path, so that a designer knows which file to
        // open. The reason after it is matched by a part.
        EXPECT_THAT(error, testing::StartsWith("GameStart/LevelsController.json: "));
        EXPECT_THAT(error, testing::HasSubstr(GetParam().reason));
        return;
    }
    ASSERT_TRUE(list) << error;
    // Compared as whole vectors: a level out of place, missing or doubled fails just like a wrong
    // name.
    EXPECT_EQ(list->SceneNames(), GetParam().scenes);
    std::vector<std::string> files;
    for (const LevelList::Level& level : list->levels) files.push_back(level.file);
    EXPECT_EQ(files, GetParam().files);
}

// Entries are counted from 0 in the errors. TwoLevelsOfOneName keeps the clashing levels apart, at
// 0 and 2, so a check of neighbours alone would miss them; the later entry is blamed and the
// earlier one named. TheExtensionWrittenOut shows that "levels/heart.json" is stored as
// "levels/heart".
INSTANTIATE_TEST_SUITE_P(
    Lists, LevelListTest,
    testing::Values(
        ListCase{"ThreeLevels",
                 R"({"levels": ["levels/heart", "levels/robot", "levels/car"]})",
                 {"Heart", "Robot", "Car"},
                 {"levels/heart", "levels/robot", "levels/car"},
                 ""},
        ListCase{"TheExtensionWrittenOut", R"({"levels": ["levels/heart.json"]})", {"Heart"}, {"levels/heart"}, ""},
        ListCase{"NotJson", "levels: heart", {}, {}, "not a JSON object"},
        ListCase{"TheOldListOfNames", R"({"levelScenesNames": ["Heart"]})", {}, {}, "\"levelScenesNames\": unknown field"},
        ListCase{"NoList", "{}", {}, {}, "\"levels\" must list the level files"},
        ListCase{"AnEmptyList", R"({"levels": []})", {}, {}, "\"levels\" must list the level files"},
        ListCase{"ANumberInTheList", R"({"levels": ["levels/heart", 3]})", {}, {}, "levels[1] is not a level file's path: 3"},
        ListCase{"AMissingFile", R"({"levels": ["levels/heart", "levels/cat"]})", {}, {},
                 "levels[1] \"levels/cat\": there is no level file levels/cat.json"},
        ListCase{"TwoLevelsOfOneName", R"({"levels": ["levels/car", "levels/heart", "levels/car2"]})", {}, {},
                 "levels[2] \"levels/car2\": the name \"Car\" is already the name of \"levels/car\""},
        // Named after their files; what is wrong with them is said when their scenes load.
        ListCase{"AFileWithoutAName", R"({"levels": ["levels/nameless"]})", {"nameless"}, {"levels/nameless"}, ""},
        ListCase{"ABrokenFile", R"({"levels": ["levels/heart", "levels/broken"]})", {"Heart", "broken"},
                 {"levels/heart", "levels/broken"}, ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
