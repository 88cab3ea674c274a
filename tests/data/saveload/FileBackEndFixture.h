#pragma once
// The file back-ends' tests: the service over a fresh data folder, and records of each way
// of storing a file filled with every persisted field away from its default.

#include <string>

#include <gtest/gtest.h>

#include "data/saveload/SaveLoadSystem.h"
#include "data/saveload/SaveLoadTestRecords.h"

namespace SaveLoadTesting {

class FileBackEndFixture : public SaveLoadFixture {
protected:
    template <typename Record>
    static Record FilledRecord() {
        Record record;
        static_cast<Sample&>(record) = Sample::Filled();
        return record;
    }

    General::SaveLoad::SaveLoadSystem service_;
};

}  // namespace SaveLoadTesting
