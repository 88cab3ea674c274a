/*
 * Makes a level from a picture by letting the bot play it before it exists. A draft without holes
 * goes into a staged copy of the assets, the bot plays it once, and the places where its cubes
 * came to rest decide where PlaceHoles puts one or two holes; LevelText then writes the final file
 * round them. The real folder is touched only after that text has decoded: the picture first, then
 * the level file, then the list, so a level is listed only once its files are written.
 */
#include "app/LevelNewCommand.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/ExitCode.h"
#include "app/LevelTrial.h"
#include "app/LevelTrialAssets.h"
#include "destruction/LevelCheck.h"
#include "destruction/LevelList.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWallData.h"
#include "platform/system/Resources.h"
#include "platform/system/Storage.h"

namespace Ferrox {

namespace {

using Json = nlohmann::ordered_json;

constexpr float HoleWidth = 6.0f;
constexpr float HoleDepth = 8.0f;
// A second hole must take this share of the first one's cubes, and this many, to be worth it.
constexpr float SecondHoleShare = 0.25f;
// Both limits must hold: beside a first hole with 20 cubes the second needs 5, a quarter of them;
// beside one with 8 a quarter is 2, and this 3 decides.
constexpr int SecondHoleCubes = 3;
// Candidate centres are tried this far apart.
constexpr float CandidateStep = 0.5f;
// The list's lines are kept about this long when an entry is added.
constexpr std::size_t ListLineLength = 110;
constexpr std::uint64_t TrialSeed = 1;
constexpr float TrialSkill = 0.8f;

// Returns the exit code, so that a caller can refuse and leave in one statement.
int RefuseNew(std::string message) {
    // A reason that ends a sentence of its own leaves the line with one full stop.
    while (message.ends_with("..")) message.pop_back();
    fmt::print(stderr, "ferrox level new: {}\n", message);
    return ExitCode::Unusable;
}

std::string LowerCase(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
    // char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Empty when the name will do, which is how a CLI validator says yes. The name also becomes a file
// name and part of a resource path, so slashes, dots and spaces are kept out.
std::string NameProblem(const std::string& name) {
    const bool letterFirst = !name.empty() && std::isalpha(static_cast<unsigned char>(name.front()));
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (letterFirst && plain && name.size() <= LevelNewCommand::MaxNameLength) return {};
    return fmt::format("a level's name is a letter followed by letters, digits, '_' or '-', at most {} "
                       "characters (e.g. Pyramid)",
                       LevelNewCommand::MaxNameLength);
}

// Two decimals keep the file readable: a float 0.1 widened to double would otherwise be written as
// 0.10000000149011612.
double RoundedCoordinate(double value) { return std::round(value * 100.0) / 100.0; }

Json VectorJson(float x, float y, float z) { return {{"x", RoundedCoordinate(x)}, {"y", RoundedCoordinate(y)}, {"z", RoundedCoordinate(z)}}; }

// ---- Where the holes go ------------------------------------------------------------------

struct Placement {
    // The holes are centres along x; landed counts the resting cubes given, whether or not a hole
    // takes them.
    std::vector<float> holes;
    int landed = 0;
};

// Counts the landings within half a hole's width of the centre, edges included: a hole at 10 takes
// those from 7 to 13.
int CubesOver(const std::vector<float>& landings, float centre) {
    return static_cast<int>(std::count_if(landings.begin(), landings.end(), [centre](float x) {
        return std::abs(x - centre) <= HoleWidth * 0.5f;
    }));
}

bool Allowed(const LevelTrialStage& stage, float centre) {
    const float half = HoleWidth * 0.5f;
    // The row's ends are cube centres, hence the 0.5 to reach the cubes' edges. With the lowest
    // row starting at 10 its edge is 9.5: a hole centred at 6.5 ends just there and is allowed,
    // one at 7 reaches 10 and is not.
    const bool underWall = centre + half > stage.bottomRowMinX - 0.5f && centre - half < stage.bottomRowMaxX + 0.5f;
    const bool underMecha = std::abs(centre - stage.spawnX) < half + LevelCheck::MechaHalfWidth;
    return !underWall && !underMecha;
}

// The allowed centre that takes the most landings, the one nearer the wall's left edge on a
// tie; nullopt when none is allowed.
std::optional<std::pair<float, int>> BestSpot(const std::vector<float>& landings, const LevelTrialStage& stage,
                                              const std::optional<float>& besides) {
    std::optional<std::pair<float, int>> best;
    // The search runs from one spawn distance left of the spawn point to one right of the wall, so
    // landings farther out than a hole can reach from there draw none.
    const float from = stage.spawnX - LevelStage::SpawnDistance;
    const float to = stage.wallMaxX + LevelStage::SpawnDistance;
    for (float centre = from; centre <= to; centre += CandidateStep) {
        if (!Allowed(stage, centre)) continue;
        // Keeps at least 1 unit of floor between the two holes: with the first at 2, the second
        // can be no nearer than -5 or 9. This also means that no landing is counted for both.
        if (besides && std::abs(centre - *besides) < HoleWidth + 1.0f) continue;
        const int cubes = CubesOver(landings, centre);
        const auto nearer = [&](float a, float b) {
            return std::abs(a - stage.wallMinX) < std::abs(b - stage.wallMinX);
        };
        // Only a strictly nearer centre replaces an equal one, so of two at the same distance from
        // the wall's left edge the one with the lower x, met first, stays.
        if (!best || cubes > best->second || (cubes == best->second && nearer(centre, best->first)))
            best = std::pair{centre, cubes};
    }
    return best;
}

Placement PlaceHoles(const std::vector<float>& landings, const LevelTrialStage& stage) {
    Placement placement;
    placement.landed = static_cast<int>(landings.size());
    const auto first = BestSpot(landings, stage, std::nullopt);
    // A best count of 0 says nothing about where cubes land, so a fixed place is used instead:
    // with the lowest row starting at 10 the centre is 10 - 0.5 - 1 - 3 = 5.5, and the hole ends
    // at 8.5, 1 unit short of the cube's edge at 9.5.
    if (!first || first->second == 0) {
        // Nothing landed: just left of the wall's foot, a step off it.
        placement.holes.push_back(stage.bottomRowMinX - 0.5f - 1.0f - HoleWidth * 0.5f);
        return placement;
    }
    placement.holes.push_back(first->first);
    // The first spot is passed in to be kept clear of; the result can still hold few cubes or
    // none, so it is weighed before it is used.
    const auto second = BestSpot(landings, stage, first->first);
    if (second && second->second >= SecondHoleCubes &&
        static_cast<float>(second->second) >= SecondHoleShare * static_cast<float>(first->second))
        placement.holes.push_back(second->first);
    // The better hole was added first and may lie to the right; sorting lists them from left to
    // right in the file and in the closing message.
    std::sort(placement.holes.begin(), placement.holes.end());
    return placement;
}

// ---- The level file -----------------------------------------------------------------------

int CubeCostFor(int width, int height) { return 1 + std::max(width, height) / 32; }

Json HoleJson(float x) {
    return {{"position", {{"x", RoundedCoordinate(x)}, {"z", 0}}},
            {"size", {{"x", HoleWidth}, {"z", HoleDepth}}},
            {"maxMoneyObjects", 20},
            {"popScale", 4},
            {"popupDuration", 1.2},
            {"randomScale", 0.2},
            {"randomPopupOffset", 1.5}};
}

// As the stage frames a level that names no targets: the wall's corners, the mecha and each
// hole kept in view, and one pull to the middle of them all, up at the wall's middle.
Json CameraTargets(const LevelTrialStage& stage, const std::vector<float>& holes) {
    // The wall's bounds are cube centres, so the floor lies half a cube under the lowest.
    const float floorTop = stage.wallMinY - 0.5f;
    struct Kept {
        float x, y, radius;
    };
    std::vector<Kept> kept{{stage.wallMinX - 0.5f, floorTop, 1.0f},
                           {stage.wallMaxX + 0.5f, stage.wallMaxY + 0.5f, 1.0f},
                           {stage.spawnX, floorTop + 2.0f, 4.0f}};
    // The radius goes by the hole's longer side: half of 8, and 1 more, makes 5.
    for (const float x : holes) kept.push_back({x, floorTop, std::max(HoleWidth, HoleDepth) * 0.5f + 1.0f});
    Json targets = Json::array();
    // A plain starting value; the loop widens it by each point's radius, the first point's too.
    float low = kept.front().x;
    float high = low;
    for (const Kept& point : kept) {
        targets.push_back({{"position", VectorJson(point.x, point.y, 0.0f)}, {"weight", 0}, {"radius", point.radius}});
        low = std::min(low, point.x - point.radius);
        high = std::max(high, point.x + point.radius);
    }
    // The only target with a weight. Its x is the middle of the widest reach, radii included: a
    // reach from -14 to 12 puts it at -1.
    targets.push_back({{"position", VectorJson((low + high) * 0.5f, (stage.wallMinY + stage.wallMaxY) * 0.5f, 0.0f)},
                       {"weight", 1},
                       {"radius", 0}});
    return targets;
}

// The level file; without a stage, the draft the bot plays: no holes, and the spawn point and
// camera left to the stage's defaults, which are the same.
std::string LevelText(const std::string& name, const std::string& file, int cubeCost,
                      const std::optional<LevelTrialStage>& stage, const std::vector<float>& holes) {
    // The ordered JSON type keeps the keys in the order they are written here, so that the file
    // reads from the wall down to the floor.
    Json level = {{"name", name},
                  {"wall",
                   {{"image", "levels/" + file},
                    {"excludeWhite", false},
                    {"excludeBlack", false},
                    {"excludeAlpha", true},
                    {"alphaThreshold", 20},
                    {"excludeColors", Json::array()},
                    {"verticalPosition", true},
                    {"singleObject", false}}},
                  {"cubeConfig",
                   {{"activeLayer", 8}, {"fallLayer", 9}, {"damagedZOffsetMin", -20}, {"damagedZOffsetMax", 20}}},
                  {"defaultCubeHealth", 10},
                  {"targetDestructionPercent", 95},
                  {"endByAmmoDelay", 2.0},
                  {"cubeCost", cubeCost}};
    Json holeList = Json::array();
    for (const float x : holes) holeList.push_back(HoleJson(x));
    level["holes"] = holeList;
    // The bot's try supplies the stage, so only the final text names these two; the draft's text
    // goes without them.
    if (stage) {
        level["spawnPoint"] = VectorJson(stage->spawnX, stage->wallMinY - 0.5f, 0.0f);
        level["cameraTargets"] = CameraTargets(*stage, holes);
    }
    level["floor"] = {{"color", "8C8780"}, {"margin", 20}, {"depth", 40}};
    level["isTutorial"] = false;
    return level.dump(4) + "\n";
}

// ---- The list of levels ------------------------------------------------------------------

// Where the "levels" array closes, or npos: strings are skipped, so a ']' in a path counts not.
std::size_t ListEnd(const std::string& text) {
    const std::size_t key = text.find("\"levels\"");
    // A missing key passes its npos on, and the test below then returns it.
    const std::size_t open = key == std::string::npos ? key : text.find('[', key);
    if (open == std::string::npos) return open;
    bool inString = false;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (inString) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // string.
            if (text[i] == '\\') ++i;
            else if (text[i] == '"') inString = false;
        } else if (text[i] == '"') {
            inString = true;
        } else if (text[i] == ']') {
            // The first ']' outside a string is taken as the end, which holds because the entries
            // are strings and not arrays.
            return i;
        }
    }
    return std::string::npos;
}

// The list with the entry added after the last one, on the last line while it stays short,
// else on a line of its own indented as the last; written anew when its layout is unusual.
std::string WithEntry(const std::string& text, const std::string& entry) {
    Json root = Json::parse(text, nullptr, false);
    Json expected = root;
    // What the edited text must parse to; it is both the measure for the edit and the fallback
    // when the edit fails.
    expected["levels"].push_back(entry);
    const std::size_t end = ListEnd(text);
    if (end != std::string::npos) {
        // Steps back over the white space before the ']', so that the comma lands right behind the
        // last entry and the closing bracket keeps its own line.
        std::size_t last = end;
        while (last > 0 && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
        const std::size_t lineStart = text.rfind('\n', last == 0 ? 0 : last - 1);
        const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
        const std::string line = text.substr(from, last - from);
        const std::string indent = line.substr(0, line.find_first_not_of(" \t"));
        const std::string quoted = Json(entry).dump();
        // The 2 is for the comma and space. An entry of 12 characters with its quotes joins a last
        // line of 90 (104 in all) but starts a new one after a line of 100 (114).
        const std::string added = line.size() + quoted.size() + 2 <= ListLineLength ? ", " + quoted
                                                                                   : ",\n" + indent + quoted;
        std::string result = text;
        result.insert(last, added);
        // The edit is made on raw text, so it is proved by parsing it. In an empty list the comma
        // would follow the '[' directly; that does not parse, and the list is written anew.
        if (Json::parse(result, nullptr, false) == expected) return result;
    }
    return expected.dump(2) + "\n";
}

}  // namespace

LevelNewCommand::LevelNewCommand(CLI::App& level)
    : new_(level.add_subcommand("new", "Make a level from a picture, with holes where the bot's cubes land")) {
    // The name is checked during the parse, so Run can build paths from it without looking at it
    // again.
    new_->add_option("NAME", name_, "The level's name (its scene); the files take it in lower case")
        ->required()
        ->check(CLI::Validator([](const std::string& name) { return NameProblem(name); }, "NAME"));
    new_->add_option("PICTURE", picture_, "The wall's picture, a PNG")->required();
}

int LevelNewCommand::Run(const AppOptions& options) const {
    const std::string file = LowerCase(name_);
    const std::string resourcePath = "levels/" + file;
    const std::filesystem::path assets = Veltra::Resources::Folder();
    std::string error;
    const std::optional<LevelList> list = LevelList::Load(error);
    if (!list) return RefuseNew(error + "; mend the list first.");
    // Compared in lower case, because the files are: "Pyramid" and "pyramid" would share the same
    // two files.
    for (const std::string& scene : list->SceneNames())
        if (LowerCase(scene) == file) return RefuseNew(fmt::format("there is a level '{}' already; choose another name.", scene));
    for (const char* extension : {".json", ".png"})
        if (std::filesystem::exists(assets / (resourcePath + extension)))
            return RefuseNew(fmt::format("{} is there already; choose another name.", (assets / (resourcePath + extension)).string()));
    if (!Veltra::Storage::Exists(picture_) || std::filesystem::is_directory(picture_))
        return RefuseNew(fmt::format("there is no picture '{}'.", picture_));
    const std::optional<std::string> picture = Veltra::Storage::ReadAllText(picture_);
    if (!picture) return RefuseNew(fmt::format("the picture '{}' cannot be read.", picture_));

    std::string text;
    Placement placement;
    {
        // The draft is decoded and played in a copy of the assets: nothing is written into the
        // real folder until the level is known to work.
        LevelTrialAssets staging;
        // The cost is 1 for now, since the real one depends on the picture's size, known only
        // after the decode below.
        const std::string draft = LevelText(name_, file, 1, std::nullopt, {});
        if (!staging.Write(resourcePath + ".png", *picture) || !staging.Write(resourcePath + ".json", draft) ||
            !staging.ListOnly(resourcePath))
            return RefuseNew(staging.Error() + ".");
        const std::optional<LevelWallData> wall = LevelWallData::Decode(draft, error);
        if (!wall) return RefuseNew(fmt::format("the picture '{}' cannot make a level: {}.", picture_, error));
        const std::optional<LevelTrialRun> run = LevelTrial::Play(options, TrialSeed, TrialSkill, true, error);
        if (!run) return RefuseNew(fmt::format("the bot could not play the new level: {}.", error));
        placement = PlaceHoles(run->record.restingX, run->stage);
        text = LevelText(name_, file, CubeCostFor(wall->image->Width(), wall->image->Height()), run->stage,
                         placement.holes);
        // The final text is decoded while the staged assets still exist; the real folder does not
        // hold its picture yet.
        if (!LevelWallData::Decode(text, error)) return RefuseNew(fmt::format("the level made is refused: {}.", error));
    }

    const std::filesystem::path listFile = assets / (std::string(LevelList::ResourcePath) + ".json");
    // Read again as raw text, as WithEntry keeps the file's own layout, which the loaded list no
    // longer has.
    const std::optional<std::string> listText = Veltra::Storage::ReadAllText(listFile);
    if (!listText) return RefuseNew(fmt::format("{} cannot be read.", listFile.string()));
    if (!Veltra::Storage::WriteAllText(assets / (resourcePath + ".png"), *picture) ||
        !Veltra::Storage::WriteAllText(assets / (resourcePath + ".json"), text) ||
        !Veltra::Storage::WriteAllText(listFile, WithEntry(*listText, resourcePath)))
        return RefuseNew("the level could not be written (see the error above).");

    std::string holes;
    // PlaceHoles gives at least one hole, so the text is not empty; two read as "-5 and 9".
    for (const float x : placement.holes) holes += fmt::format("{}{:g}", holes.empty() ? "" : " and ", RoundedCoordinate(x));
    // The list was loaded before the entry was added, so the new level's place is its old size
    // plus 1.
    fmt::print("ferrox level new: wrote {} and {}; holes at x {} ({} cubes landed on the floor in the bot's try); "
               "{} is level {} of the list.\n",
               (assets / (resourcePath + ".json")).string(), (assets / (resourcePath + ".png")).string(), holes,
               placement.landed, name_, list->levels.size() + 1);
    return ExitCode::Done;
}

}  // namespace Ferrox
