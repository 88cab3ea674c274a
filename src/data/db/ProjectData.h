#pragma once
// Everything the game saves: the five records, in their order in the save file. A copy
// shares the records (they are held by shared pointer), so every holder of a copy sees and
// changes the same objects.
//
// A new ProjectData holds no records; Defaults() makes one whose records all hold their
// defaults. Reading it from a save always ends with all five records: one that the text
// lacks gets its defaults (AfterRead), so the game never goes on with a missing record.
//
// Kept in the file "veltraconfig.slsy" of the data folder, as JSON encoded by
// BinaryEncryption.

#include <memory>
#include <tuple>

#include "data/db/LevelsDb.h"
#include "data/db/PlayerDb.h"
#include "data/db/RewardedDb.h"
#include "data/db/TutorialDb.h"
#include "data/db/UpgradeDb.h"
#include "data/saveload/DataAttribute.h"
#include "data/saveload/Field.h"

namespace Ferrox {

struct ProjectData {
    static constexpr const char* FileName = "veltraconfig.slsy";

    std::shared_ptr<LevelsDb> levelsDb;
    std::shared_ptr<PlayerDb> playerDb;
    std::shared_ptr<UpgradeDb> upgradeDb;
    std::shared_ptr<RewardedDb> rewardedDb;
    std::shared_ptr<TutorialDb> tutorialDb;

    // Five new records with their defaults.
    static ProjectData Defaults();

    bool HasAllRecords() const;
    // Gives each missing record a new one with its defaults; the others stay.
    void CreateMissingRecords();
    void AfterRead() { CreateMissingRecords(); }

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"levelsDb", &ProjectData::levelsDb}, Field{"playerDb", &ProjectData::playerDb},
                          Field{"upgradeDb", &ProjectData::upgradeDb}, Field{"rewardedDb", &ProjectData::rewardedDb},
                          Field{"tutorialDb", &ProjectData::tutorialDb}};
    }
};

}  // namespace Ferrox

template <>
struct General::DataAttributeOf<Ferrox::ProjectData> {
    static constexpr DataAttribute value{Ferrox::ProjectData::FileName, SaveLoadType::Json, EncryptionType::Binary};
};
