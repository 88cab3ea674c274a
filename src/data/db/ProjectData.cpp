/*
 * Makes sure that the five records of the saved data exist, either for a new set of defaults or to
 * fill gaps in a loaded one.
 */
#include "data/db/ProjectData.h"

namespace Ferrox {

namespace {

template <typename Record>
void CreateWhenMissing(std::shared_ptr<Record>& record) {
    // A record that is present keeps its object and its contents, so repeated calls are harmless.
    if (record == nullptr) {
        record = std::make_shared<Record>();
    }
}

}  // namespace

ProjectData ProjectData::Defaults() {
    ProjectData data;
    data.CreateMissingRecords();
    return data;
}

bool ProjectData::HasAllRecords() const {
    return levelsDb != nullptr && playerDb != nullptr && upgradeDb != nullptr && rewardedDb != nullptr &&
           tutorialDb != nullptr;
}

void ProjectData::CreateMissingRecords() {
    CreateWhenMissing(levelsDb);
    CreateWhenMissing(playerDb);
    CreateWhenMissing(upgradeDb);
    CreateWhenMissing(rewardedDb);
    CreateWhenMissing(tutorialDb);
}

}  // namespace Ferrox
